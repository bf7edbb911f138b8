/*
 * Grows a cloud of points in which each new one is placed at a random distance and angle from an
 * existing parent, clear of all the others. GeneratePoints runs that growth through AddPoint,
 * which counts children to choose parents. PutIntoRect and AlignToVector then adjust finished
 * points and need nothing from the generator.
 */
#include "kit/utilities/math/PointSpaceGenerator.h"

#include "kit/utilities/Utils.h"
#include "kit/utilities/math/Vectors.h"
#include "kit/utilities/random/RandomPicks.h"

namespace Zerith::PointSpaceGenerator
{

namespace
{

// The range may leave no room at all, and the generator may be caught in a short cycle.
constexpr int maxAttemptsPerPoint = 1000;

struct Point
{
    Vector2 position;
    int childs = 0;
};

bool AddPoint(std::vector<Point>& cloud, int inheriting, FloatRange distanceRange, ZRandom& random)
{
    const int minChild = GetMin(cloud, &Point::childs).childs;
    std::vector<Point*> parents;
    for (Point& point : cloud)
    {
        // With child counts 0, 1 and 3 and `inheriting` 1, the first two points qualify. A value
        // of 0 leaves only those with the fewest children.
        if (point.childs - minChild <= inheriting)
            parents.push_back(&point);
    }

    for (int attempt = 0; attempt < maxAttemptsPerPoint && !parents.empty(); ++attempt)
    {
        Point& parent = *GetRandom(parents, random);
        const float distance = random.Range(distanceRange);
        const Vector2 candidate = parent.position + Rotate({0, distance}, random.Range(0.f, 360.f));
        const auto isTooClose = [&](const Point& point) {
            return Utils::MagnitudeIsLessThan(point.position - candidate, distanceRange.min);
        };
        if (std::ranges::none_of(cloud, isTooClose))
        {
            // Must come before push_back, which may move the cloud's storage and leave `parent`
            // and `parents` dangling.
            ++parent.childs;
            cloud.push_back({candidate});
            return true;
        }
    }
    return false;
}

void FitAxis(std::vector<Vector2>& points, float Vector2::* axis, const Rect& rect)
{
    const FloatRange extent(GetMin(points, axis).*axis, GetMax(points, axis).*axis);
    // Points are squeezed but never stretched: 0 to 10 in a rect from 4 to 8 becomes 4 to 8. If
    // all share one coordinate, size is 0 and they land on the centre.
    const float size = std::min(extent.Interval(), rect.size().*axis);
    for (Vector2& point : points)
        point.*axis = size * (extent.GetTime(point.*axis) - 0.5f) + rect.center().*axis;
}

}

std::vector<Vector2> GeneratePoints(const std::vector<Vector2>& existed, int count, int relax, int inheriting,
                                    FloatRange distanceRange, ZRandom& random, RandomKey key)
{
    // The number of draws varies with failed attempts, so they are made on a separate generator.
    ZRandom ownRandom = random.NewRandom(key);
    std::vector<Point> cloud;
    for (int i = 0; i < count && i < std::ssize(existed); ++i)
        cloud.push_back({existed[i]});
    // Every new point needs a parent, so an empty start gets one at the origin.
    if (existed.empty())
        cloud.emplace_back();

    for (int untilLevelling = -1; std::ssize(cloud) < count;)
    {
        if (untilLevelling == 0)
            std::ranges::for_each(cloud, [](Point& point) { point.childs = 1; });
        // With count 12 and relax 2, child counts are levelled after every 4 added points. With
        // relax 0 the countdown never moves.
        if (untilLevelling <= 0)
            untilLevelling = count / (std::max(relax, 0) + 1);
        // The result may then hold fewer than `count` points.
        if (!AddPoint(cloud, inheriting, distanceRange, ownRandom))
            break;
        if (relax > 0)
            --untilLevelling;
    }

    std::vector<Vector2> positions;
    std::ranges::transform(cloud, std::back_inserter(positions), &Point::position);
    return positions;
}

std::vector<Vector2> PutIntoRect(std::vector<Vector2> points, const Rect& rect)
{
    FitAxis(points, &Vector2::x, rect);
    FitAxis(points, &Vector2::y, rect);
    return points;
}

std::vector<Vector2> AlignToVector(std::vector<Vector2> points, Vector2 vector)
{
    if (IsEmpty(vector) || points.size() < 2)
        return points;
    const Vector2 centre = Sum(points) / static_cast<float>(points.size());
    const Vector2 farthest = GetMax(points, [centre](Vector2 point) { return (point - centre).sqrMagnitude(); });
    const float turn = Angle(vector) - Angle(farthest);
    for (Vector2& point : points)
        point = centre + Rotate(point - centre, turn);
    return points;
}

}
