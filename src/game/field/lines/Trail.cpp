/*
 * Records where the object has been, in world space, and redraws it each frame as a Line. The
 * points run from oldest to newest: Extend adds behind the head, Shorten trims the far end to the
 * maximum length, and Draw passes them on.
 */
#include "game/field/lines/Trail.h"

#include "engine/scene/SceneObject.h"
#include "game/field/lines/Line.h"

#include <algorithm>

namespace Hexpop
{

namespace
{

constexpr float minSpacing = 0.1f;
// Keeps the newest point off the object itself, where it would give the line no direction.
constexpr float headClearance = 0.1f;

}

void Trail::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("vertexDistance", vertexDistance);
    fields("maxDistance", maxDistance);
}

void Trail::Update()
{
    const Vector2 head = transform().position();
    const float spacing = std::max(vertexDistance, minSpacing);
    // Extend is evaluated first and leaves at least one point, which Shorten needs for its
    // front().
    Shorten(head, Extend(head, spacing), spacing);
    Draw();
}

float Trail::Extend(Vector2 head, float spacing)
{
    if (_points.empty())
    {
        _points.push_back(head);
        return 0;
    }
    // With spacing 1 and the head 3.5 away, rest starts at 3.4, points are added at 1, 2 and 3,
    // and 0.4 is returned.
    float rest = Distance(_points.back(), head) - spacing * headClearance;
    for (; rest > spacing; rest -= spacing)
        _points.push_back(MoveTowards(_points.back(), head, spacing));
    return rest;
}

void Trail::Shorten(Vector2 head, float headLength, float spacing)
{
    const auto afterOldest = [&] { return _points.size() > 1 ? _points[1] : head; };

    // Only the oldest segment can be shorter than the spacing.
    float segment = Distance(_points.front(), afterOldest());
    // Four points make three segments; the oldest is measured and the other two count as whole.
    const auto wholeSegments = std::max<std::ptrdiff_t>(std::ssize(_points) - 2, 0);
    float excess = headLength + spacing * static_cast<float>(wholeSegments) + segment - maxDistance;
    if (segment <= 0)
        segment = spacing;

    for (; excess > 0 && !_points.empty(); segment = spacing)
    {
        // The last cut moves the oldest point instead of removing it, so the tail shrinks
        // smoothly: a segment of 1 with an excess of 0.3 keeps 0.7.
        if (segment > excess)
        {
            _points.front() = MoveTowards(afterOldest(), _points.front(), segment - excess);
            return;
        }
        _points.pop_front();
        excess -= segment;
    }
}

void Trail::Draw() const
{
    Line* const line = object().Peek<Line>();
    if (!line)
        return;
    // The line is drawn in local space, where the object is the origin, so the stored points are
    // converted anew as it moves.
    const Affine toLocal = transform().LocalToWorld().Inverse();
    line->Clear();
    line->AddPoint(Vector2::zero);
    std::for_each(_points.rbegin(), _points.rend(),
                  [&](Vector2 point) { line->AddPoint(toLocal.TransformPoint(point)); });
    line->Refresh();
}

}
