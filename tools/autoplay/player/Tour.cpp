#include "autoplay/player/Tour.h"

#include "autoplay/driver/Driver.h"
#include "autoplay/player/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/field/gun/BubbleGun.h"
#include "game/field/life/LifeEffector.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelSpace.h"
#include "game/meta/missions/MissionPanelField.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/tutorials/Tutorial.h"
#include "game/meta/upgrades/UpgradeUI.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/utilities/effects/AnimationEffect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Hexpop
{

namespace
{

constexpr int framesBetweenLooks = 10;
constexpr float visitSeconds = 1.2f;
constexpr int picturedLevels = 4;
// The first sessions end at once. Their small scores leave room for a record without a new rank.
constexpr int shortSessions = 3;
// A life comes only to a low stock. A session that is not there by now has found too many extra bubbles.
constexpr int levelsToLowStock = 7;
// The house advert keeps this far from any other.
constexpr float houseAdvertGapSeconds = 210;
// With this many score numbers and ripples in the air, something big has come down.
constexpr std::size_t effectsOfADrop = 12;

const std::string sheet = "SystemSheet/Sheet/Window";
const std::string houseAdvert = "HouseAdvert/Panel";

struct Sight
{
    std::string name;
    // Until it looks its best: by default, long enough for a panel to come to rest.
    int frames = 50;
};

bool IsShown(const std::string& path)
{
    const auto object = Scene::Find(path);
    const auto group = object ? object->Get<CanvasGroup>() : nullptr;
    return object && object->activeInHierarchy() && object->transform().localScale().x > 0 &&
           (!group || group->alpha > 0);
}

// The page, with whatever lies over it.
std::string NameOfView()
{
    if (IsShown(sheet))
        return "Sheet-" + Scene::Find(sheet + "/Icon")->Get<Image>()->sprite()->name() +
               (IsShown(sheet + "/Buttons/Decline") ? "-choice" : "");
    if (IsShown(houseAdvert))
        return "HouseAdvert";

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
    return IsShown("Processing/Overlay") ? name + "-Processing" : name;
}

// A stage, at the first moment at which the player aims at it.
std::optional<std::string> NameOfStage()
{
    const auto space = LevelSpace::Current();
    const auto gun = space ? space->context()->Get<BubbleGun>() : nullptr;
    if (!gun || gun->bubbleTrace().empty() || gun->context->Get<LevelRoad>()->level > picturedLevels)
        return std::nullopt;
    return fmt::format("{}-{}", Tutorial::IsPlaying() ? "Tutorial" : "Level", gun->context->Get<LevelRoad>()->level);
}

std::vector<Sight> Sights()
{
    std::vector<Sight> sights{{NameOfView()}};
    if (IsShown(sheet) || IsShown(houseAdvert))
        return sights;

    const auto add = [&](bool isThere, Sight sight) {
        if (isThere)
            sights.push_back(std::move(sight));
    };
    add(IsShown("Ranking/RankUp"), {"RankUp", 110});
    add(IsShown("Ranking/NewRecord"), {"NewRecord"});
    add(IsShown("Launcher/Promotion/Card"), {"Trailer"});
    add(IsShown("Notifications/MissionBanner"), {"MissionBanner"});

    const auto space = LevelSpace::Current();
    if (!space || sights.front().name != "Field")
        return sights;
    if (const auto stage = NameOfStage())
        sights.push_back({*stage, 0});
    add(space->context()->Contains<MissionPanelField>(), {"MissionPanel", 40});
    add(IsShown("HUD/NextLevel"), {"NextLevel", 20});
    add(IsShown("HUD/Feedback"), {"Praise", 20});
    add(!Scene::Find("HUD/FieldRect/Task")->children().empty(), {"Challenge"});
    add(!Tutorial::IsPlaying() && !IsShown("HUD/NextLevel") &&
            Scene::FindAll<AnimationEffect>().size() >= effectsOfADrop,
        {"Drop", 10});
    return sights;
}

// Where a dialog's window is drawn, in screen pixels.
Rect DrawnRect(const SceneObject& window)
{
    const Rect local = RectTransform::Of(window)->rect();
    const Affine toScreen = Canvas::LocalToScreen(window);
    const Vector2 a = toScreen.TransformPoint(local.min());
    const Vector2 b = toScreen.TransformPoint(local.max());
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// The dialogs on display whose window is not whole on the screen with its middle at the screen's, by the name of the
// page, with where it lies.
std::map<std::string, std::string> MisplacedDialogs()
{
    // Rounding in the layout and the canvas scale.
    constexpr float tolerancePixels = 1;
    const Rect screen = Rect::FromCorners({}, Screen::size());
    std::map<std::string, std::string> misplaced;
    for (const auto& host : Scene::FindAll<ComposedPage>())
    {
        const auto window = host->IsShown() ? host->object().Find("Window") : nullptr;
        if (!window || !RectTransform::Of(*window) || !host->currentPage())
            continue;
        const Rect drawn = DrawnRect(*window);
        const Vector2 offCentre = drawn.center() - screen.center();
        const bool whole = drawn.xMin() > -tolerancePixels && drawn.yMin() > -tolerancePixels &&
                           drawn.xMax() < screen.xMax() + tolerancePixels &&
                           drawn.yMax() < screen.yMax() + tolerancePixels;
        const Page& dialog = *host->currentPage();
        if (!whole || std::abs(offCentre.x) > tolerancePixels || std::abs(offCentre.y) > tolerancePixels)
            misplaced[TypeName(typeid(dialog))] =
                fmt::format("({}, {}) to ({}, {}) on a screen of {} x {}", drawn.xMin(), drawn.yMin(), drawn.xMax(),
                            drawn.yMax(), screen.width, screen.height);
    }
    return misplaced;
}

void Visit(bool opened)
{
    if (opened)
        Driver::RunSeconds(visitSeconds);
}

// Looks at whatever a tap has opened, and answers or closes one thing after another until the page is free.
void SeeThrough(bool opened, const std::string& answer = "Confirm")
{
    constexpr int mostSteps = 10;
    const std::string page = Driver::CurrentPage();
    for (int step = 0; opened && step < mostSteps; ++step)
    {
        Driver::RunSeconds(visitSeconds * 2);
        if (NameOfView() == page)
            return;
        if (!Driver::Tap(Scene::Find(sheet + "/Buttons/" + answer)))
            Driver::PressBack();
    }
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

bool Tour::Walk(ServiceMode services, int mostSessions)
{
    if (!player.PlaySession(0) || !player.GoToMenu())
        return false;
    VisitMenu();
    if (!player.GoToMenu() || !PlayForTheRest(services, mostSessions))
        return false;

    for (const UIManager::Page& page : UIManager::Instance()->pages())
    {
        if (!seen.contains(page.name) && page.name != "Life")
            Log::Error("The tour never met the page '{}'", page.name);
    }
    return true;
}

void Tour::VisitMenu()
{
    Visit(true);
    for (const char* button : {"Launcher/Share", "Launcher/Games/SignIn", "Launcher/Games/Leaderboard"})
        SeeThrough(Driver::Tap(Scene::Find(button)));
    SeeThrough(Driver::TapButton("Bind.Settings"));

    // A declined payment brings the error dialog; without billing there is a notice instead.
    Visit(Driver::TapButton("Bind.Settings"));
    SeeThrough(Driver::Tap(Driver::FindText(Localization::Get("Pages/Settings/disableADs"))), "Decline");

    Visit(Driver::TapButton("Bind.Upgrade"));
    VisitStore();
}

void Tour::VisitStore()
{
    if (const auto tiles = Scene::FindAll<UpgradeUI>(); !tiles.empty())
        SeeThrough(Driver::Tap(tiles.front()->object().Find("Info")));
    Driver::Drag(Screen::size() * Vector2{0.5f, 0.2f}, Screen::size() * Vector2{0.5f, 0.8f});
    Visit(true);
    Save("Upgrade-scrolled");

    Visit(Driver::Tap(Scene::Find("Store/Window/Tabs/Coins")));
    Save("Upgrade-coins");
    for (const auto& tile : Scene::FindAll<StoreItemUI>())
        SeeThrough(Driver::Tap(tile->object().Find("Offer/Buy")));
}

// For what takes some luck to come by.
bool Tour::PlayForTheRest(ServiceMode services, int mostSessions)
{
    std::vector<std::string> wanted{"Life", "GameOver", "MissionBanner"};
    if (services == ServiceMode::Sandbox)
        wanted.insert(wanted.end(), {"HouseAdvert", "RankUp", "NewRecord"});
    const auto isDone = [&] {
        std::erase_if(wanted, [this](const std::string& name) { return seen.contains(name); });
        return wanted.empty();
    };

    for (int session = 0; session < mostSessions && !isDone(); ++session)
    {
        if (std::ranges::count(wanted, "HouseAdvert") > 0)
            Driver::RunSeconds(houseAdvertGapSeconds);
        const int levels = session < shortSessions ? session : levelsToLowStock;
        lastLevel = player.tally().levels + levels;
        if (!player.PlaySession(levels + levelsToLowStock))
            return false;
        Driver::RunSeconds(visitSeconds * 2);
    }
    if (!isDone())
        Log::Warning("The tour never met {}", fmt::join(wanted, ", "));
    return true;
}

void Tour::LookAround()
{
    if (Time::frameCount() % framesBetweenLooks != 0)
        return;

    std::map<std::string, int> present;
    const std::vector<Sight> sights = Sights();
    for (const Sight& sight : sights)
    {
        const int frames = framesInView[sight.name];
        if (frames >= sight.frames)
            Save(sight.name);
        present[sight.name] = frames + framesBetweenLooks;
    }
    framesInView = std::move(present);

    // The view's dialogs are at rest once the view has been there long enough for a picture and nothing moves.
    if (framesInView[sights.front().name] > sights.front().frames && UIPanel::uiAnimation() == 0)
    {
        for (const auto& [dialog, place] : MisplacedDialogs())
        {
            if (misplaced.insert(dialog).second)
                Log::Error("The dialog {} rests off the middle of the screen or past its edge, at {}", dialog, place);
        }
    }

    // A life in hand is offered as soon as a shot is lost.
    const auto space = LevelSpace::Current();
    player.careless = space && !Tutorial::IsPlaying() &&
                      (player.tally().levels >= lastLevel || space->context()->Contains<LifeEffector>());
}

void Tour::Save(const std::string& name)
{
    if (seen.insert(name).second)
        Driver::SaveScreenshot(folder / fmt::format("{:02}-{}.png", seen.size(), name));
}

}
