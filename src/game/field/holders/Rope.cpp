/*
 * Builds a rope as a row of light bodies joined by springs, and a beam as a bare rigid connection.
 * The rope finishes its chain first and then moves it into Connect, which adds the joint between
 * the ends and fills the points that mark the tie as built.
 */
#include "game/field/holders/Rope.h"

#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

namespace Hexpop
{

namespace
{

constexpr int maxDetails = 100;
constexpr float springFrequency = 60;
constexpr float segmentDrag = 2;

void AddJoint(SceneObject& segment, const Ref<Rigidbody>& target, float distance)
{
    segment.Add<SpringJoint>(target, distance, springFrequency);
}

}

void Rope::Describe(Fields& fields)
{
    Tie::Describe(fields);
    fields("details", details);
}

void Rope::BuildRope(Rigidbody& pointA, Rigidbody& pointB)
{
    if (IsBuilt())
        return;
    // The clamp has to come before the divisions: a count of -1 would make `springs` 0.
    details = Clamp(details, 0, maxDetails);
    const auto springs = static_cast<float>(details + 1);
    // Ten bodies need eleven springs, so a length of 3 gives each about 0.27.
    const float springLength = LengthBetween(pointA, pointB) / springs;

    std::vector<Ref<Rigidbody>> chain;
    for (int i = 0; i < details; ++i)
    {
        const auto point = SceneObject::Create(fmt::format("Point {0}", i), &object());
        const float along = static_cast<float>(i + 1) / (springs + 1);
        point->transform().SetPosition(Lerp(pointA.position(), pointB.position(), along));

        const auto segment = point->Add<Rigidbody>();
        segment->SetFreezeRotation(true);
        // Keeps the whole chain lighter than 1 however many bodies it has: ten weigh 10/11
        // together.
        segment->SetMass(1 / springs);
        segment->SetLinearDrag(segmentDrag);
        AddJoint(*point, chain.empty() ? Ref(&pointA) : chain.back(), springLength);
        chain.push_back(segment);
    }
    // Without bodies there are no springs either, and only the joint made by Connect holds the
    // ends.
    if (!chain.empty())
        AddJoint(chain.back()->object(), &pointB, springLength);
    Connect(pointA, pointB, /*rigid*/ false, std::move(chain));
}

void Beam::BuildBeam(Rigidbody& pointA, Rigidbody& pointB)
{
    if (!IsBuilt())
        Connect(pointA, pointB, /*rigid*/ true);
}

}
