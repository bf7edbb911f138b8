/*
 * Translates SDL's window events into calls on Input::Feed. FeedInput picks the branch by event
 * type; buttons and keys are then looked up in two tables, and a code found in neither is dropped.
 * Mouse positions pass through MoveMouse and ToScreen, which lead from window units over shares of
 * the window to Screen's pixels.
 */
#include "engine/platform/WindowInput.h"

#include "engine/platform/Clipboard.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <optional>

namespace Vantra
{

namespace
{

// Several codes may lead to one Key: Android's back button acts as Escape, and left and right
// modifiers are not told apart.
constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

constexpr std::pair<int, MouseButton> buttons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

// From shares of the window's size, counted from its top left corner.
Vector2 ToScreen(Vector2 share)
{
    // SDL counts y from the top and Screen from the bottom, hence 1 - y. In an 800 by 600 window
    // whose area starts at (100, 0), the share (0.25, 0.25) becomes (200, 450) and then (100,
    // 450).
    return Vector2{share.x, 1 - share.y} * Screen::windowSize() - Screen::areaInWindow().min();
}

// The mouse is reported in window units, which under HiDPI are not pixels.
void MoveMouse(int x, int y, SDL_Window* window)
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The half aims at the middle of a window unit: x = 0 in a window 400 units and 800 pixels
    // wide gives pixel 1, the centre of the two it covers. The max avoids dividing by zero.
    Input::Feed::MouseMove(ToScreen({(x + 0.5f) / std::max(width, 1), (y + 0.5f) / std::max(height, 1)}));
}

void FeedButton(const SDL_MouseButtonEvent& event)
{
    for (const auto& [code, button] : buttons)
    {
        if (code == event.button)
            (event.state == SDL_PRESSED ? Input::Feed::MouseDown : Input::Feed::MouseUp)(button);
    }
}

void FeedKey(const SDL_KeyboardEvent& event)
{
    const bool pressed = event.state == SDL_PRESSED;
    // Pasting is fed as typed text, again for every repeat while the keys are held.
    if (pressed && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        Input::Feed::Text(Clipboard::text());
    for (const auto& [code, key] : keys)
    {
        if (code == event.keysym.sym)
            (pressed ? Input::Feed::KeyDown : Input::Feed::KeyUp)(key);
    }
}

}

void FeedInput(const SDL_Event& event, SDL_Window* window)
{
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        MoveMouse(event.motion.x, event.motion.y, window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes first, so that the button acts where the event happened even if no
        // motion came before it.
        MoveMouse(event.button.x, event.button.y, window);
        FeedButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        Input::Feed::Wheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        FeedKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::Feed::Text(event.text.text);
        break;
    }
}

}
