/*
 * Packs pictures into shelves, rows of fixed height that fill from left to right and are stacked
 * from the top of the texture. Add reserves a place, queues the padded pixels and returns
 * coordinates at once; GraphicsDevice::Submit later fetches the queue with TakeUploads. Clear
 * starts a new generation, which voids all coordinates handed out before.
 */
#include "engine/render/Atlas.h"

#include "engine/core/ProcessWide.h"
#include "engine/render/Vertex.h"

#include <algorithm>
#include <utility>

namespace Vantra
{

namespace
{

// Filtering reads one pixel past a picture's edge.
constexpr int gutter = 1;
constexpr int shelfHeightStep = 8;
// With fewer, the layers of the backdrops alone fill the atlas on a tall phone.
constexpr int largestPerShelf = 4;
constexpr int stepsPerOctave = 2;
// Enlarging a picture by a tenth does not show, and saves the next step.
constexpr float stepTolerance = 0.3f;

// The border holds what filtering should find there. For a row of 4 pixels, index -1 reads pixel 3
// with Repeat and pixel 0 with Clamp.
Bitmap WithGutter(const Bitmap& picture, Atlas::Edges edges)
{
    const auto source = [edges](int index, int length) {
        return edges == Atlas::Edges::Repeat ? (index + length) % length : Clamp(index, 0, length - 1);
    };
    Bitmap padded = Bitmap::Filled(picture.width + 2 * gutter, picture.height + 2 * gutter);
    for (int y = 0; y < padded.height; ++y)
    {
        const Color32* const from = &picture.At(0, source(y - gutter, picture.height));
        Color32* const to = &padded.At(0, y);
        std::copy_n(from, picture.width, to + gutter);
        to[0] = from[source(-1, picture.width)];
        to[padded.width - 1] = from[source(picture.width, picture.width)];
    }
    return padded;
}

}

Atlas& Atlas::Shared()
{
    return ProcessWide<Atlas>();
}

Atlas::Atlas()
{
    Clear();
}

std::optional<Rect> Atlas::Add(const Bitmap& picture, Edges edges)
{
    // An empty picture also gives nothing, but does not count as an overflow.
    if (picture.pixels.empty())
        return std::nullopt;
    const int width = picture.width + 2 * gutter;
    Shelf* const shelf = FindShelf(width, picture.height + 2 * gutter);
    if (!shelf)
    {
        _overflowed = true;
        return std::nullopt;
    }

    const int x = std::exchange(shelf->used, shelf->used + width);
    uploads.push_back({x, shelf->y, WithGutter(picture, edges)});
    constexpr float texel = 1.f / size;
    // The gutter stays outside the result. A picture of 10 by 20 at the atlas's corner gives x 1,
    // y 21, width 10 and height -20, each divided by 4096.
    return Rect{(x + gutter) * texel, (shelf->y + gutter + picture.height) * texel, picture.width * texel,
                -picture.height * texel};
}

// The lowest shelf that has room, unless that would waste much and a new one still fits.
Atlas::Shelf* Atlas::FindShelf(int width, int height)
{
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves)
    {
        if (shelf.height >= height && shelf.used + width <= size && (!best || shelf.height < best->height))
            best = &shelf;
    }

    // Rounded up so that similar heights share a shelf: 33 becomes 40, and an existing shelf up to
    // 80 high is then good enough. A taller one is used only when no new shelf fits; the result is
    // null if there is none either.
    const int wanted = (height + shelfHeightStep - 1) / shelfHeightStep * shelfHeightStep;
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if ((best && best->height <= 2 * wanted) || top + wanted > size || width > size)
        return best;
    return &shelves.emplace_back(Shelf{top, wanted});
}

void Atlas::Clear(int coarseness)
{
    // Without coarseness this is 4096 / 4 - 2 = 1022, with a coarseness of 1 it is 510.
    _largestSide = size / (largestPerShelf << coarseness) - 2 * gutter;
    shelves.clear();
    uploads.clear();
    ++_generation;
    _overflowed = false;
    // Must come after the shelves are emptied: only then is there surely room, which the
    // dereference relies on.
    _white = *Add(Bitmap::Filled(2, 2, opaqueWhite));
}

std::vector<Atlas::Upload> Atlas::TakeUploads()
{
    return std::exchange(uploads, {});
}

int RasterStep(float scale)
{
    // The scale must be above zero. 1.5 gives 1.17 - 0.3, rounded up to step 1, which stands for a
    // scale of 1.41.
    return CeilToInt(std::log2(scale) * stepsPerOctave - stepTolerance);
}

float ScaleOfRasterStep(int step)
{
    return std::exp2(static_cast<float>(step) / stepsPerOctave);
}

}
