/*
 * Starts a play session and keeps its state flags. Entering the space begins Running, which waits
 * for the level catalogue, builds the first stage and clones the gun, and only then starts the
 * four loops that carry the play. These run side by side and share the space, the context and the
 * flags. When the stage or the gun is missing, GiveUp ends the session instead.
 */
#include "game/level/session/LevelRule.h"

#include "engine/core/Log.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/launch/InitialPoint.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/session/LevelStatistic.h"
#include "game/level/session/SessionTexts.h"
#include "game/level/session/SessionUI.h"
#include "game/level/stage/FieldManager.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/profile/MusicController.h"
#include "game/meta/tutorials/Tutorial.h"
#include "kit/runtime/diagnostics/Diagnostics.h"
#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

Ref<LevelRule> LevelRule::myCurrent()
{
    const auto session = LevelSpace::Current();
    return session ? session->context()->Get<LevelRule>() : nullptr;
}

std::vector<std::string> LevelRule::GetLocalizationKeys()
{
    using namespace SessionTexts;
    std::vector keys{bubbleLostLocalizedKey, outOfBubblesLocalizedKey, bestScoreReachedLocalizationKey};
    for (int number = 1; number <= gameOverGoodLocalizationKeyCount; ++number)
        keys.push_back(PraiseKey(number));
    keys.push_back(gameOverBadLocalizationKey);
    return keys;
}

void LevelRule::OnAddToSpace(Space& space)
{
    BubbleLevelContent::OnAddToSpace(space);
    space.coroutine.Run(Running());

    ShowBonus();
    events().onReachedBestScore.Add(this, &LevelRule::BestScoreReachedFireWork);
    events().onBuildNextLevel.Add(this, &LevelRule::BubblesForLevelComplete);
    feedbackLabel.Bind();
}

void LevelRule::OnKill()
{
    thread->Clear();
    BubbleLevelContent::OnKill();
}

void LevelRule::Set(State flag, bool value)
{
    // Changes one bit and keeps the others: with Playing and Aiming on the state is 6, and
    // clearing Aiming leaves 2.
    state = value ? state | static_cast<int>(flag) : state & ~static_cast<int>(flag);
}

Coroutine LevelRule::Running()
{
    space->coroutine.Run(thread);
    Set(State::Loading, true);
    MusicController::Current().Play("Field");

    space->Spawn<LevelStatistic>();
    space->Spawn<LevelEdges>();
    const auto road = space->Spawn<LevelRoad>();

    // The tutorial orders its first level from the catalogue.
    while (!InitialPoint::IsLevelsLoaded())
        co_yield nextFrame;
    Guarded([] { Tutorial::Event(TutorialTrigger::StartingSession); });
    road->OnBegin();

    co_yield field->BuildStage(0);
    const auto gun = Serializator::Clone(GetItem<BubbleGun>());
    if (field->failed() || !gun)
    {
        GiveUp();
        co_return;
    }

    // Replaces the whole set instead of adding a bit, which drops Loading as well: 256 becomes 2.
    state = static_cast<int>(State::Playing);
    Guarded(events().onStartSession);
    // The gun has to join before the loops start, because Aiming, ResourceChecking and Lifting
    // each take it from the context once and keep it.
    space->AddItem(gun);
    for (const Coroutine& routine : {Aiming(), ResourceChecking(), Lifting(), Trimming()})
        space->coroutine.Run(routine);
}

Coroutine LevelRule::Aiming()
{
    const auto gun = context->Get<BubbleGun>();
    while (IsAlive())
    {
        Set(State::Aiming, !gun->emittedBubble());
        // Written in binary, so that each digit is one flag: 10110 means Playing, Aiming and
        // OnLevel.
        if (Diagnostics::IsConnected())
            Diagnostics::Log("State", "Session", fmt::format("{:b}", state));
        co_yield nextFrame;
    }
}

void LevelRule::GiveUp()
{
    Log::Error("The session ends, because the content has no level or no gun to play with");
    // Runs as a global coroutine and not in the space, because the session that owns the space is
    // what ends here. The page opens once that is done.
    GlobalCoroutine::Run(ContinueWith(LevelSpace::CompleteSession(), SessionUI::OpenDefaultPage()));
}

}
