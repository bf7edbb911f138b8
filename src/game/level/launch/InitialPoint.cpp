/*
 * Brings the game up in one coroutine and reads the level catalogue in a second one that runs
 * beside it. Levels go from the text file through the previews into LevelWorld::all. Each
 * coroutine reports through its own flag, so the launch can count as done while levels are still
 * being read. Code that needs levels has to wait for the second flag, as LevelRule::Running does.
 */
#include "game/level/launch/InitialPoint.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/level/catalogue/LevelPatternPreviews.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/SessionUI.h"
#include "game/meta/profile/CurrentUser.h"
#include "game/meta/profile/MusicController.h"
#include "kit/runtime/diagnostics/Diagnostics.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/time/ExecutionTimer.h"
#include "kit/serialization/Serializator.h"
#include "kit/serialization/TextData.h"
#include "kit/ui/labels/LabelFormat.h"
#include "kit/ui/pages/UIManager.h"

#include <fmt/chrono.h>

namespace Hexpop::InitialPoint
{

namespace
{

constexpr int framesPerSecond = 60;

constinit bool isLaunched = false;
constinit bool levelsLoaded = false;

void FillCopyright()
{
    const auto label = Behaviour::GetByID<LabelFormat>("Copyright");
    if (!label)
        return;
    label->Set("appname", Application::productName());
    label->Set("company", Application::companyName());
    label->Set("version", Application::version());
    label->Set("year", fmt::format("{:%Y}", fmt::localtime(std::time(nullptr))));
}

void ReadCatalogue()
{
    const ExecutionTimer timer("Loading");
    LevelPatternPreviews previews;
    Serializator::FromTextData(previews, TextData::LoadText(LevelPattern::folder, LevelPatternPreviews::fileName));
    // Not reached when the parsing above throws, so a damaged catalogue leaves the worlds as they
    // were.
    LevelWorld::all() = LevelWorld::Group(previews.levels);

    for (const auto& level : previews.levels)
    {
        if (Application::isDebugBuild() && level->Has(LevelMask::Debug))
        {
            // The delegate only stores the level's ID, captured by copy. Launcher::PostLoad starts
            // a session when that key is present.
            Diagnostics::AddDelegate("Play " + level->worldName + "." + level->name,
                                     [ID = level->levelID] { Prefs::SetString(LevelRoad::testLevelKey, ID); });
        }
    }
}

}

Coroutine Logic()
{
    Application::SetTargetFrameRate(framesPerSecond);
    Application::SetKeepScreenAwake(true);
    co_yield nextFrame;

    GlobalCoroutine::Run(LevelsLoading());
    // Under guard, so that a user who cannot be loaded does not keep the launch from being marked
    // as done.
    Guarded([] { LiveContext::globalContext()->SetArgument(CurrentUser::Load()); });
    isLaunched = true;

    UIManager::onShowPage().Add([](const UIManager::Page& page) {
        if (page.name == SessionUI::menuPage)
            MusicController::Current().Play("Menu");
    });
    FillCopyright();
}

bool IsLaunched()
{
    return isLaunched;
}

Coroutine LevelsLoading()
{
    co_yield nextFrame;
    SetLevelsLoaded(false);
    try
    {
        ReadCatalogue();
    }
    catch (const std::exception& error)
    {
        TextData::LogDamage(LevelPattern::folder, LevelPatternPreviews::fileName, "cannot be read", error.what());
    }
    // Reached after a failed read too. LevelRule::Running polls this flag without a time limit,
    // and would otherwise wait forever.
    SetLevelsLoaded(true);
}

bool IsLevelsLoaded()
{
    return levelsLoaded;
}

void SetLevelsLoaded(bool value)
{
    levelsLoaded = value;
}

}
