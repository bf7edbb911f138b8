/*
 * Keeps two tallies of the same kind, one from the moment it joins the space and one that starts
 * afresh with each level, and sends them to analytics. The handlers of the session's events raise
 * the counters in both at once. Score and coins are not counted but taken as the difference
 * between now and the tally's start. The stage tally goes out when a level is completed, and the
 * total with the counts of use at game over.
 */
#include "game/level/session/LevelStatistic.h"

#include "game/field/bubbles/Bubble.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/meta/powerups/PowerUp.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/utilities/math/Saturating.h"
#include "services/analytics/Analytic.h"

namespace Hexpop
{

namespace
{

void Send(const std::string& name, std::vector<Segment> segments,
          const std::vector<std::pair<std::string, int>>& figures)
{
    for (const auto& [ID, value] : figures)
        segments.push_back(Segment::New(ID, value));
    Analytic::Event(name, segments);
}

}

void LevelStatistic::Use(const BubbleLevelContent& content)
{
    ++usageCounter[content.ID];
}

int LevelStatistic::GetCountOfUsage(const std::string& ID) const
{
    return ID.empty() ? 0 : Get(usageCounter, ID);
}

int LevelStatistic::GetCountOfUsage(const BubbleLevelContent* content) const
{
    return content ? GetCountOfUsage(content->ID) : 0;
}

void LevelStatistic::OnAddToSpace(Space& space)
{
    GameEntity::OnAddToSpace(space);
    LevelEvents& events = LevelEvents::Of(context);
    events.onLevelStart.Add(this, &LevelStatistic::OnLevelStart);
    events.onBuildNextLevel.Add(this, &LevelStatistic::OnCompleteLevel);
    events.onGameOver.Add(this, &LevelStatistic::OnGameOver);
    events.onBubbleFell.Add(this, [this](const Bubble& bubble) { Add(&Tally::fellCounter, bubble.IsShot() ? 0 : 1); });
    events.onBubbleHit.Add(this, [this](const Bubble& bubble) { Add(&Tally::hitCounter, bubble.IsShot() ? 0 : 1); });
    events.onShoot.Add(this, [this](const Bubble&) { Add(&Tally::shootCounter, 1); });
    events.onUsePowerUp.Add(this, &LevelStatistic::Use);
    // The starting score comes from the LevelRule, which must therefore be in the context before
    // this entity is added.
    total = NewTally();
}

LevelStatistic::Tally LevelStatistic::NewTally() const
{
    return {.initialScore = context->Get<LevelRule>()->GetScore(), .initialCoins = UserProfile::Current().Coins()};
}

void LevelStatistic::Add(int Tally::* counter, int count)
{
    // The pointer to member picks the same counter in both tallies, so they cannot drift apart
    // within a stage.
    total.*counter += count;
    stage.*counter += count;
}

LevelStatistic::Figures LevelStatistic::FiguresOf(const Tally& tally) const
{
    // A fresh tally serves as a reading of the present values. A stage begun at score 1200 and now
    // at 1500 reports 300. Coins come out negative if more were spent than earned.
    const Tally now = NewTally();
    return {{"Score", now.initialScore - tally.initialScore},
            {"Coins", now.initialCoins - tally.initialCoins},
            {"Fell", tally.fellCounter},
            {"Hit", tally.hitCounter},
            {"Shoots", tally.shootCounter}};
}

const LevelStatistic::Figures& LevelStatistic::GetProgressSegments()
{
    // Filled by the first report and reused by the later ones, so upgrades bought in between do
    // not show. The Progress entry keeps the list from being empty even without upgrades.
    if (!progressSegments.empty())
        return progressSegments;

    int progress = 0;
    for (const auto& [key, stored] : UserProfile::Current().GetUpgradesData())
    {
        const int level = Upgrades::Bounded(key, stored);
        progressSegments.emplace_back("Upgrade (" + key + ")", level);
        // Levels 2 and 3 make a progress of 5.
        progress = SaturatingAdd(progress, level);
    }
    progressSegments.emplace_back("Progress", progress);
    return progressSegments;
}

void LevelStatistic::OnLevelStart()
{
    stage = NewTally();
    // Without a pattern in the context the names of the previous one stay.
    if (const auto pattern = context->GetArgument<EndlessLevelPattern>())
    {
        patternID = pattern->levelID;
        patternName = pattern->name.empty() ? "Untitled" : pattern->name;
        patternBiome = pattern->biome;
    }
}

void LevelStatistic::OnCompleteLevel()
{
    Send("Level Complete",
         {Segment::New("Pattern", patternID), Segment::New("Name", patternName), Segment::New("Biome", patternBiome)},
         ForEachCollection(FiguresOf(stage), GetProgressSegments()));
}

void LevelStatistic::OnGameOver()
{
    Figures uses;
    for (const auto& [ID, count] : usageCounter)
        uses.emplace_back("Used (" + ID + ")", count);
    Send("Session Complete", {Segment::New("Levels", context->Get<LevelRoad>()->level)},
         ForEachCollection(FiguresOf(total), uses, GetProgressSegments()));
}

}
