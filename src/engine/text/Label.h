#pragma once

#include "engine/render/Vertex.h"
#include "engine/text/TextLayout.h"

namespace Vantra
{

// What the interface's Text and the world's WorldText share. Get<Label> finds either.
class Label
{
public:
    virtual ~Label() = default;

    const std::string& text() const { return _text; }
    void SetText(std::string value) { Change(_text, std::move(value)); }

    const TextStyle& style() const { return _style; }
    void SetStyle(TextStyle value) { Change(_style, std::move(value)); }

    const std::shared_ptr<Font>& font() const { return _style.font; }
    void SetFont(std::shared_ptr<Font> value) { Change(_style.font, std::move(value)); }
    void SetFontSize(float value) { Change(_style.fontSize, value); }
    void SetAlignment(TextAlignment value) { Change(_style.alignment, value); }
    void SetRichText(bool value) { Change(_style.richText, value); }
    void SetStrikethrough(bool value) { Change(_style.strikethrough, value); }

    // The room that the text needs at its full size.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // As it is drawn in a box of that size.
    const TextLayout& LayoutIn(Vector2 box) const;

    // Counts the changes of text and style.
    unsigned revision() const { return _revision; }

    // Rasterises ahead the glyphs that `text`, set in this label's style and box, asks for while it is drawn through
    // `toPixels` with its scale going from `lowest` to `highest` times what it is there, and at `settled` times it,
    // where it is drawn sharp: where it stays, or in the first frame that shows it. Nothing waits for them then.
    void PrepareScales(std::string_view text, const Affine& toPixels, float lowest, float highest, float settled) const;

protected:
    // Of the box that the text is set in.
    virtual Vector2 boxSize() const = 0;
    void DescribeLabel(Fields& fields);
    // Appends the text as it stands in `box`, made for being drawn through `toPixels`.
    void AppendText(VertexStream& stream, const Rect& box, Color color, const Affine& toPixels);

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        ++_revision;
        layout.reset();
    }

    std::string _text;
    TextStyle _style;
    unsigned _revision = 0;
    mutable std::optional<TextLayout> layout;
    mutable Vector2 layoutBox;
    // The scale of the last picture, and the frame it was made in.
    float lastPixelScale = 0;
    std::uint64_t lastDrawnFrame = 0;
};

}
