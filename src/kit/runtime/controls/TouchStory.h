#pragma once

#include "engine/core/Time.h"
#include "engine/core/Vector.h"
#include "kit/Kit.h"

#include <limits>
#include <optional>

namespace Zerith
{

// One finger, or the mouse, from its press to its release. Screen positions are in pixels.
struct TouchStory
{
    // In this very frame.
    bool IsBegan() const { return beginTime == Time::time(); }
    bool IsComplete() const { return beginTime && endTime; }
    // Infinite while the touch lasts.
    float DeltaTime() const { return IsComplete() ? *endTime - *beginTime : std::numeric_limits<float>::infinity(); }
    bool IsChanged() const { return !deltaScreenPosition.IsExactly(Vector2::zero); }

    // 0 for the mouse.
    int fingerId = 0;
    std::optional<float> beginTime;
    std::optional<float> endTime;
    // The platform took the touch away, the mouse was released outside the picture, or the end came unseen.
    bool IsCanceled = false;
    bool IsOverUI = false;

    std::optional<Vector2> beginScreenPosition;
    Vector2 currentScreenPosition;
    std::optional<Vector2> endScreenPosition;
    // Since the last frame.
    Vector2 deltaScreenPosition;
    std::optional<Vector2> completeDeltaScreenPosition;

    std::optional<Vector2> beginWorldPosition;
    Vector2 currentWorldPosition;
    std::optional<Vector2> endWorldPosition;
    Vector2 deltaWorldPosition;
    std::optional<Vector2> completeDeltaWorldPosition;
};

}
