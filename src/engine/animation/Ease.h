#pragma once

#include "engine/scene/Fields.h"

namespace Vantra
{

// How a clip travels to a key from the one before it.
enum class Ease
{
    Linear,
    Step,
    In,
    Out,
    InOut,
    InBack,
    OutBack,
    OutElastic
};

EnumNames<Ease> NamesOf(Ease);

// Maps 0 to 0 and 1 to 1. The last three overshoot on the way.
float Eased(Ease ease, float t);

}
