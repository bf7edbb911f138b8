/*
 * Shuffles the physical colours into a list of images and looks them up by colour index.
 */
#include "game/field/colors/ColorMask.h"

#include "kit/utilities/random/RandomPicks.h"

#include <algorithm>

namespace Hexpop
{

void ColorMask::Randomize()
{
    count = unlimited;
    ZRandom random = ZRandom::main().NewRandom();
    images = Unsort(physiscalColors, random);
}

ItemColor ColorMask::GetColor(ItemColor color) const
{
    const auto index = static_cast<std::size_t>(color);
    return index < images.size() ? images[index] : ItemColor::Red;
}

ItemColor ColorMask::GetRandomColor(ZRandom& random) const
{
    // The default of 100 is cut to the length of the list and a negative count to 0, so the range
    // stays inside.
    const auto usable = std::clamp<std::ptrdiff_t>(count, 0, std::ssize(images));
    return GetRandom(std::vector(images.begin(), images.begin() + usable), random);
}

}
