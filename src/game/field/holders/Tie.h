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
    // Only the first call counts.
    void Build(Rigidbody& pointA, Rigidbody& pointB);

    const std::vector<Handle<Rigidbody>>& points() const { return _points; }

    void Describe(Fields& fields) override;

    // With 0 or less, the distance of the ends when it is built.
    float length = 3;

protected:
    // Whether the ends are kept from coming closer too.
    virtual bool IsRigid() const = 0;
    // Makes the bodies between the ends, in order.
    virtual std::vector<Ref<Rigidbody>> BuildSegments(Rigidbody& pointA, Rigidbody& pointB, float fullLength) = 0;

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
