#pragma once

#include "engine/core/Affine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Insets.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Vantra
{

// A vector picture from the folder "sprites", named after its file. It is rasterised at the sizes it is drawn at.
class Sprite
{
public:
    // Null, and logged once, when there is none of that name.
    static std::shared_ptr<Sprite> Find(const std::string& name);
    static bool Exists(const std::string& name);
    // Sorted.
    static std::vector<std::string> Names();
    // Lets go of the pictures that the sprites found by name made ahead and have not drawn.
    static void DropPrepared();
    // How many pictures every sprite has rasterised so far, ahead or when drawn.
    static std::uint64_t rasterized();

    // Throws ContentError when the root element lacks its size.
    Sprite(std::string name, std::string svg);

    const std::string& name() const { return _name; }
    // In the file's own pixels, which are canvas units too.
    Vector2 size() const { return _size; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // From (0, 0) at the bottom left to (1, 1).
    Vector2 pivot() const { return _pivot; }
    // The margins that nine-slicing does not stretch.
    const Insets& border() const { return _border; }
    bool repeats() const { return _repeats; }
    // In world units, around the pivot.
    Rect bounds() const;

    // Its place in the atlas, sharp at `scale` screen pixels to each of its own. Nothing when it cannot be drawn.
    std::optional<Rect> AtlasRegion(float scale) const;
    // Screen pixels to each of its own when it is drawn through `toPixels`, as AtlasRegion takes it.
    float ScaleIn(const Affine& toPixels) const;
    // Rasterises it now for every scale in the range, which a growing or shrinking sprite would otherwise wait for in
    // the middle of its animation. The pictures go into the atlas when they are first drawn, as they would have.
    void PrepareScales(float lowest, float highest) const;
    // Empty when the file cannot be drawn.
    Bitmap Rasterize(int width, int height) const;

private:
    struct Prepared
    {
        int step = 0;
        Bitmap picture;
    };

    std::pair<int, int> RasterSize(int step) const;
    Bitmap RasterizeAt(int step) const;
    // Made ahead or now.
    Bitmap TakePicture(int step) const;

    std::string _name;
    std::string svg;
    Vector2 _size;
    float _pixelsPerUnit = 100;
    Vector2 _pivot{0.5f, 0.5f};
    Insets _border;
    bool _repeats = false;

    mutable std::map<int, std::optional<Rect>> regionsByStep;
    mutable unsigned atlasGeneration = 0;
    mutable std::vector<Prepared> prepared;
};

}
