#include "engine/text/Font.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Sdl.h"
#include "engine/render/Atlas.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace Vantra
{

namespace
{

constexpr char defaultFontName[] = "Comfortaa-Bold";
// Measures come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int measuringSize = 1024;
constexpr int spreadStepsPerPixel = 4;
constexpr char32_t whiteSquare = 0x25A1;

// A glyph's picture by its character, its size and its spread, which is kept to a quarter of a pixel.
std::uint64_t KeyOf(char32_t code, int pixelSize, float spread)
{
    const auto spreadSteps = static_cast<std::uint16_t>(RoundToInt(spread * spreadStepsPerPixel));
    return std::uint64_t{code} << 32 | static_cast<std::uint64_t>(pixelSize) << 16 | spreadSteps;
}

float SpreadOfKey(std::uint64_t key)
{
    return static_cast<float>(key & 0xFFFF) / spreadStepsPerPixel;
}

// Any thread may rasterise, or read the count.
std::atomic<std::uint64_t> rasterizedCount = 0;

struct Library
{
    Library()
    {
        for (const char* extension : {".ttf", ".ttc"})
        {
            for (const auto& path : Files::List(Folders::Content() / "fonts", extension))
            {
                const std::string name = path.stem().string();
                Guarded([&] { fonts.emplace(name, std::make_shared<Font>(name, path.string())); });
            }
        }
    }

    std::map<std::string, std::shared_ptr<Font>> fonts;
};

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// From the file's bytes, which must outlive it: the library reads a glyph's outline when it first draws it, and from a
// file that would take a seek and a read each time.
Face OpenFace(const std::string& file, const std::string& path, int hinting)
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        Sdl::Fail("Cannot read fonts");
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, measuringSize),
              TTF_CloseFont);
    if (!face)
        Sdl::Fail("Cannot read " + path);
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

// The pixels that hold any ink.
SDL_Rect InkOf(const Bitmap& bitmap)
{
    SDL_Rect ink{};
    for (int y = 0; y < bitmap.height; ++y)
    {
        int left = 0;
        int right = bitmap.width;
        while (left < right && bitmap.At(left, y).a == 0)
            ++left;
        while (left < right && bitmap.At(right - 1, y).a == 0)
            --right;
        const SDL_Rect row{left, y, right - left, 1};
        SDL_UnionRect(&ink, &row, &ink);
    }
    return ink;
}

// The ink in white, grown by `spread` pixels, with `margin` pixels around where it was.
Bitmap Spread(const Bitmap& bitmap, const SDL_Rect& ink, float spread, int margin)
{
    // The coverage alone, in rows as wide as the result's, so that each offset is one run over plain bytes, which the
    // compiler does many at a time. The bytes that wrap round from one row to the next are blank and raise nothing.
    const int width = ink.w + 2 * margin;
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    std::vector<std::uint8_t> from(index(0, ink.h));
    for (int y = 0; y < ink.h; ++y)
    {
        for (int x = 0; x < ink.w; ++x)
            from[index(x, y)] = bitmap.At(ink.x + x, ink.y + y).a;
    }
    const std::size_t length = index(ink.w, ink.h - 1);

    const int height = ink.h + 2 * margin;
    std::vector<std::uint8_t> grown(index(0, height));
    for (int dy = -margin; dy <= margin; ++dy)
    {
        for (int dx = -margin; dx <= margin; ++dx)
        {
            // A pixel's coverage tells how far the ink reaches into it, so moving the edge adds to the coverage.
            const int gain = RoundToInt(255 * (spread - std::hypot(dx * 1.f, dy * 1.f)));
            if (gain <= -255)
                continue;
            const std::uint8_t* __restrict const source = from.data();
            std::uint8_t* __restrict const target = &grown[index(margin + dx, margin + dy)];
            const auto raise = [&](auto raised) {
                for (std::size_t i = 0; i < length; ++i)
                    target[i] = std::max(target[i], raised(source[i]));
            };
            // Where there is no ink, or it does not reach this far, nothing is raised.
            if (gain >= 0)
            {
                const auto up = static_cast<std::uint8_t>(std::min(gain, 255));
                raise([up](std::uint8_t coverage) -> std::uint8_t {
                    const std::uint8_t sum = coverage + up;
                    return coverage == 0 ? 0 : sum < coverage ? 255 : sum;
                });
            }
            else
            {
                const auto down = static_cast<std::uint8_t>(-gain);
                raise([down](std::uint8_t coverage) -> std::uint8_t { return coverage > down ? coverage - down : 0; });
            }
        }
    }

    Bitmap white = Bitmap::Filled(width, height, {255, 255, 255, 0});
    for (std::size_t i = 0; i < grown.size(); ++i)
        white.pixels[i].a = grown[i];
    return white;
}

}

struct Font::Faces
{
    // A glyph as the library draws it.
    struct Plain
    {
        std::uint64_t key = 0;
        Bitmap line;
        SDL_Rect ink{};
        // The ink's top left corner, from the pen's place on the baseline, up being positive.
        Vector2 inkCorner;
    };

    explicit Faces(const std::string& path)
        : file(Files::Read(path)),
          measuring(OpenFace(file, path, TTF_HINTING_NONE)),
          drawing(OpenFace(file, path, TTF_HINTING_LIGHT))
    {
    }

    // Before the faces, which read it until they close.
    const std::string file;
    Face measuring;
    Face drawing;
    int drawingSize = measuringSize;
    // The last few drawn. A text's shadow, outline and letters are one glyph grown by different amounts, each coat in
    // turn, so the glyph is drawn once for all of them.
    std::deque<Plain> recent;

    const Plain& Draw(char32_t code, int pixelSize);
    std::optional<Rendered> Render(char32_t code, int pixelSize, float spread);
};

const Font::Faces::Plain& Font::Faces::Draw(char32_t code, int pixelSize)
{
    constexpr std::size_t kept = 64;
    const std::uint64_t key = KeyOf(code, pixelSize, 0);
    if (const auto found = std::ranges::find(recent, key, &Plain::key); found != recent.end())
        return *found;

    if (std::exchange(drawingSize, pixelSize) != pixelSize)
        TTF_SetFontSize(drawing.get(), pixelSize);
    Plain plain{key, Sdl::TakeBitmap(TTF_RenderGlyph32_Blended(drawing.get(), code, {255, 255, 255, 255}))};
    plain.ink = InkOf(plain.line);

    // The library draws a line of text, and moves it over when the glyph sticks out at the left or the top.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(drawing.get(), code, &minX, nullptr, nullptr, &maxY, nullptr);
    const int penX = std::max(0, -minX);
    const int baseline = std::max(TTF_FontAscent(drawing.get()), maxY);
    plain.inkCorner = {static_cast<float>(plain.ink.x - penX), static_cast<float>(baseline - plain.ink.y)};

    if (recent.size() == kept)
        recent.pop_front();
    return recent.emplace_back(std::move(plain));
}

std::optional<Font::Rendered> Font::Faces::Render(char32_t code, int pixelSize, float spread)
{
    rasterizedCount.fetch_add(1, std::memory_order_relaxed);
    const Plain& plain = Draw(code, pixelSize);
    if (SDL_RectEmpty(&plain.ink))
        return std::nullopt;
    const int margin = CeilToInt(spread) + 1;
    const auto [width, height] = std::pair(plain.ink.w + 2 * margin, plain.ink.h + 2 * margin);
    const Vector2 corner = plain.inkCorner + Vector2{-1, 1} * static_cast<float>(margin);
    const Rect bounds{corner.x, corner.y - static_cast<float>(height), static_cast<float>(width),
                      static_cast<float>(height)};
    return Rendered{Spread(plain.line, plain.ink, spread, margin), bounds};
}

std::shared_ptr<Font> Font::Find(const std::string& name)
{
    const auto& fonts = ProcessWide<Library>().fonts;
    if (const auto found = fonts.find(name); found != fonts.end())
        return found->second;
    Log::ErrorOnce("There is no font named '" + name + "'");
    return nullptr;
}

std::shared_ptr<Font> Font::Default()
{
    return Find(defaultFontName);
}

Font::Font(std::string name, const std::string& path) : _name(std::move(name)), faces(std::make_unique<Faces>(path)) {}

Font::~Font() = default;

std::uint64_t Font::rasterized()
{
    return rasterizedCount.load(std::memory_order_relaxed);
}

void Font::DropPrepared()
{
    for (const auto& [name, font] : ProcessWide<Library>().fonts)
        decltype(prepared)().swap(font->prepared);
}

Font::Glyph Font::Resolve(char32_t code) const
{
    const auto [entry, isNew] = glyphs.try_emplace(code);
    if (!isNew)
        return entry->second;
    for (const char32_t candidate : {code, Utf8::replacement, whiteSquare, U'?'})
    {
        if (const auto glyph = FindAnywhere(candidate))
            return entry->second = *glyph;
    }
    return {};
}

float Font::Kerning(char32_t left, char32_t right) const
{
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(faces->measuring.get(), left, right)) / measuringSize;
}

std::optional<Font::GlyphImage> Font::Image(char32_t code, int pixelSize, float spread) const
{
    const unsigned generation = Atlas::Shared().generation();
    if (std::exchange(atlasGeneration, generation) != generation)
        images.clear();

    const std::uint64_t key = KeyOf(code, pixelSize, spread);
    const auto [entry, isNew] = images.try_emplace(key);
    if (!isNew)
        return entry->second;

    std::optional<Rendered> rendered;
    if (const auto ahead = prepared.find(key); ahead != prepared.end())
        rendered = std::move(prepared.extract(ahead).mapped());
    else
        rendered = faces->Render(code, pixelSize, SpreadOfKey(key));
    const auto uv = rendered ? Atlas::Shared().Add(rendered->picture) : std::nullopt;
    if (uv)
        entry->second = GlyphImage{rendered->bounds, *uv};
    return entry->second;
}

void Font::Prepare(char32_t code, int pixelSize, float spread) const
{
    const std::uint64_t key = KeyOf(code, pixelSize, spread);
    const bool drawn = atlasGeneration == Atlas::Shared().generation() && images.contains(key);
    if (!drawn && !prepared.contains(key))
        prepared.emplace(key, faces->Render(code, pixelSize, SpreadOfKey(key)));
}

std::optional<Font::Glyph> Font::FindOwn(char32_t code) const
{
    TTF_Font* const face = faces->measuring.get();
    int advance = 0;
    if (!TTF_GlyphIsProvided32(face, code) ||
        TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return std::nullopt;
    return Glyph{this, code, static_cast<float>(advance) / measuringSize};
}

std::optional<Font::Glyph> Font::FindAnywhere(char32_t code) const
{
    std::optional<Glyph> glyph = FindOwn(code);
    for (const auto& [name, other] : ProcessWide<Library>().fonts)
    {
        if (!glyph)
            glyph = other->FindOwn(code);
    }
    return glyph;
}

}
