/*
 * Gives an obstacle its circle or polygon shape. The stored content holds the geometry, the
 * level's variable sets direction and scale, and EmitBody turns them into the body's collider and
 * outline. A scale set after that does not reach a body already built.
 */
#include "game/field/obstacles/ObstaclePolygon.h"

#include "engine/physics/Collider.h"
#include "game/field/obstacles/ObstaclePolygonBody.h"
#include "game/level/design/DesignVariables.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

float ObstaclePolygon::TrimmablePositionY() const
{
    const auto solid = body ? body->collider() : nullptr;
    // The lower edge, not the centre: at y 5 with bounds 2 high it gives 4.
    return position().y - (solid ? solid->bounds().height / 2 : 0);
}

VariableTypes ObstaclePolygon::GetVariblesTypes() const
{
    return Adding<PolygonParametersVariable>(Obstacle::GetVariblesTypes());
}

void ObstaclePolygon::SetupVariable(const ContentDesignVariable& variable)
{
    Obstacle::SetupVariable(variable);
    if (const auto* const placement = variable.As<PolygonParametersVariable>())
    {
        SetDirection(placement->direction);
        scale = placement->scale;
    }
}

void ObstaclePolygon::Serialize(Writer& writer) const
{
    Obstacle::Serialize(writer);
    writer.Write("editorColor", editorColor);
    writer.Write("circle", circle);
    if (circle)
        writer.Write("radius", radius);
    else
        writer.Write("shape", shape);
}

void ObstaclePolygon::Deserialize(const Reader& reader)
{
    Obstacle::Deserialize(reader);
    reader.Read("editorColor", editorColor);
    reader.Read("circle", circle);
    // Only the geometry of the chosen kind is stored, so the flag has to be read first.
    if (circle)
        reader.Read("radius", radius);
    else if (!reader.Deserialize("shape", shape))
        shape = {};
}

Ref<SpaceMonitorObject> ObstaclePolygon::EmitBody()
{
    SetSize(scale);
    const auto emitted = Obstacle::EmitBody();
    const auto outline = emitted.As<ObstaclePolygonBody>();
    if (outline && circle)
        outline->Build(radius * scale);
    else if (outline)
    {
        // Scales a copy, because shape belongs to the content and a second EmitBody would scale it
        // again.
        std::vector<Vector2> points = shape.points;
        for (Vector2& point : points)
            point *= scale;
        outline->Build(points);
    }
    return emitted;
}

}
