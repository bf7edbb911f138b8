/*
 * Keeps the score, its multiplier and the best score, and hands out bubbles as gifts. The reward
 * of a piece of content is doubled under a booster, shown as an effect and passed on as a plain
 * count, which is then multiplied, added, announced and compared with the saved record. The first
 * time the record falls, an event leads back to the fireworks here. Gifts go their own way: each
 * bubble enters the stock when it arrives, and the coroutine waits for the last one.
 */
#include "game/level/session/LevelRule.h"

#include "engine/render/Tinted.h"
#include "engine/text/Label.h"
#include "game/field/Tokens.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/content/PlaceEffect.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/SessionTexts.h"
#include "game/level/stage/LevelCamera.h"
#include "game/meta/Inventory.h"
#include "game/meta/boosters/BoosterEffector.h"
#include "game/meta/menu/FieldUI.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/ui/UIRefresh.h"
#include "kit/ui/localization/Localization.h"
#include "kit/utilities/effects/IEffect.h"
#include "kit/utilities/math/Saturating.h"

#include <utility>

namespace Hexpop
{

namespace
{

constexpr int boosterFactor = 2;
// A first session beats the best score with its first pop, which is nothing to celebrate.
constexpr int maxScoreWithoutFireworks = 100;
// How far above the gun the row of counters beside it ends.
constexpr float countersHeight = 1.1f;
// Neighbours land together. Heights that change this fast along the edge keep their numbers apart.
constexpr float staggerSlope = 5;
constexpr float staggerHeight = 1.3f;

// A fallen bubble scores at the bottom edge, where its number would lie over the counters.
Vector2 ClearOfCounters(Vector2 position, const Ref<BubbleGun>& gun)
{
    // With the gun at height 0, whatever lies below 1.1 is raised to between 1.1 and 2.4. An x of
    // 0.1 adds 0.5, an x of 0.2 adds 1, and an x of 0.3 wraps around to 0.2.
    if (gun && position.y < gun->position().y + countersHeight)
        position.y = gun->position().y + countersHeight + Repeat(position.x * staggerSlope, staggerHeight);
    return position;
}

}

void LevelRule::AddScorePoint(const HexaSlotContent& content)
{
    const IDestroyable* const target = content.destroyable();
    if (!target || target->scoreReward <= 0)
        return;

    const bool boosted = context->Contains<BoosterEffector>();
    const int reward = SaturatingMultiply(target->scoreReward, boosted ? boosterFactor : 1);
    const Vector2 place = ClearOfCounters(content.position(), context->Get<BubbleGun>());
    if (const auto effect = PlaceEffect<IEffect>(*space, boosted ? "BonusScoreEffect" : "ScoreEffect", place))
    {
        if (const auto label = effect->object().GetInChildren<Label>())
        {
            const auto* const bubble = dynamic_cast<const Bubble*>(&content);
            // The multiplier is applied here for the label only, since AddScorePoint applies it
            // again to the bare reward. A reward of 3, boosted to 6, shows 24 at multiplier 4 and
            // adds the same 24.
            label->SetText(std::to_string(SaturatingMultiply(reward, scoreMultiplier)));
            label.As<Tinted>()->SetColor(bubble && !boosted ? bubble->GetColor() : Color::white);
        }
        effect->Play(context);
    }
    // Outside the effect's block, so the points count even when no effect could be placed.
    AddScorePoint(reward);
}

void LevelRule::AddScorePoint(int count)
{
    if (count <= 0)
        return;

    const int points = SaturatingMultiply(count, scoreMultiplier);
    score = SaturatingAdd(score, points);
    events().onAddScore(points);
    if (const auto fieldUI = context->Get<FieldUI>())
        fieldUI->SetScore(score);

    UserProfile& user = UserProfile::Current();
    // Equalling the best score is not a record.
    if (user.BestScore() >= score)
        return;
    // Saved before the event is fired, because BestScoreReachedFireWork reads the best score back
    // from the profile.
    user.SetBestScore(score);
    // The exchange returns the old value, so the event fires once while the saved record keeps
    // rising with the score.
    if (!std::exchange(bestScoreReached, true))
        events().onReachedBestScore();
}

void LevelRule::GrowScoreMultiplier()
{
    scoreMultiplier = SaturatingAdd(scoreMultiplier, 1);
    events().onScoreBonusChanged(scoreMultiplier);
    feedbackLabel.Show();
    ShowBonus();
}

void LevelRule::BreakScoreMultiplier()
{
    scoreMultiplier = 1;
    events().onScoreBonusChanged(scoreMultiplier);
    ShowBonus();
}

void LevelRule::ShowBonus() const
{
    if (const auto fieldUI = context->Get<FieldUI>())
        fieldUI->SetBonus(scoreMultiplier);
}

void LevelRule::BestScoreReachedFireWork()
{
    // The event comes once in a session, so a record first passed at 40 gets no fireworks, and
    // none later at 200 either. The text is left out when the effect cannot be placed.
    if (UserProfile::Current().BestScore() > maxScoreWithoutFireworks && Firework())
        feedbackLabel.Show(Localization::Get(SessionTexts::bestScoreReachedLocalizationKey));
}

bool LevelRule::Firework() const
{
    const auto effect = PlaceEffect<IEffect>(*space, "BestScoreEffect", context->Get<LevelCamera>()->position());
    if (effect)
        effect->Play(context);
    return static_cast<bool>(effect);
}

void LevelRule::BubblesForLevelComplete()
{
    space->coroutine.Run(GiftBubblesLogic(Upgrades::BubblesPerLevel()));
}

Coroutine LevelRule::GiftBubblesLogic(int count, Ref<SpacePhysicalItem> source)
{
    return GiftBubblesLogic(count, source ? source->position() : context->Get<LevelCamera>()->position());
}

Coroutine LevelRule::GiftBubblesLogic(int count, Vector2 origin)
{
    if (count <= 0)
        co_return;

    const auto stock = context->Get<Inventory>();
    const auto gun = context->Get<BubbleGun>();
    const auto gift = gun->originalBullet();
    // Noted before the first launch, because the arriving bubbles fill the stock.
    const bool wasEmpty = stock->GetCount() == 0;

    // Each flight holds its own copy of the callback, and all of them must lower the same number.
    // Shared ownership also keeps it alive if this coroutine ends before they arrive.
    const auto outstanding = std::make_shared<int>(count);
    const auto receive = [outstanding, stock, gift] {
        --*outstanding;
        stock->Add(gift, 1);
        RefreshUI();
    };
    for (int i = 0; i < count; ++i)
        Launch(*space, {.from = origin, .target = NextBubbleSpot(), .onReach = receive});

    while (*outstanding > 0)
        co_yield nextFrame;
    // Only a gun that had run dry is loaded by hand. Otherwise its present bullet is left alone.
    if (wasEmpty)
        gun->SetBullet(gift);
}

}
