/*
 * Lets the power-up appear at low stock, and turns a collected one into a LifeEffector that counts
 * down shots.
 */
#include "game/field/life/Life.h"

#include "game/field/life/LifeEffector.h"
#include "game/meta/Inventory.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

namespace
{

constexpr int lowStock = 10;
constexpr float maxAccessLevel = 0.3f;
// Shots that the life outlasts the stock by.
constexpr int spareMoves = 2;

}

std::optional<AnchorReaction> Life::GetAnchorReaction(const Anchors& anchors) const
{
    // The inventory is reached through the first anchor, so an empty list must be caught before
    // front(). A stock of exactly 10 still qualifies.
    const auto inventory = anchors.empty() ? nullptr : anchors.front()->context->Get<Inventory>();
    if (!inventory || inventory->GetCount() > lowStock)
        return std::nullopt;
    return ReactTo(anchors, Upgrades::LifeChance(), [](float accessLevel) { return accessLevel < maxAccessLevel; });
}

int Life::UpgradedCount() const
{
    return Upgrades::LifeExtraBubblesCount();
}

Coroutine Life::Reward()
{
    FlyReward(ObjectTag::Get<Transform>(LifeEffector::indicatorTag), [this] {
        // The stock is read inside the callback, not when the reward is launched: 7 bubbles then
        // give 9 moves. An effector already present has its count replaced, so lives do not pile
        // up.
        const int moves = context->Get<Inventory>()->GetCount() + spareMoves;
        if (const auto effector = context->Get<LifeEffector>())
            effector->SetMovesCount(moves);
        else
            space->Spawn<LifeEffector>(moves);
    });
    return nullptr;
}

}
