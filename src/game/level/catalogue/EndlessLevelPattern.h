#pragma once

#include "game/level/catalogue/Biome.h"
#include "game/level/catalogue/LevelPattern.h"
#include "kit/utilities/math/IntRange.h"

namespace Hexpop
{

// Bit flags. The numbers are stored in files.
enum class LevelMask
{
    // Played only when nothing else fits.
    Error = 1,
    Regular = 2,
    // Gets a button in the debug panel.
    Debug = 4,
    Tutorial = 8
};

constexpr LevelMask operator|(LevelMask a, LevelMask b)
{
    return static_cast<LevelMask>(static_cast<int>(a) | static_cast<int>(b));
}

// A level with the header that says where and when it is played.
class EndlessLevelPattern : public LevelPattern
{
public:
    // Every one of the flags.
    bool Has(LevelMask flags) const { return (mask | flags) == mask; }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;
    std::string ToString() const override;

    std::string worldName;
    std::string name;
    Biome biome = Biome::None;
    // Half of its stages are mirrored.
    bool allowToInvert = true;
    LevelMask mask = LevelMask::Regular;
    // The level numbers at which it may be chosen.
    IntRange levelRange{1, 1};
    // How many colours its random bubbles take.
    int colors = 6;

    // Carried along for an editor.
    std::string path;
    std::string condition;
};

}
