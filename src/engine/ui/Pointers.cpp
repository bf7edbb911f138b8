/*
 * Turns the frame's mouse and touch input into handler calls. Dispatch raycasts all pointer
 * positions at once and records which hit an element before it runs a handler, so IsOverUI answers
 * from the frame's start. Each pointer then passes through Follow, which opens a Press under the
 * pointer's id, hands movement to Drag and closes the press with Release. FollowMouse handles
 * hover and the wheel and dresses the mouse up as a Touch, so that it shares this path. Presses
 * and the last hovered component outlast the frame in one process-wide State.
 */
#include "engine/ui/Pointers.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace Vantra
{

Vector2 PointerEvent::PositionIn(const SceneObject& element) const
{
    return Canvas::LocalToScreen(element).Inverse().TransformPoint(position);
}

Vector2 PointerEvent::DeltaIn(const SceneObject& element) const
{
    return Canvas::LocalToScreen(element).Inverse().TransformVector(delta);
}

namespace Pointers
{

namespace
{

// In canvas units. A press that strays less is still a click.
constexpr float dragThreshold = 10;

// A pointer that is down.
struct Press
{
    Vector2 start;
    Ref<Component> pressed;
    Ref<Component> dragged;
    bool dragging = false;
};

struct State
{
    std::vector<int> overUI;
    std::map<int, Press> presses;
    Ref<Component> hovered;
    Vector2 lastMousePosition;
    bool wasFocused = true;
};

// The first running one on the object or above it.
template <class Handler>
Ref<Component> HandlerOf(Ref<SceneObject> object)
{
    for (; object; object = object->parent())
    {
        for (const auto& component : object->components())
        {
            if (component->IsActiveAndEnabled() && As<Handler>(component.get()))
                return component;
        }
    }
    return nullptr;
}

// An earlier handler may have hidden or destroyed this one.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<Component>& component, void (Handler::*method)(Parameter), const Argument& argument)
{
    // A null component is skipped quietly, so callers pass on a lookup's result untested.
    if (component && component->IsActiveAndEnabled())
        Guarded([&] { (As<Handler>(*component.Get()).*method)(argument); });
}

void Drag(Press& press, const PointerEvent& pointer)
{
    if (!press.dragged || pointer.delta.IsExactly(Vector2::zero))
        return;
    if (!press.dragging)
    {
        // The distance is in pixels, so the threshold is scaled: at a scale factor of 2 the
        // pointer must be 20 pixels from where it went down.
        if (Distance(pointer.position, press.start) < dragThreshold * Canvas::ScaleFactor())
            return;
        // Stays set until the release, so coming back within the threshold does not stop the drag.
        // A press taken away below is nulled, which spares it a second OnPointerUp and a click in
        // Release. One on the dragged object itself is kept.
        press.dragging = true;
        // A button in a list lets go when the list starts to move.
        if (press.pressed && &press.pressed->object() != &press.dragged->object())
            Send(std::exchange(press.pressed, nullptr), &IPointerHandler::OnPointerUp, pointer);
        Send(press.dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    Send(press.dragged, &IDragHandler::OnDrag, pointer);
}

void Release(const Press& press, const PointerEvent& pointer, bool mayClick)
{
    Send(press.pressed, &IPointerHandler::OnPointerUp, pointer);
    // Looked up afresh: another finger's click in this frame may have covered the element.
    if (mayClick && press.pressed && HandlerOf<IPointerHandler>(Canvas::Raycast(pointer.position)) == press.pressed)
        Send(press.pressed, &IPointerHandler::OnPointerClick, pointer);
    if (press.dragging)
        Send(press.dragged, &IDragHandler::OnEndDrag, pointer);
}

void Follow(const Touch& touch, const Ref<SceneObject>& under)
{
    auto& presses = ProcessWide<State>().presses;
    const PointerEvent pointer{touch.id, touch.position, touch.delta};
    if (touch.began)
    {
        // The two lookups are separate and may stop at different objects: a button can be pressed
        // while the list around it is what would be dragged.
        const Press press{touch.position, HandlerOf<IPointerHandler>(under), HandlerOf<IDragHandler>(under)};
        presses[touch.id] = press;
        Send(press.pressed, &IPointerHandler::OnPointerDown, pointer);
    }

    // A pointer without an open press, such as a mouse that only hovers, ends here.
    const auto press = presses.find(touch.id);
    if (press == presses.end())
        return;
    Drag(press->second, pointer);
    if (touch.ended)
        Release(presses.extract(press).mapped(), pointer, !touch.cancelled);
}

void FollowMouse(const Ref<SceneObject>& under)
{
    State& state = ProcessWide<State>();
    const Vector2 position = Input::mousePosition();
    // The exchange stores the new position and yields the old one for the delta.
    Touch mouse{mouseId, position, position - std::exchange(state.lastMousePosition, position)};
    // Losing the focus releases the button, which is no click.
    mouse.cancelled = std::exchange(state.wasFocused, Application::isFocused()) && !Application::isFocused();

    const Ref<Component> hovered = HandlerOf<IPointerHandler>(under);
    if (hovered != state.hovered)
        Send(std::exchange(state.hovered, hovered), &IPointerHandler::OnHover, false);
    Send(hovered, &IPointerHandler::OnHover, true);
    if (Input::wheel() != 0)
        Send(HandlerOf<IDragHandler>(under), &IDragHandler::OnWheel, Input::wheel());

    // One frame can see a press end and the next one begin.
    mouse.ended = Input::WasReleased(MouseButton::Left);
    // `began` is still false, so this call can only move or end an earlier press.
    Follow(mouse, under);
    if (Input::WasPressed(MouseButton::Left))
    {
        mouse.began = true;
        // A click shorter than a frame is no longer held and ends at once, giving down, up and
        // click in this one call. The position equals the press's start, so no drag begins.
        mouse.ended = !Input::IsHeld(MouseButton::Left);
        Follow(mouse, under);
    }
}

}

bool IsOverUI(int pointerId)
{
    return std::ranges::count(ProcessWide<State>().overUI, pointerId) > 0;
}

void Dispatch()
{
    // The mouse first, then the touches.
    std::vector<Vector2> positions{Input::mousePosition()};
    // Touch i belongs to entry i + 1 of `positions` and `under`, as entry 0 is the mouse.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches)
        positions.push_back(touch.position);
    const std::vector<Ref<SceneObject>> under = Canvas::Raycast(positions);

    auto& overUI = ProcessWide<State>().overUI;
    overUI.clear();
    for (std::size_t index = 0; index < under.size(); ++index)
    {
        if (under[index])
            overUI.push_back(index == 0 ? mouseId : touches[index - 1].id);
    }

    FollowMouse(under.front());
    for (std::size_t index = 0; index < touches.size(); ++index)
        Follow(touches[index], under[index + 1]);
}

}

}
