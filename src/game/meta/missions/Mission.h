#pragma once

#include "game/Game.h"
#include "kit/serialization/ISerializable.h"

#include <string>
#include <vector>

namespace Zerith
{
template <class S>
class Storage;
}

namespace Hexpop
{

class MissionTask;

// A numbered set of tasks. When all are complete, a later session goes on to the next number.
class Mission : public ISerializable
{
public:
    // The catalogue. Play never changes it: what is handed out below is a copy.
    static Storage<Mission>& storage();

    // The profile's mission. A profile without one is given the first, if there is one.
    static std::shared_ptr<Mission> GetCurrentMission();

    // The current mission while it is open, else the one after it, which the profile is not given. Null after the last.
    static std::shared_ptr<Mission> GetActiveMission();

    static std::string LocalizationIDtoKey(const std::string& id) { return "Missions/" + id; }
    static std::vector<std::string> GetLocalizationKeys();

    bool IsComplete() const { return ActiveTasks().empty(); }

    // Those that are not complete.
    std::vector<std::shared_ptr<MissionTask>> ActiveTasks() const;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    int order = 1;
    // In the order in which they are shown; none is null.
    std::vector<std::shared_ptr<MissionTask>> tasks;
};

}
