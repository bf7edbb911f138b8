/*
 * Holds two bodies together with a distance joint and draws a line through them and the bodies
 * between. Connect makes the joint, takes over the segments and lists the points; Update then
 * keeps the line on them until OnKill takes it all down. The list of points doubles as the sign
 * that the tie is built.
 */
#include "game/field/holders/Tie.h"

#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/field/lines/Line.h"

#include <utility>

namespace Hexpop
{

namespace
{

constexpr float slack = 1.01f;
// In world units.
constexpr float textureLength = 2;

}

float Tie::LengthBetween(const Rigidbody& pointA, const Rigidbody& pointB) const
{
    return length > 0 ? length : Distance(pointA.position(), pointB.position());
}

void Tie::Connect(Rigidbody& pointA, Rigidbody& pointB, bool rigid, std::vector<Ref<Rigidbody>> between)
{
    const float fullLength = LengthBetween(pointA, pointB);
    const float limit = fullLength * slack;
    // A length of 3 gives a limit of 3.03. A rigid tie has it as both minimum and maximum, a loose
    // one may shrink to 0.
    distanceJoint = pointA.object().Add<DistanceJoint>(&pointB, rigid ? limit : 0.f, limit);

    segments = std::move(between);
    _points.emplace_back(&pointA);
    _points.insert(_points.end(), segments.begin(), segments.end());
    _points.emplace_back(&pointB);

    // A tie without a Line still holds; it just is not drawn.
    Line* const line = object().Peek<Line>();
    if (!line)
        return;
    line->tileY = fullLength / textureLength;
    // Points are added in the order of `_points`, since Update addresses them by the same index.
    for (const auto& point : _points)
        line->AddPoint(point->position());
}

void Tie::Describe(Fields& fields)
{
    SpaceMonitorObject::Describe(fields);
    fields("length", length);
}

// The object itself lasts until the end of the frame.
void Tie::OnKill()
{
    SpaceMonitorObject::OnKill();
    if (distanceJoint)
        distanceJoint->Destroy();
    // The member is emptied before the bodies go, so a second call finds none to destroy.
    for (const auto& segment : std::exchange(segments, {}))
    {
        if (segment)
            segment->object().DestroyNow();
    }
    _points.clear();
    if (const auto picture = meshRenderer())
        picture->SetEnabled(false);
}

void Tie::Update()
{
    Line* const line = object().Peek<Line>();
    for (int i = 0; line && i < std::ssize(_points); ++i)
    {
        // Where a body is gone, the line's point stays at its last place.
        if (_points[i])
            line->ChangePoint(i, _points[i]->drawnPosition());
    }
}

void Tie::SetSimulated(bool value) const
{
    for (const auto& segment : segments)
    {
        if (segment)
            segment->SetSimulated(value);
    }
}

// Unlike SetSimulated, this switches the joint between the ends too.
void Tie::SetEnable(bool enable) const
{
    if (distanceJoint)
        distanceJoint->SetEnabled(enable);
    for (const auto& segment : segments)
    {
        if (segment)
            segment->object().SetActive(enable);
    }
}

}
