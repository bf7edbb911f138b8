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

}

void Rope::Describe(Fields& fields)
{
    Tie::Describe(fields);
    fields("details", details);
}

std::vector<Ref<Rigidbody>> Rope::BuildSegments(Rigidbody& pointA, Rigidbody& pointB, float fullLength)
{
    details = Clamp(details, 0, maxDetails);
    const auto springs = static_cast<float>(details + 1);
    const auto addJoint = [&](const Ref<Rigidbody>& segment, const Ref<Rigidbody>& target) {
        segment->object().Add<SpringJoint>(target, fullLength / springs, springFrequency);
    };

    std::vector<Ref<Rigidbody>> chain;
    for (int i = 0; i < details; ++i)
    {
        const auto point = SceneObject::Create(fmt::format("Point {0}", i), &object());
        const float along = static_cast<float>(i + 1) / (springs + 1);
        point->transform().SetPosition(Lerp(pointA.position(), pointB.position(), along));

        const auto segment = point->Add<Rigidbody>();
        segment->SetFreezeRotation(true);
        segment->SetMass(1 / springs);
        segment->SetLinearDrag(segmentDrag);
        addJoint(segment, chain.empty() ? Ref(&pointA) : chain.back());
        chain.push_back(segment);
    }
    if (!chain.empty())
        addJoint(chain.back(), &pointB);
    return chain;
}

}
