/*
 * Holds the mission catalogue and finds the profile's place in it by order number.
 * GetCurrentMission gives an empty profile the first mission; GetActiveMission returns the
 * profile's mission or, once that is complete, a copy of the next. Progress is made on clones and
 * so stays out of the catalogue.
 */
#include "game/meta/missions/Mission.h"

#include "engine/core/ProcessWide.h"
#include "game/meta/missions/MissionTask.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/serialization/Storage.h"

namespace Hexpop
{

namespace
{

constexpr int firstOrder = 1;

struct MissionCatalogue
{
    Storage<Mission> storage{"Missions.zs", TextCatalog::StreamingAssets, /*encrypted*/ true};
};

std::shared_ptr<Mission> CopyOfMission(std::int64_t order)
{
    // The order must match exactly, so a gap in the numbers looks the same as the end of the
    // catalogue: both give null.
    const auto found =
        FirstOrDefault(Mission::storage().items(), [order](const auto& mission) { return mission->order == order; });
    return found ? Serializator::Clone(*found) : nullptr;
}

}

Storage<Mission>& Mission::storage()
{
    return ProcessWide<MissionCatalogue>().storage;
}

std::shared_ptr<Mission> Mission::GetCurrentMission()
{
    UserProfile& profile = UserProfile::Current();
    if (!profile.CurrentMission())
        profile.SetCurrentMission(CopyOfMission(firstOrder));
    return profile.CurrentMission();
}

std::shared_ptr<Mission> Mission::GetActiveMission()
{
    auto current = GetCurrentMission();
    if (current && !current->IsComplete())
        return current;
    // A completed mission 4 leads to 5. The order is widened to 64 bits before the addition, so
    // the largest int does not overflow.
    return CopyOfMission(current ? std::int64_t{current->order} + 1 : firstOrder);
}

std::vector<std::string> Mission::GetLocalizationKeys()
{
    std::vector<std::string> keys;
    for (const auto& mission : storage().items())
    {
        for (const auto& task : mission->tasks)
            keys.push_back(LocalizationIDtoKey(task->GetLocalizationID()));
    }
    return keys;
}

std::vector<std::shared_ptr<MissionTask>> Mission::ActiveTasks() const
{
    // IsComplete tests whether this list is empty, so a mission without tasks counts as complete.
    return Where(tasks, [](const auto& task) { return !task->IsComplete(); });
}

void Mission::Serialize(Writer& writer) const
{
    writer.Write("order", order);
    writer.Write("tasks", tasks);
}

void Mission::Deserialize(const Reader& reader)
{
    reader.Read("order", order);
    // Null entries are dropped here because ActiveTasks and GetLocalizationKeys call each task
    // without a test.
    tasks = NotNull(reader.ReadCollection<MissionTask>("tasks"));
}

}
