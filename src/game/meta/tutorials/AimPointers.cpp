/*
 * Makes functions that aim the gun by themselves, by handing it a touch made from a moving point.
 * AimingPointer and BouncePointer differ in the heading, the top speed and the offset that they
 * pass to Follow. Follow returns a closure that keeps its own phase and speed, so a new pointer
 * starts again from rest.
 */
#include "game/meta/tutorials/AimPointers.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/stage/LevelCamera.h"
#include "kit/runtime/controls/TouchStory.h"

namespace Hexpop
{

namespace
{

// From the gun to the middle of a path.
constexpr float reach = 3;

// The pointer gathers speed at one unit a second, up to `maxSpeed`.
struct Path
{
    Vector2 heading;
    float maxSpeed;
    Vector2 (*offset)(float phase, float speed);
};

AimPointer Follow(const LiveContext& context, Path path)
{
    const auto gun = context.Get<BubbleGun>();
    const auto view = context.Get<LevelCamera>();
    // Worked out once, so the centre stays put even if the gun moves later.
    const Vector2 center = gun->position() + path.heading * reach;
    return [=, phase = 0.f, speed = 0.f]() mutable {
        speed = std::min(path.maxSpeed, speed + Time::deltaTime());
        const Vector2 point = center + path.offset(phase, speed);
        // The phase moves on after the point is taken, so the first point has phase 0.
        phase += Time::deltaTime() * speed;

        TouchStory touch;
        touch.currentScreenPosition = view->camera->WorldToScreenPoint(point);
        gun->OnTouch(touch);
        return point;
    };
}

}

AimPointer AimingPointer(const Ref<LiveContext>& context)
{
    constexpr float amplitude = 1;
    const auto sweep = [](float phase, float) { return Vector2::right * (amplitude * std::sin(phase)); };
    return Follow(*context, {.heading = Vector2::up, .maxSpeed = 1.3f, .offset = sweep});
}

AimPointer BouncePointer(const Ref<LiveContext>& context)
{
    constexpr float shotDegrees = 50;
    constexpr float degreesPerPhase = 30;
    constexpr float radius = 0.04f;
    // At full speed, 1, the angle gains 30 degrees a second, so a turn takes 12 seconds on a
    // radius of 0.04.
    const auto circle = [](float phase, float speed) {
        return Vector2::FromAngle(degreesPerPhase * phase) * (radius * speed);
    };
    return Follow(*context, {.heading = Vector2::FromAngle(shotDegrees), .maxSpeed = 1, .offset = circle});
}

}
