/*
 * Connects the services in both directions: they get the back ends of the chosen mode, and an
 * IGame through which they ask about the game and change its coins and rating state. The IGame
 * holds no state, so each answer comes from the profile, the menu, the tutorial or the current
 * session at the moment of the call.
 */
#include "app/ServiceWiring.h"

#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelSpace.h"
#include "game/meta/menu/Menu.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/tutorials/Tutorial.h"
#include "kit/ui/audio/AudioAssistant.h"
#include "services/IGame.h"
#include "services/backends/Offline.h"
#include "services/backends/sandbox/Sandbox.h"
#include "services/shell/Project.h"

namespace Hexpop
{

namespace
{

class GameForServices final : public IGame
{
    int PlayCount() const override { return UserProfile::Current().PlayCount(); }
    int StartCount() const override { return Menu::StartCount(); }

    // Nothing when there is no session, or when its context has no LevelRoad. A caller can thus
    // tell the lack of a level from a level numbered 0.
    std::optional<int> Level() const override
    {
        const auto session = LevelSpace::Current();
        const auto road = session ? session->context()->Get<LevelRoad>() : nullptr;
        return road ? std::optional(road->level) : std::nullopt;
    }

    bool IsTutorialPlaying() const override { return Tutorial::IsPlaying(); }
    bool CanPause() const override { return Menu::CanPause(); }
    bool IsProcessing() const override { return Menu::Processing(); }

    int Coins() const override { return UserProfile::Current().Coins(); }
    void AddCoins(int count) override { UserProfile::Current().AddCoins(count); }

    bool IsRateUs() const override { return UserProfile::Current().IsRateUs(); }
    void SetRateUs() override { UserProfile::Current().SetIsRateUs(true); }
    int RateUsCount() const override { return UserProfile::Current().RateUsCount(); }
    void SetRateUsCount(int count) override { UserProfile::Current().SetRateUsCount(count); }
    void OpenAppStorePage() override { Menu::OpenAppStorePage(); }
};

}

void ConnectServices(ServiceMode mode)
{
    // Only the sandbox brings integrations along; offline, the back ends are all that is
    // connected.
    if (mode == ServiceMode::Sandbox)
    {
        Services::Connect(Sandbox::Make());
        Sandbox::AddIntegrations();
    }
    else
        Services::Connect(Offline::Make());

    Services::Connect(std::make_shared<GameForServices>());
    // Passes a function and not the number, because this runs before the boot has loaded the
    // templates and the scene. Project is asked when AudioAssistant calls it.
    AudioAssistant::SetMusicCeiling([] { return Project::Instance()->music_volume_max; });
}

}
