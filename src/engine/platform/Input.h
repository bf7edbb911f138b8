#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace Vantra
{

enum class Key
{
    // The back key.
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Alt,
    Minus,
    Equals,
    Count
};

enum class MouseButton
{
    Left,
    Right,
    Middle,
    Count
};

// A finger in this frame. A quick tap both begins and ends in one frame; a cancelled touch has ended too.
struct Touch
{
    int id = 0;
    Vector2 position;
    Vector2 delta;
    bool began = false;
    bool ended = false;
    bool cancelled = false;
};

// The state of the input devices, constant within a frame. Positions are in Screen pixels.
namespace Input
{

// In the order in which they began. The mouse is not among them.
const std::vector<Touch>& touches();

Vector2 mousePosition();
// Positive away from the user.
float wheel();

// A press and a release within one frame give both edges, and nothing held.
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);

bool IsHeld(Key key);
// Never repeats.
bool WasPressed(Key key);
// As WasPressed, but repeats while the key is held: for editing text.
bool WasTyped(Key key);

// The UTF-8 text typed since the last frame.
const std::string& typedText();

// What the window reports, or a test in its place. It shows in the state above from the next Latch.
namespace Feed
{

void TouchDown(int id, Vector2 position);
void TouchMove(int id, Vector2 position);
void TouchUp(int id, Vector2 position);
void MouseMove(Vector2 position);
void MouseDown(MouseButton button);
void MouseUp(MouseButton button);
void Wheel(float amount);
// Repeats are told from the first press by the key being held already.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(const std::string& text);
// Cancels every touch and releases every button and key, as when the window loses focus.
void CancelAll();

}

// Begins a frame. The frame loop calls it.
void Latch();

}

}
