#pragma once

#include "engine/core/Ref.h"

// The kit speaks the engine's vocabulary without qualifying it.
namespace Zerith
{
using namespace Vantra;
}
