#pragma once

#include "engine/scene/NameMap.h"
#include "kit/runtime/content/BaseBehaviour.h"

namespace Zerith
{

// Maps the sound names that the code uses for an object ("Awake", "OnClick") to sounds of the AudioAssistant.
class ContentSound : public BaseBehaviour
{
public:
    struct Parameter
    {
        std::string name;
        float value = 0;
    };

    // The least time between two starts of one sound, whoever plays it.
    static constexpr float limiterDelay = 0.03f;

    NameMap<std::string> clips;

    // Nothing for a name that is not mapped, or while the player has switched sounds off.
    void Play(std::string_view soundName) const;
    // Takes the AudioAssistant's own name, and heeds neither the limiter nor the settings.
    void PlayWithParameters(const std::string& soundName, const std::vector<Parameter>& parameters) const;

    // Whether the limiter lets the sound start now. If so, that counts as a start.
    static bool GetAccessFor(const std::string& soundName);

    void Describe(Fields& fields) override;
    // "PlaySound", with the local name.
    bool Perform(std::string_view action, const std::string& argument) override;
};

}
