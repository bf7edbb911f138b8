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
};

// Pulls the bodies within `radius` that pass the filter: as a spring close by, and not at all at the rim.
class Magnetism final : public BaseBehaviour
{
public:
    void Describe(Fields& fields) override;

    float radius = 3;
    float power = 1;
    std::function<bool(const Rigidbody&)> filter;

private:
    void FixedUpdate() override;
};

}
