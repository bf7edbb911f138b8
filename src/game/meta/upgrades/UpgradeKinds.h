/*
 * Gives each kind of upgrade its own class, which overrides only GetStatsInfoByLevel. Buying,
 * pricing and saving stay in Upgrade, whose info page calls the override once for each level from
 * 0 to `count`.
 */
#pragma once

#include "game/meta/upgrades/Upgrade.h"

// The kinds differ only in the numbers that their descriptions show.
namespace Hexpop
{

// The override is private here, so callers reach it through Upgrade, where it is public.
class InitialChargeUpgrade : public Upgrade
{
    std::string GetStatsInfoByLevel(int level) const override;
};

class BubblesPerLevelUpgrade : public Upgrade
{
    std::string GetStatsInfoByLevel(int level) const override;
};

class ReflectionsUpgrade : public Upgrade
{
    std::string GetStatsInfoByLevel(int level) const override;
};

class ExtraBubblesUpgrade : public Upgrade
{
    std::string GetStatsInfoByLevel(int level) const override;
};

class SuperBubbleUpgrade : public Upgrade
{
    std::string GetStatsInfoByLevel(int level) const override;
};

class BoosterUpgrade : public Upgrade
{
    std::string GetStatsInfoByLevel(int level) const override;
};

class TaskUpgrade : public Upgrade
{
    std::string GetStatsInfoByLevel(int level) const override;
};

class LifeUpgrade : public Upgrade
{
    std::string GetStatsInfoByLevel(int level) const override;
};

}
