#pragma once

#include "game/level/catalogue/EndlessLevelPattern.h"
#include "kit/runtime/content/LiveContext.h"

#include <functional>

namespace Hexpop
{
class Player;
}

// The stages that are measured. Each has a bubble in every slot, and hangs from three mounts in its top row.
namespace Hexpop::Bench
{

using Stage = std::shared_ptr<EndlessLevelPattern>;

inline constexpr int smallRows = 13;
inline constexpr int avalancheSize = 60;

// In patches of four colours.
Stage FullStage(int rows);
// A small one, in which `avalancheSize` bubbles hang from a chunk of as many that holds `avalancheSlot`.
Stage AvalancheStage();
inline constexpr hexa avalancheSlot{5, 6};

// Makes the stage the one that is built next.
void Order(const Stage& stage);
// Goes from the menu into a session on the stage, calls `measure` once that is in view, and returns to the menu.
void PlayOn(const Stage& stage, Player& player, const std::function<void(LiveContext&)>& measure);

// A figure from a scene that did not go as planned would be a lie.
void Require(bool condition, std::string_view expectation);

}
