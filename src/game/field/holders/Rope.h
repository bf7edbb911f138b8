#pragma once

#include "game/field/holders/Tie.h"

namespace Hexpop
{

// Lets its ends come closer, but not part. It sags as a chain of small bodies.
class Rope final : public Tie
{
public:
    void Describe(Fields& fields) override;

    // The number of bodies between the ends, up to 100.
    int details = 10;

private:
    bool IsRigid() const override { return false; }
    std::vector<Ref<Rigidbody>> BuildSegments(Rigidbody& pointA, Rigidbody& pointB, float fullLength) override;
};

// Keeps its ends at one distance.
class Beam final : public Tie
{
    bool IsRigid() const override { return true; }
    std::vector<Ref<Rigidbody>> BuildSegments(Rigidbody&, Rigidbody&, float) override { return {}; }
};

}
