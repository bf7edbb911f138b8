#include "autoplay/player/Monkey.h"

#include "autoplay/driver/Driver.h"
#include "autoplay/player/Player.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <random>

namespace Hexpop
{

namespace
{

constexpr std::uint64_t framesBetweenChecks = 2500;

class Monkey
{
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), random(seed) {}

    void Act()
    {
        const struct
        {
            double weight;
            void (Monkey::*act)();
        } habits[] = {{24, &Monkey::TapAnywhere}, {18, &Monkey::TapControl}, {10, &Monkey::Drag},
                      {4, &Monkey::Pinch},        {6, &Monkey::PressBack},   {2, &Monkey::Resize},
                      {3, &Monkey::LookAway},     {18, &Monkey::Idle},       {15, &Monkey::PlayProperly}};

        std::vector<double> weights;
        for (const auto& habit : habits)
            weights.push_back(habit.weight);
        (this->*habits[std::discrete_distribution(weights.begin(), weights.end())(random)].act)();
    }

private:
    int Between(int min, int max) { return std::uniform_int_distribution(min, max)(random); }

    Vector2 AnyPixel()
    {
        return {static_cast<float>(Between(0, Screen::width() - 1)),
                static_cast<float>(Between(0, Screen::height() - 1))};
    }

    void TapAnywhere() { Driver::Tap(AnyPixel()); }

    void TapControl()
    {
        if (const auto controls = Driver::ReachableControls(); !controls.empty())
            std::ignore = Driver::Tap(controls[random() % controls.size()]);
    }

    void Drag()
    {
        const Vector2 from = AnyPixel();
        const Vector2 to = AnyPixel();
        Driver::Drag(from, to, Between(1, 20));
    }

    void Pinch()
    {
        constexpr int secondFinger = 1;
        const auto controls = Driver::ReachableControls();
        const Vector2 held = controls.empty() ? AnyPixel() : *Driver::Reach(controls[random() % controls.size()]);
        Input::Feed::TouchDown(secondFinger, held);
        Drag();
        Input::Feed::TouchUp(secondFinger, held);
    }

    void PressBack() { Driver::PressBack(); }

    void Resize()
    {
        const int width = Between(200, 2000);
        Screen::SetResolution(width, Between(300, 2400));
        Driver::RunFrames();
    }

    // With a finger still down, as when a call comes in.
    void LookAway()
    {
        Driver::TouchDown(AnyPixel());
        Input::Feed::CancelAll();
        Application::SetFocused(false);
        Idle();
        Application::SetFocused(true);
    }

    void Idle() { Driver::RunFrames(Between(1, 50)); }

    void PlayProperly() { player.TakeTurn(); }

    Player& player;
    std::mt19937_64 random;
};

}

bool RunMonkey(Player& player, std::uint64_t seed, std::uint64_t frames)
{
    Monkey monkey(player, seed);
    const std::uint64_t end = Time::frameCount() + frames;
    while (Time::frameCount() < end)
    {
        const std::uint64_t check = std::min(Time::frameCount() + framesBetweenChecks, end);
        while (Time::frameCount() < check)
            monkey.Act();
        if (!player.FindWayOut())
            return false;
    }
    return true;
}

}
