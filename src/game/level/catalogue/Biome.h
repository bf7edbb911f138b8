#pragma once

#include "engine/scene/Fields.h"
#include "game/Game.h"

namespace Hexpop
{

// The family of special bubbles that a level uses. A session keeps to one. The numbers are stored in files.
enum class Biome
{
    None,
    Glass,
    Ice,
    Lava,
    Prickly
};

inline EnumNames<Biome> NamesOf(Biome)
{
    using enum Biome;
    return {{"None", None}, {"Glass", Glass}, {"Ice", Ice}, {"Lava", Lava}, {"Prickly", Prickly}};
}

inline std::string ToString(Biome biome)
{
    return FieldCodec<Biome>::Print(biome);
}

}
