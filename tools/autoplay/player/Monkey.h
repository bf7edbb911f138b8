#pragma once

#include <cstdint>

namespace Hexpop
{

class Player;

// Taps, drags, presses back, resizes and loses focus at random for that many frames. Now and then the player takes
// over, to get further into the game and to look for a way out. False when there was none.
[[nodiscard]] bool RunMonkey(Player& player, std::uint64_t seed, std::uint64_t frames);

}
