#include "game/meta/profile/UserProfile.h"

#include "game/meta/missions/Mission.h"
#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/math/Saturating.h"

#include <algorithm>

namespace Hexpop
{

UserProfile& UserProfile::Current()
{
    return *GameSettings::Load().GetModule<UserProfile>();
}

void UserProfile::AddCoins(int count)
{
    SetCoins(SaturatingAdd(coins, count));
}

void UserProfile::ResetRateUs()
{
    playCount = rateUsCount = 0;
    isRateUs = false;
}

void UserProfile::SetCurrentMission(std::shared_ptr<Mission> value)
{
    mission = std::move(value);
    SetDirty();
}

void UserProfile::SetUpgradeLevel(const std::string& key, int level)
{
    if (level == GetUpgradeLevel(key))
        return;
    upgrades[key] = std::max(level, 0);
    SetDirty();
}

void UserProfile::Serialize(Writer& writer) const
{
    writer.Write("bestScore", bestScore);
    writer.Write("coins", coins);
    writer.Write("upgrades", upgrades);
    writer.Write("mission", mission);
    writer.Write("playCount", playCount);
    writer.Write("rateUsCount", rateUsCount);
    writer.Write("isRateUs", isRateUs);
}

void UserProfile::Deserialize(const Reader& reader)
{
    reader.Read("bestScore", bestScore);
    reader.Read("coins", coins);
    upgrades = ToDictionary(reader.ReadDictionary<int>("upgrades"));
    reader.Read("mission", mission);
    reader.Read("playCount", playCount);
    reader.Read("rateUsCount", rateUsCount);
    reader.Read("isRateUs", isRateUs);

    // A save edited by hand may hold any number, and each of these is added to or counted up to. The upgrades stay as
    // they are, also those that the store no longer sells or sells fewer levels of: what reads a level bounds it.
    for (int* const count : {&bestScore, &coins, &playCount, &rateUsCount})
        *count = std::max(*count, 0);
}

}
