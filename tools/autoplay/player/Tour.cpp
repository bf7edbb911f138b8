#include "autoplay/player/Tour.h"

#include "autoplay/driver/Driver.h"
#include "autoplay/player/Player.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelSpace.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/store/StoreItemGroupUI.h"
#include "game/meta/tutorials/Tutorial.h"
#include "game/meta/upgrades/UpgradeUI.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"

#include <fmt/core.h>

#include <algorithm>

namespace Hexpop
{

namespace
{

constexpr int framesBetweenLooks = 10;
// Long enough for a panel to come to rest.
constexpr int framesBeforePicture = 50;
constexpr float visitSeconds = 1.2f;
constexpr int levelsPerSession = 12;
// The second chance takes some luck to come by.
constexpr int mostSessions = 40;

// The page, with whatever lies over it.
std::string NameOfView()
{
    std::string name = Driver::CurrentPage();
    const UIManager::Page* page = UIManager::Instance()->GetCurrentPage();
    for (const auto& panel : Scene::FindAll<UIPanel>())
    {
        if (std::ranges::find(page->panels, panel) != page->panels.end())
            continue;
        const auto host = panel->object().Get<ComposedPage>();
        const Page* dialog = host ? host->currentPage().get() : nullptr;
        const std::string path = panel->object().Path();
        name += "-" + (dialog ? TypeName(typeid(*dialog)) : path.substr(0, path.find('/')));
    }
    return name;
}

// A stage, at the first moment at which the player aims at it.
std::optional<std::string> NameOfStage()
{
    const auto space = LevelSpace::Current();
    const auto gun = space ? space->context()->Get<BubbleGun>() : nullptr;
    if (!gun || gun->bubbleTrace().empty())
        return std::nullopt;
    return fmt::format("{}-{}", Tutorial::IsPlaying() ? "Tutorial" : "Level", gun->context->Get<LevelRoad>()->level);
}

void Visit(bool opened)
{
    if (opened)
        Driver::RunSeconds(visitSeconds);
}

void Leave()
{
    Driver::PressBack();
    Driver::Settle();
}

}

void Tour::SetUpProfile()
{
    UserProfile& profile = UserProfile::Current();
    profile.SetCoins(2750);
    profile.SetPlayCount(30);
    // Many lives and few bubbles lead soonest to the second chance.
    profile.SetUpgradeLevel("Life", 5);
    profile.SetUpgradeLevel("Reflections", 1);
}

void Tour::Watch()
{
    Driver::afterFrame().Add(this, &Tour::LookAround);
}

bool Tour::Walk(Player& player)
{
    if (!player.PlaySession(levelsPerSession) || !VisitMenu(player))
        return false;

    const auto hasSeenLife = [this] {
        return std::ranges::any_of(seen, [](const std::string& name) { return name.starts_with("Life"); });
    };
    for (int session = 0; session < mostSessions && (session < 2 || !hasSeenLife()); ++session)
    {
        if (!player.PlaySession(session == 0 ? 1 : levelsPerSession))
            return false;
    }
    return true;
}

bool Tour::VisitMenu(Player& player)
{
    if (!player.GoToMenu())
        return false;
    Visit(true);

    Visit(Driver::TapButton("Bind.Settings"));
    Leave();
    Visit(Driver::TapButton("Bind.Upgrade"));
    VisitStore();
    return player.GoToMenu();
}

void Tour::VisitStore()
{
    if (const auto tiles = Scene::FindAll<UpgradeUI>(); !tiles.empty())
    {
        Visit(Driver::Tap(tiles.front()->object().Find("Info")));
        Leave();
    }
    Driver::Drag(Screen::size() * Vector2{0.5f, 0.2f}, Screen::size() * Vector2{0.5f, 0.8f});
    Visit(true);
    Save("Store-scrolled");

    for (const auto& tab : Scene::FindAll<StoreItemGroupUI>())
    {
        Visit(Driver::Tap(&tab->object()));
        Save("Store-" + tab->group);
    }
    // A purchase shows the billing dialog, or else the error.
    for (const auto& tile : Scene::FindAll<StoreItemUI>())
    {
        if (Driver::Tap(tile->object().Find("Offer/Buy")))
        {
            Driver::RunSeconds(visitSeconds * 2);
            return;
        }
    }
}

void Tour::LookAround()
{
    if (Time::frameCount() % framesBetweenLooks != 0)
        return;
    const std::string now = NameOfView();
    framesInView = std::exchange(view, now) == now ? framesInView + framesBetweenLooks : 0;
    if (framesInView == framesBeforePicture)
        Save(view);
    if (const auto stage = NameOfStage())
        Save(*stage);
}

void Tour::Save(const std::string& name)
{
    if (seen.insert(name).second)
        Driver::SaveScreenshot(folder / fmt::format("{:02}-{}.png", seen.size(), name));
}

}
