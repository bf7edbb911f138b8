#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Bitmap.h"

#include <optional>

namespace Vantra
{

// The one texture that holds every sprite and glyph in use. It needs no graphics device: new pictures wait here until
// one takes them. Nothing leaves it singly; when it is full it is cleared, and what is still needed comes back.
class Atlas
{
public:
    static constexpr int size = 4096;

    // What filtering finds beyond a picture's edges.
    enum class Edges
    {
        Clamp,
        Repeat
    };

    struct Upload
    {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    static Atlas& Shared();

    Atlas();

    // The picture's texture coordinates, from its bottom left corner, so the height is negative. Nothing when full.
    std::optional<Rect> Add(const Bitmap& picture, Edges edges = Edges::Clamp);
    // Texture coordinates for a flat fill.
    const Rect& white() const { return _white; }

    bool overflowed() const { return _overflowed; }
    // Coordinates from an earlier generation are void.
    unsigned generation() const { return _generation; }
    // Each degree of coarseness lowers largestSide, so that more big pictures fit.
    void Clear(int coarseness = 0);
    // A sprite that is drawn larger than this is enlarged from a picture of this size.
    int largestSide() const { return _largestSide; }

    std::vector<Upload> TakeUploads();

private:
    struct Shelf
    {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* FindShelf(int width, int height);

    std::vector<Shelf> shelves;
    std::vector<Upload> uploads;
    Rect _white;
    int _largestSide = 0;
    unsigned _generation = 0;
    bool _overflowed = false;
};

// The nearest scale worth rasterising at. Steps of half an octave keep an animation from asking for a new picture in
// every frame.
int RasterStep(float scale);
float ScaleOfRasterStep(int step);

}
