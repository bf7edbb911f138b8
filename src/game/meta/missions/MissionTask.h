#pragma once

#include "game/meta/missions/MissionsNotification.h"
#include "kit/serialization/ISerializable.h"

#include <optional>
#include <string>

namespace Hexpop
{

// A goal that is reached by counting.
struct IMissionTaskWithCount
{
    // The counter carries over from one session to the next, though not to the next run of the program.
    bool longPlay = false;
    int count = 1;
    int counter = 0;
};

// One goal of a mission. It outlives the sessions in which it is started, and once complete it stays so.
class MissionTask : public Object, public ISerializable, public IMissionTaskWithCount
{
public:
    // `levelContext` is the session's.
    void Start(const Ref<LiveContext>& levelContext);
    void Stop();

    bool IsStarted() const { return started; }
    bool IsComplete() const { return complete; }
    void MarkAsComplete();

    // Such as "ShootTask_once". Each ID needs a text in the language tables.
    virtual std::string GetLocalizationID() const;
    virtual std::string FormatDescription(const std::string& text) const;
    std::string GetDescription() const;

    // Such as "75%". Nothing when there is no progress to show.
    virtual std::optional<std::string> GetProgress() const;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

protected:
    virtual void OnStart() = 0;

    // Has the settings written, for a long-play task.
    void Save() const;
    void ShowNotification(MissionsNotification::Type type) const;
    std::string Percentage() const;

    Ref<LiveContext> context;

private:
    bool started = false;
    bool complete = false;
};

}
