/*
 * Records where the object has been in LateUpdate, and builds a strip of quads from those points
 * in Draw. Points enter at the front and expire at the back, so the deque stays sorted by age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace Vantra
{

void TrailRenderer::SetColor(Color value)
{
    Renderer::SetColor(value);
    // Draw falls back to the start colour for an unset end.
    endColor.reset();
}

void TrailRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("time", time);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("minVertexDistance", minVertexDistance);
    fields("endColor", endColor);
    fields("texture", texture);
}

void TrailRenderer::LateUpdate()
{
    const Vector2 position = transform().position();
    // Measured from the newest recorded point, so slow movement adds up until it is far enough.
    if (points.empty() || Distance(position, points.front().position) > minVertexDistance)
        points.push_front({position, Time::time()});
    while (!points.empty() && Time::time() - points.back().bornAt > time)
        points.pop_back();
}

void TrailRenderer::PrepareScales() const
{
    if (texture)
        texture->PrepareScales(0, std::numeric_limits<float>::max());
}

void TrailRenderer::OnDisable()
{
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Draw(DrawList& list)
{
    if (points.size() < 2)
        return;

    // The head follows the object exactly, in the place of the newest point.
    const auto place = [this](std::size_t i) { return i == 0 ? transform().position() : points[i].position; };
    const std::size_t last = points.size() - 1;
    const float oldest = Time::time() - points.back().bornAt;

    stream.clear();
    Vertex lastLeft;
    Vertex lastRight;
    for (std::size_t i = 0; i <= last; ++i)
    {
        // While time stands still every point has the same age.
        const float along = oldest > 0 ? (Time::time() - points[i].bornAt) / oldest : static_cast<float>(i) / last;
        // Points from the older neighbour to the newer one. Inner points use both neighbours,
        // which smooths the bends, and the two ends use themselves in place of the missing one.
        const Vector2 heading = (place(i == 0 ? 0 : i - 1) - place(std::min(i + 1, last))).normalized();
        const Vector2 side = heading.Perpendicular() * (Lerp(startWidth, endWidth, along) / 2);
        const Color tint = Lerp(color(), endColor.value_or(color()), along);
        // Halfway along, a ribbon from width 0.2 to 0 is 0.1 wide and has half its alpha.
        const Color32 faded = Modulate(opaqueWhite, tint.WithAlpha(tint.a * (1 - along)));

        const Vertex left{place(i) + side, faded, {0, along}};
        const Vertex right{place(i) - side, faded, {1, along}};
        // The first point has no predecessor, so n points give n - 1 quads.
        if (i > 0)
            AppendQuad(stream, lastLeft, lastRight, right, left);
        lastLeft = left;
        lastRight = right;
    }
    list.AddTextured(stream, texture.get(), {}, Paint::Of(Color::white, material.get()));
}

}
