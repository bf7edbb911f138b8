/*
 * Advances the game frame by frame and feeds it a player's input. Waiting of every kind ends up in
 * RunFrames, which steps the engine by a fixed 1/60 s and then tells the afterFrame listeners, so
 * time is counted in frames, not on a real clock. Input is fed first, and a frame run after it
 * lets the game react. Taps on elements ask Reach for a pixel where a raycast meets the element,
 * so a covered control is not pressed.
 */
#include "autoplay/driver/Driver.h"

#include "engine/Engine.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"

#include <algorithm>

namespace Zerith::Driver
{

namespace
{

// Down, move and up must share this number to form one touch. The monkey's extra fingers use 1 and
// 2.
constexpr int finger = 0;

struct Watchers
{
    Event<> afterFrame;
};

}

Event<>& afterFrame()
{
    return ProcessWide<Watchers>().afterFrame;
}

void RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Engine::Step(frameSeconds);
        afterFrame().Invoke();
    }
}

void RunSeconds(float seconds)
{
    // Rounded to whole frames: 0.5 s makes 30, and less than half a frame makes none.
    RunFrames(RoundToInt(seconds / frameSeconds));
}

bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds)
{
    // The condition is tested before the first frame and once more after the last. The default 15
    // s allow 900 frames and so up to 901 tests; a timeout of 0 tests once and runs nothing.
    for (int left = RoundToInt(timeoutSeconds / frameSeconds); !condition(); --left)
    {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Settle()
{
    // A dialog pauses for a frame or two between hiding one page and showing the next.
    constexpr int quietFrames = 5;
    int quiet = 0;
    // The condition counts as it tests, which works because RunUntil calls it once per frame. It
    // takes six quiet tests in a row, and one moving panel starts the count again. On a timeout
    // Settle simply returns.
    std::ignore = RunUntil([&] {
        quiet = UIPanel::uiAnimation() > 0 ? 0 : quiet + 1;
        return quiet > quietFrames;
    });
}

std::string CurrentPage()
{
    const auto manager = UIManager::Instance();
    const UIManager::Page* page = manager ? manager->GetCurrentPage() : nullptr;
    return page ? page->name : "";
}

bool WaitForPage(std::string_view name, float timeoutSeconds)
{
    return RunUntil([name] { return CurrentPage() == name && UIPanel::uiAnimation() == 0; }, timeoutSeconds);
}

void PointerDown(Vector2 pixel)
{
    if (Application::platform() != Platform::Desktop)
        return Input::Feed::TouchDown(finger, pixel);
    // The button events carry no position, so the mouse has to be moved there first.
    Input::Feed::MouseMove(pixel);
    Input::Feed::MouseDown(MouseButton::Left);
}

void PointerMove(Vector2 pixel)
{
    if (Application::platform() != Platform::Desktop)
        return Input::Feed::TouchMove(finger, pixel);
    Input::Feed::MouseMove(pixel);
}

void PointerUp(Vector2 pixel)
{
    if (Application::platform() != Platform::Desktop)
        return Input::Feed::TouchUp(finger, pixel);
    Input::Feed::MouseMove(pixel);
    Input::Feed::MouseUp(MouseButton::Left);
}

void TouchDown(Vector2 pixel)
{
    PointerDown(pixel);
    RunFrames();
}

void TouchMove(Vector2 pixel)
{
    PointerMove(pixel);
    RunFrames();
}

void TouchUp(Vector2 pixel)
{
    PointerUp(pixel);
    RunFrames();
}

void PressBack()
{
    Input::Feed::KeyDown(Key::Escape);
    Input::Feed::KeyUp(Key::Escape);
    RunFrames();
}

void Type(const std::string& text)
{
    Input::Feed::Text(text);
    RunFrames();
}

// Takes three frames, so the game sees the press, a move on the spot and the release separately.
void Tap(Vector2 pixel)
{
    TouchDown(pixel);
    TouchMove(pixel);
    TouchUp(pixel);
}

void Drag(Vector2 from, Vector2 to, int frames)
{
    TouchDown(from);
    // Starts at 1 so that the last move lands exactly on `to`. With 8 frames the finger goes 1/8
    // of the way, then 2/8, up to 8/8, and the whole drag takes 10 frames.
    for (int frame = 1; frame <= frames; ++frame)
        TouchMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    TouchUp(to);
}

std::optional<Vector2> Reach(const Ref<SceneObject>& element)
{
    const RectTransform* rect = element && element->activeInHierarchy() ? RectTransform::Of(*element) : nullptr;
    if (!rect)
        return std::nullopt;

    // The centre first. A backdrop is covered there by its window, so a few points near the edges follow.
    constexpr Vector2 shares[] = {{0.5f, 0.5f}, {0.5f, 0.03f}, {0.5f, 0.97f}, {0.97f, 0.5f}, {0.03f, 0.5f}};
    for (const Vector2 share : shares)
    {
        // For a rect from (-100, -50) with size (200, 100), the share (0.5, 0.03) gives the local
        // point (0, -47).
        const Vector2 local = rect->rect().min() + rect->size() * share;
        const Vector2 pixel = Canvas::LocalToScreen(*element).TransformPoint(local);
        const auto hit = Rect::FromCorners({}, Screen::size()).Contains(pixel) ? Canvas::Raycast(pixel) : nullptr;
        // The hit may lie inside the element, like a label on a button, or around it, like the
        // button behind a label. FindText needs the second case. A hit elsewhere means that the
        // point is covered.
        if (hit && (hit->IsWithin(*element) || element->IsWithin(*hit)))
            return pixel;
    }
    return std::nullopt;
}

bool Tap(const Ref<SceneObject>& element)
{
    const auto pixel = Reach(element);
    if (pixel)
        Tap(*pixel);
    return pixel.has_value();
}

bool TapButton(std::string_view id)
{
    // Stops at the first button that could be tapped, so one is pressed even when several share
    // the ID.
    return std::ranges::any_of(Behaviour::GetAllByID<ButtonBinder>(id),
                               [](const auto& binder) { return Tap(&binder->object()); });
}

std::vector<Ref<SceneObject>> ReachableControls()
{
    std::vector<Ref<SceneObject>> controls;
    for (const auto& control : Scene::FindAll<Selectable>())
    {
        if (control->IsInteractable() && Reach(&control->object()))
            controls.emplace_back(&control->object());
    }
    return controls;
}

std::vector<std::string> VisibleTexts(const Ref<SceneObject>& root)
{
    std::vector<std::string> texts;
    for (const auto& label : root ? root->GetAllInChildren<Label>() : Scene::FindAll<Label>())
    {
        if (!label->text().empty())
            texts.push_back(label->text());
    }
    return texts;
}

Ref<SceneObject> FindText(std::string_view text)
{
    for (const auto& label : Scene::FindAll<Text>())
    {
        if (label->text() == text && Reach(&label->object()))
            return &label->object();
    }
    return nullptr;
}

void SaveScreenshot(const std::filesystem::path& path)
{
    Rendering::Screenshot().SavePng(path);
}

}
