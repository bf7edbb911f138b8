/*
 * Watches for the moment when a session cannot go on, and closes it. ResourceChecking polls for a
 * lost shot or an empty stock, waits for moving bubbles to come to rest, and lets a life step in
 * before it hands over to GameOver. The stock may change during those waits, so the condition is
 * tested again after them. GameOver reports the result, opens the pages in turn and has
 * AnimateScore count up the total.
 */
#include "game/level/session/LevelRule.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/gun/BubbleGun.h"
#include "game/field/life/LifeEffector.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/session/SessionTexts.h"
#include "game/level/session/SessionUI.h"
#include "game/meta/Inventory.h"
#include "game/meta/tutorials/Tutorial.h"
#include "kit/runtime/routines/DelayedAccess.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/ui/labels/LabelFormat.h"
#include "kit/ui/localization/Localization.h"
#include "kit/utilities/effects/IGameOverBlocker.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "services/adverts/Adverts.h"
#include "services/games/RankingSystem.h"
#include "services/shell/RateUsPage.h"

namespace Hexpop
{

namespace
{

constexpr float resourceCheckSeconds = 0.3f;
// World units a second. Below this a bubble counts as at rest.
constexpr float restingSpeed = 1;
constexpr float graceSeconds = 0.5f;
constexpr float blockerPollSeconds = 0.2f;

constexpr int maxBadScore = 10;
constexpr int maxScoreWithoutCountUp = 60;
constexpr float countUpSeconds = 1.2f;
constexpr float tickSeconds = 0.1f;

bool IsMoving(const Bubble& bubble)
{
    // A missing or sleeping body counts as at rest, so such a bubble does not hold up the end of
    // the session.
    const auto& body = bubble.rigidbody2D;
    return body && body->IsAwake() && body->velocity().magnitude() > restingSpeed;
}

}

bool LevelRule::IsOutOfResources() const
{
    // Either cause is enough: a lost shot ends the session even with bubbles left in stock.
    return bubbleLost || context->Get<Inventory>()->GetCount() == 0;
}

Coroutine LevelRule::ResourceChecking()
{
    const auto gun = context->Get<BubbleGun>();
    for (DelayedAccess check(resourceCheckSeconds); IsAlive(); co_yield nextFrame)
    {
        // A shot still in flight postpones the verdict, even when the stock is empty.
        if (!check.GetAccess() || !IsOutOfResources() || gun->emittedBubble())
            continue;

        // What still falls or flies may bring more bubbles.
        do
            co_yield nextFrame;
        while (!check.GetAccess() || context->Contains<Bubble>(IsMoving));
        co_yield Wait(graceSeconds);
        while (context->Contains<IGameOverBlocker>())
            co_yield Wait(blockerPollSeconds);

        // Asked again because the waits above may have filled the stock. A life is spent only if
        // it is still needed.
        if (const auto life = context->Get<LifeEffector>(); life && IsOutOfResources())
            co_yield life->UseLife();
        // False when the life or a late gift has helped, and then the loop goes on watching.
        if (IsOutOfResources())
        {
            co_yield GameOver();
            co_return;
        }
    }
}

Coroutine LevelRule::GameOver()
{
    // Neither a listener nor a service may keep the player from the last page.
    const auto session = space.As<LevelSpace>();
    Guarded(events().onGameOver);
    if (const auto ranking = RankingSystem::Instance(); ranking && bestScoreReached)
        Guarded([&] { ranking->SubmitScore(score); });

    // The listeners of onGameOver have just run. If one of them removed the cause, there is no
    // reason to show.
    if (IsOutOfResources())
    {
        const auto& reason = bubbleLost ? SessionTexts::bubbleLostLocalizedKey : SessionTexts::outOfBubblesLocalizedKey;
        SessionUI::Write("GameOver.Reason", Localization::Get(reason));
        co_yield session->OpenPage("GameOverReason");
    }
    if (!Tutorial::IsPlaying())
        Guarded([] { Adverts::ShowAds(nullptr, false, false); });

    // A score of 10 still gets the bad title, and 11 gets a random praise.
    const auto title =
        score <= maxBadScore ? SessionTexts::gameOverBadLocalizationKey : SessionTexts::RandomPraiseKey();
    SessionUI::Write("GameOver.Title", Localization::Get(title));
    if (const auto label = Behaviour::GetByID<LabelFormat>("TotalLevel"))
        label->Set("level", context->Get<LevelRoad>()->level);
    co_yield session->OpenPage("GameOver", [this] { space->coroutine.Run(AnimateScore()); });
    RateUsPage::ShowPage();
}

Coroutine LevelRule::AnimateScore()
{
    constexpr std::string_view scoreTag = "TotalScore";
    const auto ticker = ObjectTag::Get<ContentSound>(scoreTag);
    const auto stamp = ObjectTag::Get<Animation>("BestScoreStamp");
    // Hidden first, so that the stamp appears only after the count, and only for a new record.
    if (stamp)
        stamp->object().SetActive(false);

    DelayedAccess tick(tickSeconds);
    // The fraction t goes from 0 to 1 in 1.2 seconds: for a score of 200 the label reads 100 after
    // 0.6 seconds. Scores up to 60 skip the loop.
    for (float t = 0; score > maxScoreWithoutCountUp && t < 1; t += Time::deltaTime() / countUpSeconds)
    {
        SessionUI::Write(scoreTag, std::to_string(FloorToInt(t * static_cast<float>(score))));
        if (tick.GetAccess() && ticker)
            ticker->Play("ScoreTick");
        co_yield nextFrame;
    }
    // The loop ends without having written the full value, so the exact score is set here, also
    // for scores that skipped it.
    SessionUI::Write(scoreTag, std::to_string(score));

    if (bestScoreReached && stamp)
    {
        stamp->object().SetActive(true);
        stamp->Play();
    }
}

}
