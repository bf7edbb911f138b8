#pragma once

#include "kit/utilities/colors/HSBColor.h"

namespace Zerith
{

struct ColorRange
{
    // A blend in RGB, from `start` at time 0 to `end` at time 1.
    struct Gradient
    {
        Color start;
        Color end;

        Color Evaluate(float time) const { return Lerp(start, end, time); }
    };

    HSBColor start;
    HSBColor end;

    ColorRange() = default;
    explicit ColorRange(Color color) : start(color), end(color) {}
    ColorRange(Color start, Color end) : start(start), end(end) {}
    ColorRange(HSBColor start, HSBColor end) : start(start), end(end) {}

    Gradient ToGradient() const { return {start.ToColor(), end.ToColor()}; }
};

}
