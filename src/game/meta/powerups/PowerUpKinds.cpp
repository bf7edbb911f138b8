/*
 * Decides for four kinds of power-up which anchors they react to, how far upgrades raise their
 * count, and what they reward. Reward hands FlyReward a target and a callback, and the callback
 * does the granting and the counting for statistics. The context is asked again inside the
 * callbacks, so that they work with the gun, inventory or effector present at that moment.
 */
#include "game/meta/powerups/PowerUpKinds.h"

#include "game/field/Tokens.h"
#include "game/field/gun/BubbleGun.h"
#include "game/field/kinds/SuperBubble.h"
#include "game/level/tasks/LevelTask.h"
#include "game/meta/Inventory.h"
#include "game/meta/boosters/BoosterEffector.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/MyUtils.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

namespace
{

// An anchor's access level says how easy it is to reach. Both limits are exclusive.
constexpr float hardAccess = 0.3f;
constexpr float easyAccess = 0.5f;

}

std::optional<AnchorReaction> Bonus::GetAnchorReaction(const Anchors& anchors) const
{
    // Passes on all the anchors, whatever their access level; the other kinds filter them through
    // ReactTo.
    return AnchorReaction{Upgrades::BoosterChance(), anchors};
}

int Bonus::UpgradedCount() const
{
    return Upgrades::BoosterCount();
}

Coroutine Bonus::Reward()
{
    FlyReward(ObjectTag::Get<Transform>(BoosterEffector::indicatorTag), [this] {
        UseForStatistics();
        // A running effector is handed `count` itself, not a sum: with a count of 3 and one move
        // left it is given 3, not 4.
        if (const auto running = context->Get<BoosterEffector>())
            running->SetMovesCount(count);
        else
            space->Spawn<BoosterEffector>(count);
    });
    return nullptr;
}

std::optional<AnchorReaction> ExtraBubbles::GetAnchorReaction(const Anchors& anchors) const
{
    // Exclusive, so an anchor at exactly 0.5 is left out and one at 0.6 is taken.
    return ReactTo(anchors, Upgrades::ExtraBubblesChance(), [](float access) { return access > easyAccess; });
}

int ExtraBubbles::UpgradedCount() const
{
    return Upgrades::ExtraBubblesCount();
}

Coroutine ExtraBubbles::Reward()
{
    // With a spot to fly to, each bubble gets its own flight and is added by its own callback: a
    // count of 3 makes three calls of AddBubbles(1). Without one, a single AddBubbles(3) adds the
    // same number at once.
    if (const auto spot = NextBubbleSpot())
    {
        for (int i = 0; i < count; ++i)
            FlyReward(spot, [this] { AddBubbles(1); });
    }
    else
        AddBubbles(count);
    return nullptr;
}

void ExtraBubbles::AddBubbles(int amount)
{
    const auto gun = context->Get<BubbleGun>();
    const auto inventory = context->Get<Inventory>();
    const auto bullet = gun ? gun->originalBullet() : nullptr;
    // Checked before the statistics, so that a reward that cannot be added is not counted either.
    // A missing gun ends here too, as it leaves the bullet null.
    if (!inventory || !bullet)
        return;

    UseForStatistics();
    inventory->Add(bullet, amount);
    RefreshUI();
}

std::optional<AnchorReaction> SuperBubblePowerUp::GetAnchorReaction(const Anchors& anchors) const
{
    // The lower limit makes this kind less choosy than ExtraBubbles: an access of 0.4 passes here
    // but not there.
    return ReactTo(anchors, Upgrades::SuperBubbleChance(), [](float access) { return access > hardAccess; });
}

int SuperBubblePowerUp::UpgradedCount() const
{
    return Upgrades::SuperBubbleCount();
}

Coroutine SuperBubblePowerUp::Reward()
{
    const auto gun = context->Get<BubbleGun>();
    FlyReward(gun && gun->body ? &gun->body->transform() : nullptr, [this] { TopUp(); });
    return nullptr;
}

void SuperBubblePowerUp::TopUp()
{
    const auto inventory = context->Get<Inventory>();
    const auto bubble = GetItem<SuperBubble>();
    // With a count of 3 and one bubble in stock, 2 are missing. A stock of 5 gives -2, and a
    // missing inventory or bubble gives 0; in these cases neither the stock nor the gun is
    // touched.
    const int missing = inventory && bubble ? count - inventory->GetCount(bubble.get()) : 0;
    if (missing <= 0)
        return;

    UseForStatistics();
    inventory->Add(bubble, missing);
    if (const auto gun = context->Get<BubbleGun>())
        gun->SetBullet(bubble);
}

std::optional<AnchorReaction> TaskPowerUp::GetAnchorReaction(const Anchors& anchors) const
{
    return ReactTo(anchors, Upgrades::TaskChance(), [](float access) { return access < hardAccess; });
}

Coroutine TaskPowerUp::Reward()
{
    // While a task is running no flight starts, so nothing is granted or counted.
    if (!context->Contains<LevelTask>())
        FlyReward(ObjectTag::Get<Transform>(LevelTask::effectorTag), [this] { StartTask(); });
    return nullptr;
}

void TaskPowerUp::StartTask()
{
    if (const auto task = MyUtils::GetRandom(GetItems<LevelTask>()))
    {
        UseForStatistics();
        // The space gets a clone, so that the task picked from the items is not itself put into
        // play.
        space->AddItem(Serializator::Clone(*task));
    }
}

}
