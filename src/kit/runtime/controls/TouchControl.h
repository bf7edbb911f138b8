#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/platform/Input.h"
#include "kit/runtime/controls/TouchStory.h"

#include <span>

namespace Vantra
{
class Camera;
}

namespace Zerith
{

// Whoever a TouchControl works for. It must be a shared-owned Object too.
class ITouchControlProvider
{
public:
    virtual ~ITouchControlProvider() = default;

    // In every frame with touches, oldest first. A complete one is seen once.
    virtual void Control(std::span<TouchStory> touches) = 0;
    // The last touch has ended.
    virtual void OnReleaseControl() = 0;
    // False ends the control routine.
    virtual bool IsAliveControls() const = 0;
    // False pauses it.
    virtual bool IsControl() const = 0;
    virtual void ScrollControl(float scroll) = 0;
};

// Turns the fingers of a phone, or else the mouse, into touch stories. A press that begins over the UI is ignored for
// its whole life.
class TouchControl : public Object
{
public:
    explicit TouchControl(Ref<Camera> controlCamera);

    // It works while the provider is in control and time runs, and only from 0.2 s after that became so.
    Coroutine ControlRoutine(Ref<ITouchControlProvider> provider);

    int TouchCount() const { return static_cast<int>(touches.size()); }
    static bool IsOverUI(int pointerId);
    Vector2 ScreenToWorldPosition(Vector2 screen) const;

    // The raw state of the first finger on a phone, of the mouse elsewhere.
    bool isBegan() const;
    bool isEnded() const;
    bool isPress() const;
    bool isMulitouch() const;
    Vector2 getPoint() const;
    Vector2 getWorldPoint() const { return ScreenToWorldPosition(getPoint()); }
    // For the mouse: since the last call, or since the press.
    Vector2 getDeltaPoint();

    Ref<Camera> controlCamera;

    Event<const TouchStory&> onTouchBegin;
    // In every frame of a touch, its first and last included.
    Event<const TouchStory&> onTouch;
    Event<const TouchStory&> onTouchEnd;
    Event<> onNonTouch;

private:
    bool IsAvailable(const Ref<ITouchControlProvider>& provider) const;
    void Step(ITouchControlProvider& provider);
    void NoteLostTouches();
    void TouchControls();
    void DesktopControls();
    void Follow(const Touch& touch, int pointerId);
    void End(TouchStory& story, bool cancelled);
    TouchStory* FindOpen(int fingerId);

    std::vector<TouchStory> touches;
    // Of the raw state. The stories ask at every step.
    bool isMobilePlatform;
    Vector2 lastMousePosition;
};

}
