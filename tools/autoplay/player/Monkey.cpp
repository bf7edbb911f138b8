#include "autoplay/player/Monkey.h"

#include "autoplay/driver/Driver.h"
#include "autoplay/player/Player.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "services/shell/GameQuitBtn.h"

namespace Hexpop
{

namespace
{

constexpr std::uint64_t framesOfAMood = 700;
constexpr std::uint64_t framesBetweenChecks = 4 * framesOfAMood;
constexpr int secondFinger = 1;
constexpr int thirdFinger = 2;

bool Quits(const Ref<SceneObject>& object)
{
    return object && object->GetInParent<GameQuitBtn>();
}

}

bool Monkey::Run(std::uint64_t frames)
{
    Driver::afterFrame().Add(this, &Monkey::Interrupt);
    const std::uint64_t end = Time::frameCount() + frames;
    while (Time::frameCount() < end && !Application::IsQuitRequested())
    {
        const std::uint64_t check = std::min(Time::frameCount() + framesBetweenChecks, end);
        while (Time::frameCount() < check && !Application::IsQuitRequested())
            ActUntil(std::min(Time::frameCount() + framesOfAMood, check));

        interruptionChance = 0;
        Application::SetFocused(true);
        if (!player.FindWayOut())
            return false;
    }
    return true;
}

// In one mood: with some habits dropped and others overdone. An even mix would lose every session at once, and leave
// every page before its controls have been tried.
void Monkey::ActUntil(std::uint64_t frame)
{
    static constexpr struct
    {
        double weight;
        void (Monkey::*act)();
    } habits[] = {{8, &Monkey::TapAnywhere},
                  {25, &Monkey::TapControl},
                  {6, &Monkey::TapTwoControls},
                  {4, &Monkey::Drag},
                  {4, &Monkey::UseMouse},
                  {4, &Monkey::PressBack},
                  {3, &Monkey::DragWhileHolding},
                  {1, &Monkey::Resize},
                  {2, &Monkey::LookAway},
                  {2, &Monkey::Stall},
                  {15, &Monkey::Idle},
                  {10, &Monkey::PlayProperly},
                  {3, &Monkey::PlayRecklessly}};
    constexpr double zeals[] = {0.01, 1, 4};
    constexpr double interruptionChances[] = {0, 0.005, 0.05};

    std::vector<double> weights;
    for (const auto& habit : habits)
        weights.push_back(habit.weight * zeals[random() % std::size(zeals)]);
    std::discrete_distribution choose(weights.begin(), weights.end());
    interruptionChance = interruptionChances[random() % std::size(interruptionChances)];

    while (Time::frameCount() < frame && !Application::IsQuitRequested())
    {
        (this->*habits[choose(random)].act)();
        // A run without a window would otherwise never reach the code that draws.
        if (Between(0, 9) == 0)
            Rendering::BuildScreen(picture);
    }
}

// Between any two frames: in the middle of a tap, an aim or a change of page.
void Monkey::Interrupt()
{
    if (!std::bernoulli_distribution(interruptionChance)(random))
        return;

    switch (Between(0, 2))
    {
    case 0:
        Input::Feed::CancelAll();
        Application::SetFocused(false);
        Application::SetFocused(Between(0, 1) == 0);
        break;
    case 1:
        Input::Feed::KeyDown(Key::Escape);
        Input::Feed::KeyUp(Key::Escape);
        break;
    default:
        const Vector2 pixel = ControlPixel();
        Input::Feed::TouchDown(thirdFinger, pixel);
        Input::Feed::TouchUp(thirdFinger, pixel);
    }
}

int Monkey::Between(int min, int max)
{
    return std::uniform_int_distribution(min, max)(random);
}

Vector2 Monkey::AnyPixel()
{
    const Vector2 pixel{static_cast<float>(Between(0, Screen::width() - 1)),
                        static_cast<float>(Between(0, Screen::height() - 1))};
    return Quits(Canvas::Raycast(pixel)) ? AnyPixel() : pixel;
}

// The less a control has been tried, the likelier it is. That leads into the far corners of the menus.
Vector2 Monkey::ControlPixel()
{
    auto controls = Driver::ReachableControls();
    std::erase_if(controls, Quits);
    if (controls.empty())
        return AnyPixel();

    std::vector<double> weights;
    for (const auto& control : controls)
        weights.push_back(1. / (1 + _presses[control->Path()]));
    const auto& control = controls[std::discrete_distribution(weights.begin(), weights.end())(random)];
    ++_presses[control->Path()];
    return *Driver::Reach(control);
}

void Monkey::TapAnywhere()
{
    Driver::Tap(AnyPixel());
}

void Monkey::TapControl()
{
    Driver::Tap(ControlPixel());
}

// Both are released in the same frame, or the second when the first has already had its effect.
void Monkey::TapTwoControls()
{
    const Vector2 first = ControlPixel();
    const Vector2 second = ControlPixel();
    Input::Feed::TouchDown(secondFinger, first);
    Driver::TouchDown(second);
    Input::Feed::TouchUp(secondFinger, first);
    Driver::RunFrames(Between(0, 1) * Between(1, 30));
    Driver::TouchUp(second);
}

void Monkey::Drag()
{
    const Vector2 from = AnyPixel();
    const Vector2 to = AnyPixel();
    Driver::Drag(from, to, Between(1, 20));
}

void Monkey::DragWhileHolding()
{
    const Vector2 held = ControlPixel();
    Input::Feed::TouchDown(secondFinger, held);
    Drag();
    Input::Feed::TouchUp(secondFinger, held);
}

void Monkey::UseMouse()
{
    const auto button = Between(0, 3) == 0 ? MouseButton::Right : MouseButton::Left;
    Input::Feed::MouseMove(Between(0, 1) == 0 ? ControlPixel() : AnyPixel());
    Input::Feed::Wheel(static_cast<float>(Between(-3, 3)));
    Input::Feed::MouseDown(button);
    Driver::RunFrames(Between(0, 15));
    // A held button follows the mouse out of the window.
    if (Between(0, 2) == 0)
        Input::Feed::MouseMove(AnyPixel() * 3 - Screen::size());
    Input::Feed::MouseUp(button);
    Driver::RunFrames();
}

void Monkey::PressBack()
{
    Driver::PressBack();
}

void Monkey::Resize()
{
    const int width = Between(200, 2000);
    Screen::SetResolution(width, Between(300, 2400));
    Driver::RunFrames();
}

// With a finger still down, as when a call comes in.
void Monkey::LookAway()
{
    Driver::TouchDown(AnyPixel());
    Input::Feed::CancelAll();
    Application::SetFocused(false);
    Idle();
    Application::SetFocused(true);
}

// One very long frame, as on a busy machine.
void Monkey::Stall()
{
    Engine::Step(std::uniform_real_distribution(0.f, 2.f)(random));
    Driver::afterFrame().Invoke();
}

void Monkey::Idle()
{
    Driver::RunFrames(Between(1, 50));
}

void Monkey::PlayProperly()
{
    player.TakeTurn();
}

// Undisturbed until the session is lost. The other habits pause and restart too often ever to get that far.
void Monkey::PlayRecklessly()
{
    constexpr int mostShots = 30;
    const double chance = std::exchange(interruptionChance, 0);
    for (int shot = 0; shot < mostShots && Driver::CurrentPage() == "Field"; ++shot)
    {
        const Vector2 pixel = AnyPixel();
        Driver::Drag(pixel, pixel);
        Driver::RunSeconds(0.5f);
    }
    if (Driver::CurrentPage() == "GameOverReason")
        std::ignore = Driver::WaitForPage("GameOver", 4);
    interruptionChance = chance;
}

}
