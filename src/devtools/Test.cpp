/*
 * Gives a developer shortcuts to states that are slow to reach by playing. The actions are static,
 * so the panel's button can call one without an instance, and Perform maps the names used by the
 * scene's buttons to them.
 */
#include "devtools/Test.h"

#include "devtools/Cheats.h"
#include "devtools/panel/DebugPanel.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/level/session/LevelRule.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/ui/pages/UIManager.h"
#include "services/shell/Project.h"
#include "services/shell/RateUsPage.h"

namespace Hexpop
{

void Test::ShowRateUsPage(bool show)
{
    // The minimum stays at 0 in Project afterwards. With show false, the request is only made due
    // and no page opens.
    Project::Instance()->MinRateUsPlayCount = 0;
    UserProfile::Current().ResetRateUs();
    if (show)
        RateUsPage::ShowPage();
}

void Test::ShowPromo()
{
    UIManager::Instance()->ShowPage("Promo");
}

void Test::GrowScoreMultiplier()
{
    if (const auto rule = LevelRule::myCurrent())
        rule->GrowScoreMultiplier();
}

void Test::ClearProfile()
{
    Cheats::ClearProfile();
}

bool Test::Perform(std::string_view action, const std::string& argument)
{
    // Only the exact text "true" opens the page; any other argument counts as false.
    if (action == "ShowRateUsPage")
        ShowRateUsPage(argument == "true");
    else if (action == "ShowPromo")
        ShowPromo();
    else if (action == "GrowScoreMultiplier")
        GrowScoreMultiplier();
    else if (action == "ClearProfile")
        ClearProfile();
    else
        return Component::Perform(action, argument);
    return true;
}

void Test::Start()
{
    DebugPanel::AddDelegate("Show RateUs Page", [] { ShowRateUsPage(true); });
}

void Test::Update()
{
    if (!Input::WasPressed(Key::Space))
        return;
    isPaused = !isPaused;
    // Resuming sets the scale to 1, whatever it was before the pause.
    Time::SetTimeScale(isPaused ? 0 : 1);
}

}
