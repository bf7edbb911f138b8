/*
 * Gathers what the Feed functions report in one snapshot, next, while readers see another,
 * current. Latch copies next over current, then strips next down to what lasts: held switches,
 * fingers still down and the mouse position. Events fed after a Latch stay unseen until the
 * following one.
 */
#include "engine/platform/Input.h"

#include "engine/core/ProcessWide.h"

#include <algorithm>
#include <array>

namespace Vantra::Input
{

namespace
{

// A button or key. Down and Up look at held first, so a repeated Down sets typed again but not
// pressed, and an Up without a Down gives no release. Down then Up between two Latches leaves
// pressed, released and typed set, and held clear.
struct Switch
{
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool typed = false;

    void Down()
    {
        pressed |= !held;
        held = typed = true;
    }

    void Up()
    {
        released |= held;
        held = false;
    }

    void ClearEdges() { *this = {.held = held}; }
};

template <class Enum>
struct Switches : std::array<Switch, static_cast<std::size_t>(Enum::Count)>
{
    Switch& operator()(Enum which) { return this->at(static_cast<std::size_t>(which)); }
};

struct Snapshot
{
    std::vector<Touch> touches;
    Vector2 mousePosition;
    float wheel = 0;
    Switches<MouseButton> buttons;
    Switches<Key> keys;
    std::string text;
};

struct State
{
    Snapshot current;
    Snapshot next;
};

Snapshot& Current()
{
    return ProcessWide<State>().current;
}

Snapshot& Next()
{
    return ProcessWide<State>().next;
}

Touch* FingerDown(int id)
{
    auto& touches = Next().touches;
    // An ended touch is passed over, so an id that comes down again in the same frame becomes a
    // second touch.
    const auto found = std::ranges::find_if(touches, [id](const Touch& t) { return t.id == id && !t.ended; });
    return found == touches.end() ? nullptr : &*found;
}

}

const std::vector<Touch>& touches()
{
    return Current().touches;
}

Vector2 mousePosition()
{
    return Current().mousePosition;
}

float wheel()
{
    return Current().wheel;
}

bool IsHeld(MouseButton button)
{
    return Current().buttons(button).held;
}

bool WasPressed(MouseButton button)
{
    return Current().buttons(button).pressed;
}

bool WasReleased(MouseButton button)
{
    return Current().buttons(button).released;
}

bool IsHeld(Key key)
{
    return Current().keys(key).held;
}

bool WasPressed(Key key)
{
    return Current().keys(key).pressed;
}

bool WasTyped(Key key)
{
    return Current().keys(key).typed;
}

const std::string& typedText()
{
    return Current().text;
}

void Feed::TouchDown(int id, Vector2 position)
{
    if (FingerDown(id))
        TouchMove(id, position);
    else
        Next().touches.push_back({.id = id, .position = position, .began = true});
}

void Feed::TouchMove(int id, Vector2 position)
{
    if (Touch* touch = FingerDown(id))
    {
        // Moves within a frame add up: from x 10 to 14 and then 11, delta.x is 4 - 3 = 1.
        touch->delta += position - touch->position;
        touch->position = position;
    }
}

void Feed::TouchUp(int id, Vector2 position)
{
    // The last stretch must go into delta before the touch ends, since TouchMove does not find it
    // afterwards.
    TouchMove(id, position);
    if (Touch* touch = FingerDown(id))
        touch->ended = true;
}

void Feed::MouseMove(Vector2 position)
{
    Next().mousePosition = position;
}

void Feed::MouseDown(MouseButton button)
{
    Next().buttons(button).Down();
}

void Feed::MouseUp(MouseButton button)
{
    Next().buttons(button).Up();
}

void Feed::Wheel(float amount)
{
    Next().wheel += amount;
}

void Feed::KeyDown(Key key)
{
    Next().keys(key).Down();
}

void Feed::KeyUp(Key key)
{
    Next().keys(key).Up();
}

void Feed::Text(const std::string& text)
{
    Next().text += text;
}

void Feed::CancelAll()
{
    for (Touch& touch : Next().touches)
    {
        // Must come before ended is set: a finger that had already lifted in this frame does not
        // count as cancelled.
        touch.cancelled |= !touch.ended;
        touch.ended = true;
    }
    std::ranges::for_each(Next().buttons, &Switch::Up);
    std::ranges::for_each(Next().keys, &Switch::Up);
}

void Latch()
{
    Snapshot& next = Next();
    Current() = next;

    std::erase_if(next.touches, [](const Touch& touch) { return touch.ended; });
    // Fingers still down keep id and position; began and delta go back to their defaults.
    for (Touch& touch : next.touches)
        touch = {.id = touch.id, .position = touch.position};
    std::ranges::for_each(next.buttons, &Switch::ClearEdges);
    std::ranges::for_each(next.keys, &Switch::ClearEdges);
    next.wheel = 0;
    next.text.clear();
}

}
