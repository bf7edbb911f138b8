/*
 * Keeps the state that mission tasks share and turns it into texts, progress and stored data.
 * Start hands over to the subclass through OnStart, and completion goes through MarkAsComplete,
 * which asks for the settings to be written. The counter itself is not serialized.
 */
#include "game/meta/missions/MissionTask.h"

#include "game/meta/missions/Mission.h"
#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/localization/Localization.h"
#include "kit/utilities/text/Strings.h"

#include <utility>

namespace Hexpop
{

void MissionTask::Start(const Ref<LiveContext>& levelContext)
{
    // The flag and the context are set before OnStart, so an override can already use them.
    started = true;
    context = levelContext;
    OnStart();
}

void MissionTask::Stop()
{
    started = false;
    context = nullptr;
}

void MissionTask::MarkAsComplete()
{
    if (!std::exchange(complete, true))
        Save();
}

std::string MissionTask::GetLocalizationID() const
{
    // A count of 1 wins over longPlay. A count of 5 gives "_longPlay" with the flag and no suffix
    // without it.
    return TypeName(typeid(*this)) + (count == 1 ? "_once" : count > 1 && longPlay ? "_longPlay" : "");
}

std::string MissionTask::FormatDescription(const std::string& text) const
{
    return FormatReplace(text, "count", count);
}

std::string MissionTask::GetDescription() const
{
    return FormatDescription(Localization::Get(Mission::LocalizationIDtoKey(GetLocalizationID())));
}

std::optional<std::string> MissionTask::GetProgress() const
{
    return started ? std::optional(Percentage()) : std::nullopt;
}

void MissionTask::Serialize(Writer& writer) const
{
    if (started)
        writer.Write("complete", complete);
    writer.Write("count", count);
    writer.Write("longPlay", longPlay);
}

void MissionTask::Deserialize(const Reader& reader)
{
    reader.Read("complete", complete);
    // Keeps the goal at 1 or more, so that Percentage never works on an empty range.
    count = std::max(1, reader.Read<int>("count"));
    reader.Read("longPlay", longPlay);
}

void MissionTask::Save() const
{
    if (longPlay)
        GameSettings::Load().SetDirty();
}

void MissionTask::ShowNotification(MissionsNotification::Type type) const
{
    if (const auto banner = Behaviour::Find<MissionsNotification>())
        banner->Show(GetDescription(), type);
}

std::string MissionTask::Percentage() const
{
    // A counter of 1 towards a count of 3 shows as 33%.
    return FormatText("{0:F0}%", 100 * InverseLerp(0, static_cast<float>(count), static_cast<float>(counter)));
}

}
