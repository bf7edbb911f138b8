/*
 * Turns raw finger or mouse input into touch stories and passes them to a provider. In each frame
 * ControlRoutine first marks the stories whose finger is gone, then, once the controls have been
 * available long enough, lets Step end those, follow the present touches and call the provider.
 * The events fire along the way, before the provider's Control. Stories live in `touches` from
 * their press until the provider has seen them complete, and the provider may correct their world
 * positions for a camera it has moved.
 */
#include "kit/runtime/controls/TouchControl.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointers.h"
#include "kit/runtime/diagnostics/Diagnostics.h"

#include <algorithm>
#include <utility>

namespace Zerith
{

namespace
{

// Keeps the tap that closed a page from reaching the world behind it.
constexpr float settleSeconds = 0.2f;

bool IsMobilePlatform()
{
    return Application::platform() != Platform::Desktop;
}

const Touch* FirstFinger()
{
    return Input::touches().empty() ? nullptr : &Input::touches().front();
}

// A release outside the screen counts as cancelled, though the story still ends in the usual way.
Touch MouseAsTouch()
{
    const Vector2 position = Input::mousePosition();
    const bool released = Input::WasReleased(MouseButton::Left);
    return {.position = position,
            .began = Input::WasPressed(MouseButton::Left),
            .ended = released,
            .cancelled = released && !Rect::FromCorners({}, Screen::size()).Contains(position)};
}

void ZoomInputs(ITouchControlProvider& provider)
{
    if (Input::wheel() != 0)
        provider.ScrollControl(Input::wheel());
    if (Input::IsHeld(Key::Minus))
        provider.ScrollControl(-Time::deltaTime());
    // Scaled by the frame time, a held key gives one unit a second at any frame rate.
    if (Input::IsHeld(Key::Equals))
        provider.ScrollControl(Time::deltaTime());
}

}

TouchControl::TouchControl(Ref<Camera> controlCamera)
    : controlCamera(std::move(controlCamera)),
      isMobilePlatform(IsMobilePlatform()),
      lastMousePosition(Input::mousePosition())
{
}

Coroutine TouchControl::ControlRoutine(Ref<ITouchControlProvider> provider)
{
    float availableSeconds = 0;
    while (provider && provider->IsAliveControls())
    {
        const bool available = IsAvailable(provider);
        // Any unavailable frame starts the wait again. With frames of 0.06 s, the third reaches
        // 0.18 and the fourth 0.24, which brings the first Step.
        availableSeconds = available ? availableSeconds + Time::deltaTime() : 0;
        // Done even while the controls are paused, as a finger lifted then would otherwise leave
        // its story open.
        NoteLostTouches();
        // A listener that fails must not take the controls away for good.
        if (availableSeconds > settleSeconds)
            Guarded([&] { Step(*provider); });
        co_yield nextFrame;
    }
}

bool TouchControl::IsAvailable(const Ref<ITouchControlProvider>& provider) const
{
    // The camera is needed because Follow converts each position through it.
    return provider->IsControl() && Time::timeScale() != 0 && controlCamera;
}

void TouchControl::NoteLostTouches()
{
    for (TouchStory& story : touches)
    {
        const auto isSameFinger = [&](const Touch& touch) { return touch.id == story.fingerId && !touch.began; };
        const Touch mouse = MouseAsTouch();
        // A touch that has just begun under the same id is a new press, so the old one must have
        // ended unseen. A mouse release still counts as lasting, because Follow has yet to end
        // that story properly.
        const bool lasts = IsMobilePlatform() ? std::ranges::any_of(Input::touches(), isSameFinger)
                                              : mouse.ended || (Input::IsHeld(MouseButton::Left) && !mouse.began);
        story.IsCanceled |= !lasts;
    }
}

void TouchControl::Step(ITouchControlProvider& provider)
{
    const Diagnostics::Area area("Controls");
    // Complete stories are still here if a listener threw in the last step before they were
    // removed. They must not reach the provider again.
    std::erase_if(touches, std::mem_fn(&TouchStory::IsComplete));
    for (TouchStory& story : touches)
    {
        if (story.IsCanceled)
        {
            // A lost finger has no motion of its own in this frame. Old deltas would move the view
            // once more and leave it with a fling.
            story.deltaScreenPosition = story.deltaWorldPosition = {};
            End(story, true);
        }
    }

    if (IsMobilePlatform())
        TouchControls();
    else
    {
        DesktopControls();
        ZoomInputs(provider);
    }

    if (touches.empty())
        return;
    // Complete stories are removed only after this call, so the provider sees the end of each
    // touch before the release.
    provider.Control(touches);
    std::erase_if(touches, std::mem_fn(&TouchStory::IsComplete));
    if (touches.empty())
        provider.OnReleaseControl();
}

void TouchControl::TouchControls()
{
    if (!FirstFinger())
        onNonTouch();
    for (const Touch& touch : Input::touches())
        Follow(touch, touch.id);
}

void TouchControl::DesktopControls()
{
    const Touch mouse = MouseAsTouch();
    // An open story is followed even over the UI; only the press itself is tested against it.
    if (FindOpen(mouse.id) || (mouse.began && !IsOverUI(Pointers::mouseId)))
        Follow(mouse, Pointers::mouseId);
    else
        onNonTouch();
}

void TouchControl::Follow(const Touch& touch, int pointerId)
{
    const Vector2 world = ScreenToWorldPosition(touch.position);
    TouchStory* story = FindOpen(touch.id);
    if (!story)
    {
        // `began` marks the press alone, so a finger turned away here, or one pressed before the
        // controls were ready, stays without a story until it is lifted.
        if (!touch.began || IsOverUI(pointerId))
            return;
        // Growing the vector may move the other stories, so no pointer to a story may be kept from
        // one Follow to the next.
        story = &touches.emplace_back(TouchStory{.fingerId = touch.id,
                                                 .beginTime = Time::time(),
                                                 .beginScreenPosition = touch.position,
                                                 .currentScreenPosition = touch.position,
                                                 .beginWorldPosition = world,
                                                 .currentWorldPosition = world});
        onTouchBegin(*story);
    }

    story->deltaScreenPosition = touch.position - std::exchange(story->currentScreenPosition, touch.position);
    // The old value may have been corrected by the provider since the last frame, so this is the
    // finger's motion relative to the moved camera. In the first frame both deltas are zero.
    story->deltaWorldPosition = world - std::exchange(story->currentWorldPosition, world);
    story->IsOverUI = IsOverUI(pointerId);
    onTouch(*story);
    // A press and release within one frame pass through here too, giving a story that begins and
    // ends in the same step.
    if (touch.ended)
        End(*story, touch.cancelled);
}

void TouchControl::End(TouchStory& story, bool cancelled)
{
    story.endTime = Time::time();
    story.endScreenPosition = story.currentScreenPosition;
    story.endWorldPosition = story.currentWorldPosition;
    story.completeDeltaScreenPosition = story.currentScreenPosition - *story.beginScreenPosition;
    story.completeDeltaWorldPosition = story.currentWorldPosition - *story.beginWorldPosition;
    story.IsCanceled = cancelled;
    onTouchEnd(story);
}

// Skips complete stories, so a new finger that reuses the id of one just ended gets a story of its
// own.
TouchStory* TouchControl::FindOpen(int fingerId)
{
    const auto found = std::ranges::find_if(
        touches, [fingerId](const TouchStory& story) { return story.fingerId == fingerId && !story.IsComplete(); });
    return found == touches.end() ? nullptr : &*found;
}

bool TouchControl::IsOverUI(int pointerId)
{
    return Pointers::IsOverUI(pointerId);
}

Vector2 TouchControl::ScreenToWorldPosition(Vector2 screen) const
{
    return controlCamera->ScreenToWorldPoint(screen);
}

bool TouchControl::isBegan() const
{
    if (isMobilePlatform)
        return FirstFinger() && FirstFinger()->began;
    return MouseAsTouch().began;
}

bool TouchControl::isEnded() const
{
    if (isMobilePlatform)
        return FirstFinger() && FirstFinger()->ended;
    return MouseAsTouch().ended;
}

bool TouchControl::isPress() const
{
    return isMobilePlatform ? FirstFinger() != nullptr : Input::IsHeld(MouseButton::Left);
}

bool TouchControl::isMulitouch() const
{
    return isMobilePlatform && Input::touches().size() > 1;
}

Vector2 TouchControl::getPoint() const
{
    // Without a finger the answer is zero, which is also a real position, so isPress has to tell
    // the two apart.
    if (isMobilePlatform)
        return FirstFinger() ? FirstFinger()->position : Vector2::zero;
    return Input::mousePosition();
}

Vector2 TouchControl::getDeltaPoint()
{
    if (isMobilePlatform)
        return FirstFinger() ? FirstFinger()->delta : Vector2::zero;
    // The stored position is renewed even in the frame of a press, where the answer is zero. The
    // way the mouse came to the press is thus never counted as dragging.
    const Vector2 previous = std::exchange(lastMousePosition, Input::mousePosition());
    return isBegan() ? Vector2::zero : lastMousePosition - previous;
}

}
