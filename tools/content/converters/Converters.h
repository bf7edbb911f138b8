#pragma once

#include "content/builder/Converter.h"

namespace Hexpop::Content
{

// The converters for every kind of source that the game does not read as it is written.
std::vector<Converter> GameConverters();

}
