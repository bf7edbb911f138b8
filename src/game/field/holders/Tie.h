#pragma once

#include "engine/core/Handle.h"
#include "game/Game.h"
#include "kit/runtime/spaces/SpaceMonitorObject.h"

namespace Vantra
{
class DistanceJoint;
}

namespace Hexpop
{

// What a rope and a beam have in common: a joint between two bodies, and a Line through a row of bodies from the one to
// the other. Its object stays at the origin.
class Tie : public SpaceMonitorObject
{
public:
    const std::vector<Handle<Rigidbody>>& points() const { return _points; }
    // Its segments keep still, and keep what their joints hold, while its ends are out of the simulation.
    void SetSimulated(bool value) const;

    void Describe(Fields& fields) override;

    // With 0 or less, the distance of the ends when it is built.
    float length = 3;

protected:
    bool IsBuilt() const { return !_points.empty(); }
    float LengthBetween(const Rigidbody& pointA, const Rigidbody& pointB) const;
    // Keeps the ends from parting, and if `rigid` from coming closer too. `between` are the tie's own bodies, in order.
    void Connect(Rigidbody& pointA, Rigidbody& pointB, bool rigid, std::vector<Ref<Rigidbody>> between = {});

private:
    void OnKill() override;
    void OnEnable() override { SetEnable(true); }
    void OnDisable() override { SetEnable(false); }
    void Update() override;

    void SetEnable(bool enable) const;

    std::vector<Handle<Rigidbody>> _points;
    std::vector<Ref<Rigidbody>> segments;
    Ref<DistanceJoint> distanceJoint;
};

}
