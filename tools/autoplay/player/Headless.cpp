/*
 * Brings the game up without a window, in two steps that must keep their order: PrepareHeadless
 * fixes clock, seed, folder and screen, and LaunchHeadless then boots with them and runs frames
 * until the launch is done.
 */
#include "autoplay/player/Headless.h"

#include "autoplay/driver/Driver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/tutorials/TutorialSettings.h"
#include "game/meta/upgrades/Upgrade.h"
#include "kit/runtime/launch/OnLaunch.h"
#include "kit/serialization/Storage.h"

namespace Hexpop
{

void PrepareHeadless(const GameOptions& options, std::uint64_t seed)
{
    if (options.dataFolder.empty())
        throw std::invalid_argument("A run without a window needs a data folder of its own");

    Clock::MakeVirtual();
    Random::Seed(seed);
    Folders::SetData(options.dataFolder);
    // Without a size in the options, the screen keeps the one it has.
    if (options.size)
        Screen::SetResolution(options.size->width, options.size->height);
}

bool LaunchHeadless(const BootOptions& options, const std::function<void()>& setUpProfile)
{
    // The folder is the one that PrepareHeadless, or a test, has set.
    OpenDataFolder({}, options.services);
    Boot(options);
    if (setUpProfile)
        setUpProfile();
    // Gives up after the default 15 s of game time, which is 900 frames.
    return Driver::RunUntil(OnLaunch::IsDone);
}

void SkipTutorials()
{
    TutorialSettings::Current().SetHints(false);
    TutorialSettings::Current().SawTutorial("GamePlay");
}

void GrantEveryUpgrade()
{
    // An upgrade's `count` serves as its highest level.
    for (const auto& upgrade : StoreItem::storage().Items<Upgrade>())
        UserProfile::Current().SetUpgradeLevel(upgrade->ID, upgrade->count);
}

}
