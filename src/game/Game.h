#pragma once

#include "kit/Kit.h"

// The game speaks the kit's and the engine's vocabulary without qualifying it.
namespace Hexpop
{
using namespace Zerith;
}
