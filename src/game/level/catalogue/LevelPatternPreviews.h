#pragma once

#include "game/level/catalogue/EndlessLevelPattern.h"

namespace Hexpop
{

// The catalogue file: the header of every level.
struct LevelPatternPreviews : ISerializable
{
    // Within LevelPattern::folder.
    static constexpr std::string_view fileName = "LevelsPreview.json";

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::vector<std::shared_ptr<EndlessLevelPattern>> levels;
};

}
