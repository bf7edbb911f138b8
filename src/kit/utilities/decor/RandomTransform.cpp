/*
 * Varies rotation and scale once, at Awake, drawing a number for each range whose bounds differ.
 */
#include "kit/utilities/decor/RandomTransform.h"

#include "engine/core/Random.h"

namespace Zerith
{

namespace
{

float DrawOr(FloatRange range, float unchanged)
{
    return range.Interval() == 0 ? unchanged : range.Lerp(Random::Value());
}

}

void RandomTransform::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("rotationZ", rotationZ);
    fields("scaleX", scaleX);
    fields("scaleY", scaleY);
    fields("scale", scale);
}

void RandomTransform::Awake()
{
    Transform& pose = transform();
    pose.SetLocalRotation(pose.localRotation() + DrawOr(rotationZ, 0));
    // A drawn axis replaces the object's scale instead of multiplying it. The common factor is
    // drawn once, so it keeps the proportions: axes (3, 2) and 0.5 give (1.5, 1).
    const Vector2 axes{DrawOr(scaleX, pose.localScale().x), DrawOr(scaleY, pose.localScale().y)};
    pose.SetLocalScale(axes * DrawOr(scale, 1));
}

}
