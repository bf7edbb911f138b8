#include "engine/render/Vertex.h"

#include <algorithm>
#include <array>

namespace Vantra
{

void AppendQuad(VertexStream& stream, const Rect& rect, const Rect& uv, Color32 color, const Affine& pose)
{
    const Vector2 corner = pose.TransformPoint(rect.min());
    const Vector2 across = pose.xAxis * rect.width;
    const Vector2 up = pose.yAxis * rect.height;
    AppendQuad(stream, {corner, color, uv.min()}, {corner + across, color, {uv.xMax(), uv.y}},
               {corner + across + up, color, uv.max()}, {corner + up, color, {uv.x, uv.yMax()}});
}

void AppendQuad(VertexStream& stream, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    // Copied first, since a corner may lie in the stream. Then one at a time: a range insert costs more than the
    // copies, and this runs for every quad of every frame.
    const std::array corners{a, b, c, a, c, d};
    for (const Vertex& corner : corners)
        stream.push_back(corner);
}

Color32 Modulate(Color32 color, Color tint)
{
    // By far the most common tint, which leaves every channel as it is.
    if (tint.r >= 1 && tint.g >= 1 && tint.b >= 1 && tint.a >= 1)
        return color;
    const auto scale = [](std::uint8_t channel, float factor) {
        // In fixed point, and written so that NaN gives 0.
        constexpr int one = 1 << 16;
        const int share = factor > 0 ? static_cast<int>(std::min(factor, 1.f) * one) : 0;
        return static_cast<std::uint8_t>((channel * share + one / 2) / one);
    };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
}

Rect BoundsOf(const Rect& rect, const Affine& pose)
{
    const Vector2 across = pose.xAxis * rect.width;
    const Vector2 up = pose.yAxis * rect.height;
    return Rect::FromCenter(pose.TransformPoint(rect.center()),
                            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Rect BoundsOf(std::span<const Vertex> vertices, Vector2 Vertex::* attribute)
{
    if (vertices.empty())
        return {};
    Vector2 min = vertices.front().*attribute;
    Vector2 max = min;
    for (const Vertex& vertex : vertices)
    {
        const Vector2 point = vertex.*attribute;
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::FromCorners(min, max);
}

float LargestScale(const Affine& pose)
{
    return std::sqrt(std::max(pose.xAxis.sqrMagnitude(), pose.yAxis.sqrMagnitude()));
}

}
