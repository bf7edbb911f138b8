/*
 * Turns a finger on the screen into a barrel angle and a predicted path, and a lifted finger into
 * a shot. OnTouch stores a smoothed screen point and the aim angle is worked out from it, so
 * OnTouchEnd judges the last aim and not the place of the lift. _bubbleTrace links the steps: a
 * touch clears and refills it, the dots are drawn from it and TryShoot takes its direction from
 * it.
 */
#include "game/field/gun/BubbleGun.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/colors/RealColors.h"
#include "game/field/gun/BubbleGunBody.h"
#include "game/field/gun/Trajectory.h"
#include "game/level/stage/LevelCamera.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/runtime/controls/TouchStory.h"
#include "kit/ui/InputLock.h"
#include "kit/utilities/math/FloatRange.h"
#include "kit/utilities/math/Vectors.h"

#include <algorithm>
#include <utility>

namespace Hexpop
{

namespace
{

// In degrees.
constexpr float coneTolerance = 0.1f;
// In degrees a second.
constexpr float returnSpeed = 180;

// How far the finger may stray without moving the aim, in pixels.
float touchSmooth()
{
    // The shorter side counts, so turning the screen changes nothing: 1080 by 1920 gives 5.4
    // pixels.
    constexpr float shareOfScreen = 1.f / 200;
    return static_cast<float>(std::min(Screen::width(), Screen::height())) * shareOfScreen;
}

}

void BubbleGun::OnTouch(const TouchStory& touch)
{
    if (!enabled() || !camera || _emittedBubble || !InputLock::GetAccess(inputLockKey))
        return;
    // A touch that starts over the UI begins to aim only once it has left it.
    if (!touchBegan && touch.IsOverUI)
        return;
    touchBegan = true;

    if (barrel())
    {
        // This steps from the finger back towards the old aim. With a slack of 5 pixels, a finger
        // 3 pixels off leaves the aim alone, and one 12 pixels off drags it 7.
        touchScreenPosition = MoveTowards(touch.currentScreenPosition, touchScreenPosition, touchSmooth());
        // Emptied first, so that a rejected angle leaves no path to draw or to shoot along.
        _bubbleTrace.clear();
        if (const auto angle = GetAttackAngleCroped(); angle && !touch.IsOverUI)
        {
            barrel()->SetRotation(*angle);
            CalculateBubbleTrajectory(*angle);
        }
        else
            StableGun();
    }
    UpdateTraceDots();
}

void BubbleGun::OnNonTouch()
{
    if (enabled())
        StableGun();
}

void BubbleGun::OnTouchEnd(const TouchStory& touch)
{
    if (!std::exchange(touchBegan, false))
        return;
    if (enabled() && !touch.IsCanceled && !touch.IsOverUI && GetAttackAngleCroped())
        TryShoot();
    // Only after TryShoot, which needs the path for the shot's velocity.
    _bubbleTrace.clear();
    UpdateTraceDots();
}

Vector2 BubbleGun::touchWorldPosition() const
{
    return camera && camera->camera ? camera->camera->ScreenToWorldPoint(touchScreenPosition) : Vector2::zero;
}

float BubbleGun::GetAttackAngle() const
{
    return Angle(touchWorldPosition() - position());
}

std::optional<float> BubbleGun::GetAttackAngleCroped() const
{
    const float angle = GetAttackAngle();
    const FloatRange attackAngleRange{-range / 2, range / 2};
    // Only an aim that clamping leaves in place is accepted. With straightUp at 90 and a range of
    // 120, an angle of 170 is clamped to 150 and rejected, while 100 stays 100. The tolerance
    // absorbs rounding.
    const float croped = Repeat(attackAngleRange.Clamp(angle - straightUp) + straightUp, 360);
    return std::abs(croped - angle) < coneTolerance ? std::optional(croped) : std::nullopt;
}

Ref<Transform> BubbleGun::barrel() const
{
    return bubbleGunBody ? bubbleGunBody->gunBody : nullptr;
}

void BubbleGun::StableGun() const
{
    if (const auto gun = barrel())
        gun->SetRotation(MoveTowardsAngle(gun->rotation(), straightUp, returnSpeed * Time::deltaTime()));
}

void BubbleGun::CalculateBubbleTrajectory(float angle)
{
    if (!activated || !_currentBubble || !edges)
        return;
    // The reach is the diagonal of the edges, the longest straight line that fits inside them.
    _bubbleTrace = PredictTrajectory(*_currentBubble, {.origin = position(),
                                                       .direction = Vector2::FromAngle(angle),
                                                       .reach = edges->edge().size().magnitude(),
                                                       .reflections = Upgrades::Reflections(),
                                                       .reflectFromBubbles = Upgrades::ReflectionFromBubble()});
}

void BubbleGun::UpdateTraceDots()
{
    // A path needs two points to have a direction; TryShoot sets the same limit.
    if (_bubbleTrace.size() < 2 || !_currentBubble)
        traceDots.Hide();
    else
        traceDots.Show(_bubbleTrace, dotsPeriod,
                       _currentBubble->colored() ? RealColors::Get(_currentBubble->color()) : Color::white);
}

}
