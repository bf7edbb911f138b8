#pragma once

#include "game/field/kinds/Stone.h"

namespace Hexpop
{

// A stone that pulls the bubbles around it, but never a shot.
class Magnet final : public Stone
{
public:
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    float radius = 3;
    float power = 1;

private:
    void OnAddToSpace(Space& space) override;
    void FreezByEdge(bool value) override;
};

// Pulls the bodies within `radius` that pass the filter: as a spring close by, and not at all at the rim.
class Magnetism final : public BaseBehaviour
{
public:
    void Describe(Fields& fields) override;
    // Bodies around may have changed from frozen to free: the next step looks again.
    void Recheck() { quietSteps = 0; }

    float radius = 3;
    float power = 1;
    std::function<bool(const Rigidbody&)> filter;

private:
    void FixedUpdate() override;

    // While the magnet is frozen and nothing free is near: the steps it still skips.
    int quietSteps = 0;
};

}
