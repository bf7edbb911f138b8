/*
 * A body that gets its shape after it is made: whoever emits it calls one of the Builds, and
 * Rollout strips the shape again.
 */
#pragma once

#include "game/Game.h"
#include "kit/runtime/spaces/SpaceMonitorObject.h"

namespace Vantra
{
struct Collision;
}

namespace Hexpop
{

// Makes its own collider, and reports what strikes it.
class ObstaclePolygonBody final : public SpaceMonitorObject, public IReserved
{
public:
    void Build(float radius);
    void Build(const std::vector<Vector2>& points);

    void Initialize() override;
    void Rollout() override;

private:
    void DrawOutline(const std::vector<Vector2>& points) const;
    void OnCollision2DEnter(const Collision& contact);
};

}
