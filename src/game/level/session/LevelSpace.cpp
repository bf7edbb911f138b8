/*
 * Runs one play session as a space, from the loading page through the field page to its end. Start
 * and Restart both create the session with Show, but Restart first lets CompleteSession take down
 * the old one behind the loading page. Complete fills the session's context and spawns its items
 * in a fixed order, then runs ShowField, which holds the field page back until the rule has
 * finished loading. The closing flag, set by CompleteSession, stops OpenPage and ShowField from
 * showing anything more.
 */
#include "game/level/session/LevelSpace.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/field/colors/ColorDecorator.h"
#include "game/field/colors/ColorMask.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/level/session/SessionUI.h"
#include "game/level/stage/FieldManager.h"
#include "game/level/stage/LevelCamera.h"
#include "game/meta/menu/FieldUI.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/tutorials/Tutorial.h"
#include "kit/runtime/controls/CameraOperator.h"
#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/utilities/math/Saturating.h"
#include "services/adverts/Adverts.h"

namespace Hexpop
{

namespace
{

constexpr double minLoadingSeconds = 2;

std::vector<std::shared_ptr<LevelSpace>> Sessions()
{
    return CastIfPossible<LevelSpace>(Space::all());
}

void CountPlay()
{
    UserProfile& user = UserProfile::Current();
    user.SetPlayCount(SaturatingAdd(user.PlayCount(), 1));
    Log::Info("PlayCount  {}", user.PlayCount());
}

}

void LevelSpace::Start()
{
    for (const auto& session : Sessions())
        session->Destroy();
    Show<LevelSpace>();
    CountPlay();
}

void LevelSpace::Restart()
{
    CountPlay();
    Adverts::ShowAds(nullptr, false, true);
    // The routine runs outside the session, since it has to outlive the session that it destroys.
    // The new one is shown only after CompleteSession has ended.
    GlobalCoroutine::Run(ContinueWith(CompleteSession(), [] { Show<LevelSpace>(); }));
}

Coroutine LevelSpace::CompleteSession()
{
    // The list is taken once, so the sessions marked as closing are the ones destroyed after the
    // wait. A session that starts meanwhile is left alone.
    const auto sessions = Sessions();
    if (sessions.empty())
        co_return;

    // The session runs on behind the closing page, and must not open pages of its own over it.
    for (const auto& session : sessions)
        session->closing = true;
    co_yield SessionUI::OpenPage(SessionUI::loadingPage);
    for (const auto& session : sessions)
        session->Destroy();
}

Ref<LevelSpace> LevelSpace::Current()
{
    return CastOne<LevelSpace>(all());
}

Coroutine LevelSpace::OpenPage(std::string name, std::function<void()> onShow)
{
    while (closing || UIPanel::uiAnimation() > 0)
        co_yield nextFrame;
    UIManager::Instance()->ShowPage(name);
    if (onShow)
        onShow();
    co_yield UIManager::WaitAnimation();
}

Coroutine LevelSpace::Complete()
{
    co_yield SessionUI::OpenPage(SessionUI::loadingPage);

    context()->SetArgument(std::make_shared<LevelEvents>());
    // Counted from when the loading page is in place, so the time that the page takes to open
    // comes on top of it.
    loadingTimeMin = Clock::Now() + minLoadingSeconds;
    Spawn<ColorDecorator>();
    Spawn<FieldUI>();
    context()->SetArgument(std::make_shared<ColorMask>());
    context()->SetArgument(std::make_shared<FieldManager>(context()));
    Spawn<LevelRule>();
    Spawn<LevelCamera>();

    const auto hands = std::make_shared<CameraOperator>();
    hands->allowToRotate = hands->allowToZoom = hands->allowToMove = false;
    AddItem(hands);

    coroutine.Run(ShowField());
}

void LevelSpace::OnEnable()
{
    Space::OnEnable();
    coroutine.Run(ShowField());
}

Coroutine LevelSpace::ShowField()
{
    // A run that comes before Complete has spawned the rule ends here, and the run that Complete
    // starts shows the field.
    const auto rule = context()->Get<LevelRule>();
    if (!rule)
        co_return;

    // A new session runs this twice. The second run must pass in the same frame as the first: any later, and it could
    // pull a player who has paused back to the field.
    const auto ui = UIManager::Instance();
    // A moving panel no longer counts once the field page is current. That lets the second run
    // through while the first run's page is still sliding in.
    while (closing || rule->Has(LevelRule::State::Loading) || Clock::Now() < loadingTimeMin ||
           (UIPanel::uiAnimation() > 0 && !ui->IsCurrentPage(SessionUI::fieldPage)))
        co_yield nextFrame;
    ui->ShowPage(SessionUI::fieldPage);
    co_yield UIManager::WaitAnimation();

    if (const auto road = context()->Get<LevelRoad>())
        rule->thread->AddInQueue(road->OnNextLevel(true));
    Tutorial::Event(TutorialTrigger::CameraMoved);
}

}
