#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace Hexpop
{

// For a developer's own scene: Space pauses, and buttons can call the actions below by name. It can wipe the profile,
// so it belongs in no scene that ships.
class Test final : public Component
{
public:
    // Makes a request for a rating due.
    static void ShowRateUsPage(bool show);
    static void ShowPromo();
    static void GrowScoreMultiplier();
    static void ClearProfile();

    bool Perform(std::string_view action, const std::string& argument) override;

private:
    void Start() override;
    void Update() override;

    bool isPaused = false;
};

}
