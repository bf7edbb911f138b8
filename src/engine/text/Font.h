#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Vantra
{

// A typeface from the folder "fonts", named after its file. Measures are in ems, so they hold at every size.
class Font
{
public:
    // A character as some font has it.
    struct Glyph
    {
        const Font* font = nullptr;
        char32_t code = 0;
        float advance = 0;
    };

    struct GlyphImage
    {
        // In pixels from the pen's place on the baseline.
        Rect bounds;
        Rect uv;
    };

    // Null, and logged once, when there is none of that name.
    static std::shared_ptr<Font> Find(const std::string& name);
    // For text that names no font.
    static std::shared_ptr<Font> Default();
    // Lets go of the glyphs that the fonts found by name made ahead and have not drawn.
    static void DropPrepared();
    // How many glyphs every font has rasterised so far, ahead or when drawn.
    static std::uint64_t rasterized();

    // Throws when the file is no font.
    Font(std::string name, const std::string& path);
    ~Font();

    const std::string& name() const { return _name; }

    // From this font, else from any other that has the character, else a replacement.
    Glyph Resolve(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;
    // The glyph in the atlas, grown by `spread` pixels all round. Nothing for a blank one.
    std::optional<GlyphImage> Image(char32_t code, int pixelSize, float spread) const;
    // Rasterises that glyph now, which a text would otherwise wait for in the frame that first shows it. The picture
    // goes into the atlas when it is first drawn, as it would have.
    void Prepare(char32_t code, int pixelSize, float spread) const;

private:
    struct Faces;
    struct Rendered
    {
        Bitmap picture;
        Rect bounds;
    };

    std::optional<Glyph> FindOwn(char32_t code) const;
    std::optional<Glyph> FindAnywhere(char32_t code) const;

    std::string _name;
    std::unique_ptr<Faces> faces;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
    mutable std::unordered_map<std::uint64_t, std::optional<GlyphImage>> images;
    // Made ahead and not drawn yet. Nothing for a blank glyph.
    mutable std::unordered_map<std::uint64_t, std::optional<Rendered>> prepared;
    mutable unsigned atlasGeneration = 0;
};

}
