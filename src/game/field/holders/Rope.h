#pragma once

#include "game/field/holders/Tie.h"

namespace Hexpop
{

// Lets its ends come closer, but not part. It sags as a chain of small bodies.
class Rope final : public Tie
{
public:
    // Only the first call counts.
    void BuildRope(Rigidbody& pointA, Rigidbody& pointB);

    void Describe(Fields& fields) override;

    // The number of bodies between the ends, up to 100.
    int details = 10;
};

// Keeps its ends at one distance.
class Beam final : public Tie
{
public:
    // Only the first call counts.
    void BuildBeam(Rigidbody& pointA, Rigidbody& pointB);
};

}
