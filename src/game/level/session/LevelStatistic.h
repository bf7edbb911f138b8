#pragma once

#include "game/level/catalogue/Biome.h"
#include "kit/runtime/spaces/GameEntity.h"
#include "kit/utilities/collections/Dictionary.h"

namespace Hexpop
{

class BubbleLevelContent;

// Counts what happens in a session, and reports each completed level and the session's end to analytics.
class LevelStatistic : public GameEntity
{
public:
    // A power-up or a task has been used.
    void Use(const BubbleLevelContent& content);
    int GetCountOfUsage(const std::string& ID) const;
    int GetCountOfUsage(const BubbleLevelContent* content) const;

protected:
    void OnAddToSpace(Space& space) override;

private:
    // Over the session, or over one stage. The shot itself counts as neither fallen nor hit.
    struct Tally
    {
        int initialScore = 0;
        int initialCoins = 0;
        int shootCounter = 0;
        int fellCounter = 0;
        int hitCounter = 0;
    };
    using Figures = std::vector<std::pair<std::string, int>>;

    Tally NewTally() const;
    void Add(int Tally::* counter, int count);
    Figures FiguresOf(const Tally& tally) const;
    const Figures& GetProgressSegments();

    void OnLevelStart();
    void OnCompleteLevel();
    void OnGameOver();

    Tally total;
    Tally stage;
    Dictionary<std::string, int> usageCounter;
    std::string patternID;
    std::string patternName;
    Biome patternBiome = Biome::None;
    Figures progressSegments;
};

}
