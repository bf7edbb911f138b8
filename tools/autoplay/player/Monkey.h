#pragma once

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

#include <map>
#include <random>

namespace Hexpop
{

class Player;

// Taps, clicks, drags, presses back, resizes and loses focus at random. Now and then the player takes over, to get
// further into the game and to look for a way out.
class Monkey : public Object
{
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), random(seed) {}

    // False when the game got stuck. The monkey keeps off the Quit button; should the game quit all the same, the run
    // ends early, as the game would.
    [[nodiscard]] bool Run(std::uint64_t frames);

    // How often it has gone for each control, by the control's path.
    const std::map<std::string, int>& presses() const { return _presses; }

private:
    void ActUntil(std::uint64_t frame);
    void Interrupt();

    int Between(int min, int max);
    Vector2 AnyPixel();
    Vector2 ControlPixel();

    void TapAnywhere();
    void TapControl();
    void TapTwoControls();
    void Drag();
    void DragWhileHolding();
    void UseMouse();
    void PressBack();
    void Resize();
    void LookAway();
    void Stall();
    void Idle();
    void PlayProperly();
    void PlayRecklessly();

    Player& player;
    std::mt19937_64 random;
    std::map<std::string, int> _presses;
    DrawList picture;
    // In each frame. Zero while the player looks for the way out.
    double interruptionChance = 0;
};

}
