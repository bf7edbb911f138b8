/*
 * Fills the stats text of each kind with the values that Upgrades gives for the level asked. The
 * level is passed on as it is, so a negative one shows the player's own. The words in each list
 * have to match the placeholders in that kind's localized stats text.
 */
#include "game/meta/upgrades/UpgradeKinds.h"

#include "game/meta/upgrades/Upgrades.h"
#include "kit/utilities/text/Strings.h"

namespace Hexpop
{

using namespace Upgrades;

namespace
{

std::string Percent(float chance)
{
    // Chances are fractions, so 0.5 becomes 50 before the sign is added.
    return ToText(chance * 100) + "%";
}

}

std::string InitialChargeUpgrade::GetStatsInfoByLevel(int level) const
{
    return FillStats({{"count", ToText(InitialCharge(level))}});
}

std::string BubblesPerLevelUpgrade::GetStatsInfoByLevel(int level) const
{
    return FillStats({{"count", ToText(BubblesPerLevel(level))}});
}

std::string ReflectionsUpgrade::GetStatsInfoByLevel(int level) const
{
    // Level 2 shows 0 and 3, level 3 shows 1 and 3: the last step adds bubbles, not another
    // reflection.
    return FillStats(
        {{"fromBubble", ReflectionFromBubble(level) ? "1" : "0"}, {"fromObstacle", ToText(Reflections(level))}});
}

std::string ExtraBubblesUpgrade::GetStatsInfoByLevel(int level) const
{
    return FillStats({{"chance", Percent(ExtraBubblesChance(level))}, {"count", ToText(ExtraBubblesCount(level))}});
}

std::string SuperBubbleUpgrade::GetStatsInfoByLevel(int level) const
{
    return FillStats({{"chance", Percent(SuperBubbleChance(level))}, {"count", ToText(SuperBubbleCount(level))}});
}

std::string BoosterUpgrade::GetStatsInfoByLevel(int level) const
{
    return FillStats({{"chance", Percent(BoosterChance(level))}, {"count", ToText(BoosterCount(level))}});
}

std::string TaskUpgrade::GetStatsInfoByLevel(int level) const
{
    return FillStats({{"chance", Percent(TaskChance(level))}});
}

std::string LifeUpgrade::GetStatsInfoByLevel(int level) const
{
    return FillStats({{"chance", Percent(LifeChance(level))}, {"count", ToText(LifeExtraBubblesCount(level))}});
}

}
