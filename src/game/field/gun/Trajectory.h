#pragma once

#include "engine/core/Vector.h"
#include "game/Game.h"

#include <span>
#include <string_view>
#include <vector>

namespace Hexpop
{

class Bubble;

// The tag of a solid object that shots fly through.
inline constexpr std::string_view ignoreGunRaysTag = "IgnoreGunRays";

struct TrajectoryQuery
{
    Vector2 origin;
    // Of length 1.
    Vector2 direction;
    // How far each straight stretch is followed.
    float reach = 0;
    int reflections = 0;
    // Whether the path goes on from a bubble that the shot would only bounce off.
    bool reflectFromBubbles = false;
};

// The path of the shot's centre: the origin, then the end of each straight stretch. It ends where the shot would stick
// or be lost; after the last reflection allowed it shows only a stub.
std::vector<Vector2> PredictTrajectory(Bubble& shot, const TrajectoryQuery& query);

float GetTraceLength(std::span<const Vector2> trace);
// The point that far along a path that is not empty; beyond its end, the end.
Vector2 GetTracePoint(std::span<const Vector2> trace, float distance);

}
