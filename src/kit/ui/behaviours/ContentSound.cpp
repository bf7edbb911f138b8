/*
 * Turns an object's local sound names into effects, holding back those that follow too closely.
 * The start times are shared by all objects and kept by the mapped name, so two buttons with the
 * same sound limit each other.
 */
#include "kit/ui/behaviours/ContentSound.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "kit/serialization/AudioSettings.h"
#include "kit/serialization/GameSettings.h"
#include "kit/ui/audio/AudioAssistant.h"

namespace Zerith
{

namespace
{

struct Limiter
{
    NameMap<float> lastStart;
};

}

void ContentSound::Play(std::string_view soundName) const
{
    const auto mapped = clips.find(soundName);
    if (mapped == clips.end() || mapped->second.empty())
        return;
    if (GetAccessFor(mapped->second) && GameSettings::Load().GetModule<AudioSettings>()->soundsEnabled())
        AudioAssistant::Shot(mapped->second);
}

void ContentSound::PlayWithParameters(const std::string& soundName, const std::vector<Parameter>&) const
{
    AudioAssistant::Shot(soundName);
}

bool ContentSound::GetAccessFor(const std::string& soundName)
{
    float& lastStart = ProcessWide<Limiter>().lastStart[soundName];
    // After a start at 2.00 s, requests before 2.03 s are refused. A refusal leaves the stored
    // time alone, so a steady stream of requests still sounds at intervals.
    if (Time::time() < lastStart + limiterDelay)
        return false;
    lastStart = Time::time();
    return true;
}

void ContentSound::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("clips", clips);
}

bool ContentSound::Perform(std::string_view action, const std::string& argument)
{
    if (action != "PlaySound")
        return BaseBehaviour::Perform(action, argument);
    Play(argument);
    return true;
}

}
