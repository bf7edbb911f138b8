/*
 * Runs the finger's demonstrations as coroutines that a caller waits on. AimingHint and SwitchHint
 * loop until a handler on an event sets `followed`, and meanwhile they show, move and hide one
 * finger. ShowFinger emits that finger on demand, and HideFinger or Dismiss kills it.
 */
#include "game/meta/tutorials/FingerGuide.h"

#include "game/field/gun/BubbleGun.h"
#include "game/level/session/LevelEvents.h"
#include "game/meta/tutorials/Finger.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/controls/CameraOperator.h"
#include "kit/runtime/haptics/Vibrator.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/ui/InputLock.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/behaviours/ContentAnimator.h"

namespace Hexpop
{

namespace
{

constexpr float fingerDegrees = 30;
constexpr float tapPauseSeconds = 0.5f;
constexpr float tapVibrationSeconds = 0.02f;

}

Coroutine FingerGuide::AimingHint(AimPointer (*getPointer)(const Ref<LiveContext>&))
{
    const auto events = context->GetArgument<LevelEvents>();
    const auto gun = context->Get<BubbleGun>();
    const auto controls = context->Get<CameraOperator>()->controls;
    const auto isPlayerBusy = [&] { return controls->TouchCount() > 0 || gun->emittedBubble(); };

    followed = false;
    events->onBubbleHit.Add(this, [this](Bubble&) { followed = true; });
    while (!followed)
    {
        // No demonstration starts while the player touches the screen or the gun has an emitted
        // bubble, since the pointer would aim that same gun.
        if (isPlayerBusy())
        {
            co_yield nextFrame;
            continue;
        }

        // The pointer's first point is where its sweep starts from; the finger shows at the next.
        AimPointer pointer = getPointer(context);
        pointer();
        co_yield ShowFinger(pointer());
        // Without a finger there is nothing to show, so the hint ends early but still removes its
        // handler below.
        if (!finger)
            break;

        // When the player becomes busy, the finger is hidden and the outer loop later starts a new
        // pointer from rest.
        while (!followed && !isPlayerBusy())
        {
            FingerSetPosition(pointer());
            co_yield nextFrame;
        }
        co_yield HideFinger();
    }
    events->onBubbleHit.Remove(this);
}

Coroutine FingerGuide::SwitchHint()
{
    const auto button = Behaviour::GetByID<ButtonBinder>(BubbleGun::swapButtonID);
    if (!button)
        co_return;

    // The key is not taken back when the hint ends, so it is for the caller to unlock.
    InputLock::AddPassKey(button->contextTag.ID);
    followed = false;
    button->onClick.Add(this, [this] { followed = true; });
    // `followed` is tested once a round, so after a click the finger still finishes its tap, hides
    // and rests for half a second before the hint ends.
    while (!followed)
    {
        co_yield ShowFinger(button->transform().position());
        co_yield HideFinger();
        co_yield Wait(tapPauseSeconds);
    }
    button->onClick.Remove(this);
}

void FingerGuide::Dismiss()
{
    if (finger)
        finger->Kill();
    MarkDead();
}

Coroutine FingerGuide::ShowFinger(Vector2 position)
{
    if (!finger)
        finger = AssetManager::Emit<Finger>("");
    if (!finger)
        co_return;

    finger->transform().SetRotation(fingerDegrees);
    FingerSetPosition(position);
    co_yield finger->animator()->PlayAndWait("Show");
    // The buzz comes when the clip is over, not when it starts.
    Vibrator::AndroidVibrate(tapVibrationSeconds);
    Vibrator::iOSVibrate(Vibrator::iOSVibrateType::Pop);
}

void FingerGuide::FingerSetPosition(Vector2 position) const
{
    if (finger)
        finger->transform().SetPosition(position);
}

Coroutine FingerGuide::HideFinger()
{
    if (!finger)
        co_return;
    co_yield finger->animator()->PlayAndWait("Hide");
    finger->Kill();
}

}
