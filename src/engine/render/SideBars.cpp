#include "engine/render/SideBars.h"

#include "engine/render/Atlas.h"

namespace Vantra
{

namespace
{

constexpr Color32 innerColor{0x1c, 0x12, 0x52, 0xff};
constexpr Color32 outerColor{0x0b, 0x07, 0x26, 0xff};
constexpr Color32 rimColor{0x7d, 0x68, 0xff, 0xb0};
constexpr Color32 glowColor{0x7d, 0x68, 0xff, 0x38};
constexpr Color cellColor{0.49f, 0.41f, 1, 0.13f};

// Lengths are shares of the window's height.
constexpr float rimWidth = 0.003f;
constexpr float glowWidth = 0.04f;
constexpr float cellRadius = 0.05f;
// The honeycomb has faded away at this distance from the picture.
constexpr float combReach = 0.6f;
// A share of its place that a cell covers.
constexpr float cellFill = 0.93f;

// The functions below work in a space where x is the distance from the picture and the window is 1 high.

void AppendBand(VertexStream& stream, float width, Color32 inner, Color32 outer)
{
    const Vector2 uv = Atlas::Shared().white().center();
    AppendQuad(stream, {{0, 0}, inner, uv}, {{width, 0}, outer, uv}, {{width, 1}, outer, uv}, {{0, 1}, inner, uv});
}

void AppendCell(VertexStream& stream, Vector2 centre, float strength)
{
    const Vector2 uv = Atlas::Shared().white().center();
    const Color32 color = Color32::From(cellColor.WithAlpha(cellColor.a * strength));
    const auto corner = [&](int index) {
        return Vertex{centre + Vector2::FromAngle(30.f + 60.f * index) * (cellRadius * cellFill), color, uv};
    };
    AppendQuad(stream, corner(0), corner(1), corner(2), corner(3));
    AppendQuad(stream, corner(3), corner(4), corner(5), corner(0));
}

void AppendHoneycomb(VertexStream& stream)
{
    const Vector2 pitch{cellRadius * std::sqrt(3.f), cellRadius * 1.5f};
    for (int row = 0; row * pitch.y < 1 + cellRadius; ++row)
    {
        for (int column = 0; column * pitch.x < combReach; ++column)
        {
            const Vector2 centre = pitch * Vector2{column + row % 2 * 0.5f, static_cast<float>(row)};
            // Any wave that does not keep step with the rows will do.
            const float shimmer = 0.7f + 0.3f * std::sin(row * 2.4f + column * column * 1.7f);
            AppendCell(stream, centre, Clamp01(1 - centre.x / combReach) * shimmer);
        }
    }
}

}

void BuildSideBars(DrawList& list, Vector2 windowSize, const Rect& picture)
{
    const float height = windowSize.y;
    const Rect left{0, 0, picture.x, height};
    const Rect right = Rect::FromCorners({picture.xMax(), 0}, windowSize);

    VertexStream bar;
    AppendBand(bar, right.width / height, innerColor, outerColor);
    AppendHoneycomb(bar);
    AppendBand(bar, glowWidth, glowColor, Modulate(glowColor, Color::white.WithAlpha(0)));
    AppendBand(bar, rimWidth, rimColor, rimColor);

    list.Begin(windowSize);
    list.Add(bar, {{-height, 0}, {0, height}, {picture.x, 0}}, {}, left);
    list.Add(bar, {{height, 0}, {0, height}, {picture.xMax(), 0}}, {}, right);
}

}
