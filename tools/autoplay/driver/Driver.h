#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "kit/Kit.h"

#include <filesystem>
#include <functional>

// Drives the game as a player would: it lets frames pass, touches the screen and presses keys, and changes nothing
// directly. Positions are in screen pixels.
namespace Zerith::Driver
{

inline constexpr float frameSeconds = 1.f / 60.f;

// For those who watch the play.
Event<>& afterFrame();

void RunFrames(int count = 1);
void RunSeconds(float seconds);
// False when the time ran out first.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 15);
// Until no panel has moved for a few frames.
void Settle();

// Empty when the scene has no page manager.
std::string CurrentPage();
// Until the page is up and its panels are at rest.
[[nodiscard]] bool WaitForPage(std::string_view name, float timeoutSeconds = 15);

// The press of the platform: a finger on a phone, the left mouse button elsewhere, where fingers are not followed.
// These let no frame pass.
void PointerDown(Vector2 pixel);
void PointerMove(Vector2 pixel);
void PointerUp(Vector2 pixel);

// Each of these lets a frame pass.
void TouchDown(Vector2 pixel);
void TouchMove(Vector2 pixel);
void TouchUp(Vector2 pixel);
void PressBack();
void Type(const std::string& text);

void Tap(Vector2 pixel);
void Drag(Vector2 from, Vector2 to, int frames = 8);

// A point at which a finger reaches the element; nothing when it is hidden, covered or off the screen.
std::optional<Vector2> Reach(const Ref<SceneObject>& element);
// Both are false when nothing could be reached. The second takes any button with that ButtonBinder ID.
[[nodiscard]] bool Tap(const Ref<SceneObject>& element);
[[nodiscard]] bool TapButton(std::string_view id);

// The controls that a finger can press now, in the order of the scene.
std::vector<Ref<SceneObject>> ReachableControls();

// The texts of the labels that are active below `root`, or in the whole scene.
std::vector<std::string> VisibleTexts(const Ref<SceneObject>& root = nullptr);
// The first active label that shows exactly this text and that a finger reaches. Tap it to press its button.
Ref<SceneObject> FindText(std::string_view text);

void SaveScreenshot(const std::filesystem::path& path);

}
