#pragma once

#include "engine/core/Coroutine.h"
#include "game/level/catalogue/LevelWorld.h"
#include "kit/runtime/spaces/GameEntity.h"

namespace Hexpop
{

// A session's progress: it counts and announces the levels, and chooses the pattern of each stage.
class LevelRoad : public GameEntity
{
public:
    // The pref that orders a level for the next choice, and makes the next start go straight into play.
    static constexpr const char* testLevelKey = "TestLevel";
    // The ID of the level that the next choice takes, whatever its header says. The choice clears it.
    static std::string& order();

    void OnBegin() { RefreshStats(); }
    // Shows `level` in the HUD.
    void RefreshStats() const;
    // Announces the level as soon as the field is in view; unless `animationOnly`, it first advances to the next.
    Coroutine OnNextLevel(bool animationOnly);

    // A completely loaded copy of a pattern, which the session alone holds. None repeats while a fitting one is unused,
    // and the first that has a biome fixes the session's. One that cannot be loaded is logged and passed over. Null
    // when there is nothing to play.
    std::shared_ptr<EndlessLevelPattern> GetNextPattern();
    // Those that fit the mask, the level number and the biome.
    LevelPatterns QueryPatterns(const LevelPatterns& pool) const;
    // The levels of the session's world.
    const LevelPatterns& GetPatterns();

    int level = 1;
    LevelMask mask = LevelMask::Regular;
    Biome biome = Biome::None;
    std::string worldName = "Release";

private:
    static std::shared_ptr<EndlessLevelPattern> TakeOrdered();
    std::shared_ptr<EndlessLevelPattern> Draw();

    std::optional<LevelPatterns> allPatterns;
    // Not yet used in this session.
    LevelPatterns poolPatterns;
};

}
