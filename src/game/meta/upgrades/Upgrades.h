#pragma once

#include <string>
#include <string_view>

// What each upgrade is worth at a level. Chances are fractions of one.
namespace Hexpop::Upgrades
{

// Any negative level stands for the one that the player has.
inline constexpr int playerLevel = -1;

// A level of that upgrade as it counts: within the levels that the store sells, from 0 to the top. A save may hold any
// number, and keeps it, so whatever uses a level that the profile holds takes it through here. An upgrade that the
// store does not sell counts as 0.
int Bounded(std::string_view upgradeID, int level);
// The player's level of that upgrade, bounded.
int PlayerLevel(const std::string& upgradeID);

// The bubbles in stock when a session starts, and those given for a completed level.
int InitialCharge(int level = playerLevel);
int BubblesPerLevel(int level = playerLevel);

// How often the aiming line is reflected, and whether by bubbles too.
int Reflections(int level = playerLevel);
bool ReflectionFromBubble(int level = playerLevel);

// How likely a stage is to get each power-up, and how much that gives.
float ExtraBubblesChance(int level = playerLevel);
int ExtraBubblesCount(int level = playerLevel);
float SuperBubbleChance(int level = playerLevel);
int SuperBubbleCount(int level = playerLevel);
float BoosterChance(int level = playerLevel);
int BoosterCount(int level = playerLevel);
float TaskChance(int level = playerLevel);
float LifeChance(int level = playerLevel);
int LifeExtraBubblesCount(int level = playerLevel);

// The coins that it takes to reach `level` from the one below.
int LevelToCost(int level);

}
