/*
 * Turns SVG files into pictures in the shared atlas, at a small set of raster steps instead of
 * every exact size. Find creates a sprite once, from an index of the sprite folder, and the
 * constructor reads its measures from the root tag. AtlasRegion then maps a scale to a step, and
 * rasterises only when that step has no region yet and no picture made ahead by PrepareScales. The
 * caches are mutable, so the const drawing calls change the sprite, and the regions hold only for
 * one generation of the atlas.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Sdl.h"
#include "engine/render/Atlas.h"
#include "engine/render/Vertex.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <utility>

namespace Vantra
{

namespace
{

// From an eighth of the authored size to nearly six times it. Only soft backdrops are stretched further.
constexpr int minRasterStep = -6;
constexpr int maxRasterStep = 5;

// Any thread may rasterise, or read the count.
std::atomic<std::uint64_t> rasterizedCount = 0;

// Lists the files up front but loads none of them. An entry's sprite stays null until Find first
// asks for it.
struct Library
{
    struct Entry
    {
        std::filesystem::path path;
        std::shared_ptr<Sprite> sprite;
    };

    Library()
    {
        for (const auto& path : Files::List(Folders::Content() / "sprites", ".svg"))
        {
            // The file listed first keeps the name, and a later one is logged and left out.
            if (!entries.try_emplace(path.stem().string(), path).second)
                Log::Error("Two sprites are named '{}'", path.stem().string());
        }
    }

    std::map<std::string, Entry> entries;
};

// The opening tag of the root element. Empty when there is none.
std::string_view RootTag(std::string_view svg)
{
    const auto begin = svg.find("<svg");
    // Without a root, `begin` is npos and this search fails too. The '>' stays out of the tag, and
    // Rasterize relies on that when it puts a new tag before the rest of the file.
    const auto end = svg.find('>', begin);
    return end == std::string_view::npos ? std::string_view() : svg.substr(begin, end - begin);
}

std::string_view Attribute(std::string_view tag, const std::string& name)
{
    const std::string opening = name + "=\"";
    for (auto at = tag.find(opening); at != std::string_view::npos; at = tag.find(opening, at + 1))
    {
        // The space before the name keeps "width" from matching inside "stroke-width". The tag
        // starts with "<svg", so a match has a character before it.
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])))
        {
            const std::string_view rest = tag.substr(at + opening.size());
            return rest.substr(0, rest.find('"'));
        }
    }
    return {};
}

// Leaves the targets alone from the first number that is missing.
void ReadNumbers(std::string_view text, std::initializer_list<float*> targets)
{
    for (float* const target : targets)
    {
        // Text made up of separators alone gives npos, which has to be cut to the size before it
        // is removed.
        text.remove_prefix(std::min(text.find_first_not_of(", "), text.size()));
        // A failed parse leaves both the target and the position as they were, so the targets
        // after it fail at the same place. "0.5, 1" gives 0.5 and then 1, while "32px" gives 32.
        text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), *target).ptr - text.data());
    }
}

// Filtering mixes in the colour of clear pixels, which would draw a dark line around everything if it stayed black.
void BleedColors(Bitmap& bitmap)
{
    for (int y = 0; y < bitmap.height; ++y)
    {
        const std::array rows{&bitmap.At(0, std::max(y - 1, 0)), &bitmap.At(0, y),
                              &bitmap.At(0, std::min(y + 1, bitmap.height - 1))};
        for (int x = 0; x < bitmap.width; ++x)
        {
            if (rows[1][x].a != 0)
                continue;
            // Starts from the clear pixel itself, which keeps its colour if the neighbours are
            // clear too. Bled pixels keep alpha 0, so working in place cannot carry a colour on to
            // the next pixel.
            const Color32* strongest = &rows[1][x];
            const int last = x + 1 < bitmap.width ? x + 1 : x;
            for (const Color32* const row : rows)
            {
                for (int near = x > 0 ? x - 1 : x; near <= last; ++near)
                    strongest = row[near].a > strongest->a ? &row[near] : strongest;
            }
            rows[1][x] = {strongest->r, strongest->g, strongest->b, 0};
        }
    }
}

}

std::uint64_t Sprite::rasterized()
{
    return rasterizedCount.load(std::memory_order_relaxed);
}

void Sprite::DropPrepared()
{
    for (auto& [name, entry] : ProcessWide<Library>().entries)
    {
        // Swapping with an empty vector also frees the storage, which clear() would keep.
        if (entry.sprite)
            std::vector<Prepared>().swap(entry.sprite->prepared);
    }
}

std::shared_ptr<Sprite> Sprite::Find(const std::string& name)
{
    auto& entries = ProcessWide<Library>().entries;
    const auto found = entries.find(name);
    if (found == entries.end())
    {
        Log::ErrorOnce("There is no sprite named '" + name + "'");
        return nullptr;
    }

    auto& [path, sprite] = found->second;
    try
    {
        // A failed read or a bad root tag leaves the entry null, so the next Find tries again. A
        // loaded sprite is kept here and shared by all who find it.
        if (!sprite)
            sprite = std::make_shared<Sprite>(name, Files::Read(path));
    }
    catch (const std::exception& error)
    {
        Log::ErrorOnce(error.what());
    }
    return sprite;
}

bool Sprite::Exists(const std::string& name)
{
    // Looks only at the index, so it is true even for a file that Find would fail to load.
    return ProcessWide<Library>().entries.contains(name);
}

std::vector<std::string> Sprite::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : ProcessWide<Library>().entries)
        names.push_back(name);
    return names;
}

Sprite::Sprite(std::string name, std::string source) : _name(std::move(name)), svg(std::move(source))
{
    // The views point into the member `svg`, since `source` has been moved from. An attribute that
    // is absent leaves its member's default.
    const std::string_view tag = RootTag(svg);
    ReadNumbers(Attribute(tag, "width"), {&_size.x});
    ReadNumbers(Attribute(tag, "height"), {&_size.y});
    ReadNumbers(Attribute(tag, "data-pixels-per-unit"), {&_pixelsPerUnit});
    ReadNumbers(Attribute(tag, "data-pivot"), {&_pivot.x, &_pivot.y});
    ReadNumbers(Attribute(tag, "data-border"), {&_border.left, &_border.top, &_border.right, &_border.bottom});
    _repeats = Attribute(tag, "data-repeat") == "true";
    // Written as a negation so that NaN is refused as well.
    if (!(_size.x > 0 && _size.y > 0 && _pixelsPerUnit > 0))
        throw ContentError("The sprite '" + _name + "' needs a width, a height and pixels per unit above zero");
}

Rect Sprite::bounds() const
{
    // 200 by 100 pixels at 100 per unit, with the pivot in the middle, give a rectangle 2 by 1
    // that starts at (-1, -0.5).
    const Vector2 extent = _size / _pixelsPerUnit;
    return {-extent.x * _pivot.x, -extent.y * _pivot.y, extent.x, extent.y};
}

std::optional<Rect> Sprite::AtlasRegion(float scale) const
{
    Atlas& atlas = Atlas::Shared();
    // A new generation means that the atlas was cleared, so the remembered regions no longer hold
    // this sprite.
    if (std::exchange(atlasGeneration, atlas.generation()) != atlas.generation())
        regionsByStep.clear();

    const int step = Clamp(RasterStep(scale), minRasterStep, maxRasterStep);
    // An empty result is remembered too, so a sprite that cannot be drawn is not rasterised again
    // on every draw.
    const auto [region, isNew] = regionsByStep.try_emplace(step);
    if (isNew)
        region->second = atlas.Add(TakePicture(step), _repeats ? Atlas::Edges::Repeat : Atlas::Edges::Clamp);
    return region->second;
}

float Sprite::ScaleIn(const Affine& toPixels) const
{
    // One of the sprite's pixels covers 1 / _pixelsPerUnit world units. At 200 screen pixels to
    // the unit and 100 per unit, the scale is 2.
    return LargestScale(toPixels) / _pixelsPerUnit;
}

void Sprite::PrepareScales(float lowest, float highest) const
{
    const auto stepOf = [](float scale) {
        // Zero and negative scales count as the smallest step, so a sprite may grow from nothing.
        return scale > 0 ? Clamp(RasterStep(scale), minRasterStep, maxRasterStep) : minRasterStep;
    };
    // Both ends are included. A range that lies within one step makes a single picture.
    for (int step = stepOf(lowest); step <= stepOf(highest); ++step)
    {
        const bool made = std::ranges::any_of(prepared, [&](const Prepared& each) { return each.step == step; });
        if (!regionsByStep.contains(step) && !made)
            prepared.push_back({step, RasterizeAt(step)});
    }
}

std::pair<int, int> Sprite::RasterSize(int step) const
{
    const auto side = [&](float length) {
        // Each side is limited by itself, so a very long sprite may lose its proportions in the
        // atlas. At least one pixel remains of a thin side.
        return Clamp(RoundToInt(length * ScaleOfRasterStep(step)), 1, Atlas::Shared().largestSide());
    };
    return {side(_size.x), side(_size.y)};
}

Bitmap Sprite::RasterizeAt(int step) const
{
    const auto [width, height] = RasterSize(step);
    return Rasterize(width, height);
}

Bitmap Sprite::TakePicture(int step) const
{
    // A picture made ahead goes into the atlas only now, where it would have gone anyway, unless the atlas has been
    // cleared for larger pictures since and it has the wrong size.
    const auto ahead = std::ranges::find_if(prepared, [&](const Prepared& each) { return each.step == step; });
    if (ahead == prepared.end())
        return RasterizeAt(step);
    // Taken out for good, because AtlasRegion remembers the step from here on. The move has to
    // come before the erase, which destroys the element.
    Bitmap picture = std::move(ahead->picture);
    prepared.erase(ahead);
    return std::pair(picture.width, picture.height) == RasterSize(step) ? picture : RasterizeAt(step);
}

Bitmap Sprite::Rasterize(int width, int height) const
{
    // Asking SDL for a size would keep the proportions and leave a half-covered row of pixels along one edge.
    const std::string_view tag = RootTag(svg);
    const std::string_view viewBox = Attribute(tag, "viewBox");
    // Replaces the root tag with one of the exact size, followed by the file from its '>' on.
    // Without a viewBox the authored size serves as one, so that the drawing scales along with the
    // new width and height.
    const std::string resized = fmt::format(
        R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"{})", width, height,
        viewBox.empty() ? fmt::format("0 0 {} {}", _size.x, _size.y) : std::string(viewBox), tag.data() + tag.size());

    // The stream reads from `resized` without copying it, so the string has to outlive the stream.
    SDL_RWops* const stream = SDL_RWFromConstMem(resized.data(), static_cast<int>(resized.size()));
    Bitmap bitmap = Sdl::TakeBitmap(IMG_LoadSVG_RW(stream));
    rasterizedCount.fetch_add(1, std::memory_order_relaxed);
    // IMG_LoadSVG_RW leaves the stream open.
    SDL_RWclose(stream);
    if (bitmap.pixels.empty())
        Log::ErrorOnce("The sprite '" + _name + "' cannot be drawn");
    BleedColors(bitmap);
    return bitmap;
}

}
