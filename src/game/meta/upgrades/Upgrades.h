#pragma once

// What each upgrade is worth at a level. Chances are fractions of one.
namespace Hexpop::Upgrades
{

// Any negative level stands for the one that the player has.
inline constexpr int playerLevel = -1;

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
