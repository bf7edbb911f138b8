#include "game/level/launch/Launcher.h"

#include "engine/platform/Prefs.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/session/SessionUI.h"
#include "game/meta/missions/Mission.h"
#include "game/meta/missions/MissionTask.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/tutorials/TutorialSettings.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/UIRefresh.h"

namespace Hexpop
{

namespace
{

// Whatever mission was saved gives way to a completed copy of the last one. The first stage of the run then finds no
// mission to go on to, and the one after it starts over with the first.
void MarkAllMissionsComplete()
{
    const auto last = GetMax(Mission::storage().items(), [](const auto& mission) { return mission->order; });
    const auto mission = Serializator::Clone(last);
    if (!mission)
        return;
    UserProfile::Current().SetCurrentMission(mission);
    for (const auto& task : mission->tasks)
        task->MarkAsComplete();
}

}

void Launcher::BeforeSceneLoaded()
{
    GameSettings::Load(GameSettings::PassPhrase());
}

Coroutine Launcher::PreLoad()
{
    GameSettings::Load().Initialize();
    co_yield SessionUI::OpenPage(SessionUI::loadingPage);
}

Coroutine Launcher::PostLoad()
{
    if (!TutorialSettings::Current().IsSawTutorial("GamePlay") || Prefs::HasKey(LevelRoad::testLevelKey))
        LevelSpace::Start();
    else
        GlobalCoroutine::Run(SessionUI::OpenDefaultPage());

    RefreshUI();
    MarkAllMissionsComplete();
    co_return;
}

}
