/*
 * Turns upgrade levels into game values by way of fixed tables. A lookup first resolves its level:
 * a negative one becomes the player's, read from the profile and bounded by the store item's
 * `count`, while any other is taken as given. LevelToCost uses neither the profile nor the store
 * and clamps its level instead.
 */
#include "game/meta/upgrades/Upgrades.h"

#include "game/meta/profile/UserProfile.h"
#include "game/meta/upgrades/Upgrade.h"
#include "kit/serialization/Storage.h"

#include <algorithm>
#include <array>

namespace Hexpop::Upgrades
{

namespace
{

int Resolve(const char* upgradeID, int level)
{
    return level < 0 ? PlayerLevel(upgradeID) : level;
}

// `values` begins at level 0.
template <class T>
T Look(const char* upgradeID, int level, std::initializer_list<T> values, T beyond)
{
    // A level past the table gives `beyond`. InitialCharge has six values, so level 5 gives 60 and
    // level 6 gives 1.
    const int index = Resolve(upgradeID, level);
    return index < std::ssize(values) ? values.begin()[index] : beyond;
}

}

int Bounded(std::string_view upgradeID, int level)
{
    for (const auto& item : StoreItem::storage().items())
    {
        // The store holds other items too, hence the cast. With a `count` of 5, a saved 9 becomes
        // 5 and -3 becomes 0. A negative `count` is raised to 0, because std::clamp needs its
        // lower bound not to exceed the upper one.
        if (const auto* upgrade = dynamic_cast<const Upgrade*>(item.get()); upgrade && upgrade->ID == upgradeID)
            return std::clamp(level, 0, std::max(upgrade->count, 0));
    }
    return 0;
}

int PlayerLevel(const std::string& upgradeID)
{
    return Bounded(upgradeID, UserProfile::Current().GetUpgradeLevel(upgradeID));
}

int InitialCharge(int level)
{
    return Look("InitialCharge", level, {20, 25, 30, 40, 50, 60}, 1);
}

int BubblesPerLevel(int level)
{
    return Look("BubblesPerLevel", level, {0, 2, 4, 5, 6, 7}, 0);
}

int Reflections(int level)
{
    return Look("Reflections", level, {1, 2, 3, 3}, 0);
}

bool ReflectionFromBubble(int level)
{
    // True from level 3, the step at which the number of reflections stays at 3.
    return Resolve("Reflections", level) > 2;
}

float ExtraBubblesChance(int level)
{
    return Look("ExtraBubbles", level, {0.1f, 0.3f, 0.4f, 0.5f, 0.5f, 0.5f}, 0.f);
}

int ExtraBubblesCount(int level)
{
    return Look("ExtraBubbles", level, {5, 7, 9, 12, 15, 20}, 1);
}

float SuperBubbleChance(int level)
{
    return Look("Super", level, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f}, 0.f);
}

int SuperBubbleCount(int level)
{
    return Look("Super", level, {1, 2, 3, 4, 6, 8}, 1);
}

float BoosterChance(int level)
{
    return Look("Booster", level, {0.1f, 0.2f, 0.3f, 0.4f, 0.4f, 0.4f}, 0.f);
}

int BoosterCount(int level)
{
    return Look("Booster", level, {3, 5, 7, 9, 11, 15}, 1);
}

float TaskChance(int level)
{
    return Look("Task", level, {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, 0.f);
}

float LifeChance(int level)
{
    return Look("Life", level, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.f}, 0.f);
}

int LifeExtraBubblesCount(int level)
{
    return Look("Life", level, {10, 13, 16, 20, 25, 30}, 0);
}

int LevelToCost(int level)
{
    static constexpr std::array costs{500, 1000, 2000, 4000, 15000, 30000, 50000, 90000, 99999};
    // Level 1 takes the first price, 500, and so does anything lower. Level 9 and above cost
    // 99999.
    return costs[std::clamp<int>(level, 1, costs.size()) - 1];
}

}
