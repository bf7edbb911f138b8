#pragma once

#include "engine/core/Rect.h"
#include "kit/utilities/random/ZRandom.h"

#include <vector>

// Random clouds of points that keep their distance from each other.
namespace Zerith::PointSpaceGenerator
{

// Grows `existed`, or the origin, to `count` points. Each new point lies within `distanceRange` of a parent and
// farther than its minimum from all others. A parent has at most `inheriting` more children than the least used point,
// and the counts are levelled `relax` times on the way. The cloud is smaller when no room is found.
std::vector<Vector2> GeneratePoints(const std::vector<Vector2>& existed, int count, int relax, int inheriting,
                                    FloatRange distanceRange, ZRandom& random = ZRandom::main(), RandomKey key = {});

// Centres the points in the rectangle and shrinks each axis that does not fit.
std::vector<Vector2> PutIntoRect(std::vector<Vector2> points, const Rect& rect);
// Turns the cloud about its centre so that its farthest point lies towards `vector`.
std::vector<Vector2> AlignToVector(std::vector<Vector2> points, Vector2 vector);

}
