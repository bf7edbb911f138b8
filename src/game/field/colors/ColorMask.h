#pragma once

#include "game/Game.h"
#include "game/level/colors/ItemColor.h"
#include "kit/utilities/random/ZRandom.h"

#include <vector>

namespace Hexpop
{

// A stage's palette. It stands each designed colour for another, so that a level looks different every time.
class ColorMask
{
public:
    static constexpr int unlimited = 100;

    ColorMask() { Randomize(); }

    // No colour stands for itself. Lifts the limit on `count` too.
    void Randomize();
    // Red for a colour that is not physical.
    ItemColor GetColor(ItemColor color) const;
    ItemColor GetRandomColor(ZRandom& random = ZRandom::main()) const;

    // Random colours are the images of this many colours, from the first on.
    int count = unlimited;

private:
    // In the order of the physical colours.
    std::vector<ItemColor> images;
};

}
