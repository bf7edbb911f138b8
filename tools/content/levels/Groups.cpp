/*
 * Finds which bubbles hold together and how heavy they are, and gives balloons the power to carry
 * them. The groups come from a flood fill over touching slots and ties, which adds up the load as
 * it goes. The power is written through pointers into the level's own designs, so inflating
 * changes a level that is passed as const, and a later LiftOf sees the result.
 */
#include "content/levels/Groups.h"

#include "game/field/bubbles/Bubble.h"
#include "game/field/holders/Balloon.h"
#include "game/field/holders/BubbleMount.h"
#include "game/field/holders/TieModifiers.h"

#include <cmath>
#include <set>

namespace Hexpop::Content
{

namespace
{

// In newtons. A rope weighs nearly as much as a bubble.
constexpr float bubbleWeight = 9.81f;
constexpr float ropeWeight = 8.9f;
constexpr float liftPerWeight = 1.35f;

using Ties = std::multimap<hexa, hexa>;

// Enters each tie from both ends, since only one of its slots holds the design and the fill may
// arrive at the other first.
Ties FindTies(const LevelSource& level)
{
    Ties ties;
    for (const auto& slot : level.pattern->slots)
    {
        for (const auto& design : slot->Content())
        {
            if (const auto tie = design->GetVariable<BubbleTargetVariable>())
                ties.insert({{slot->coordinate, tie->target}, {tie->target, slot->coordinate}});
        }
    }
    return ties;
}

void AddLoad(Group& group, const HexaSlotDesign& slot)
{
    group.weight += bubbleWeight;
    group.isMounted |= slot.GetContent<BubbleMount>() != nullptr;
    if (slot.GetContent<Balloon>())
        group.balloons.push_back(slot.coordinate);
    for (const auto& design : slot.Content())
    {
        if (CastPointer<Balloon>(design->Reference) || CastPointer<RopeBubbleModifier>(design->Reference))
            group.weight += ropeWeight;
    }
}

float& PowerOf(const LevelSource& level, hexa balloon)
{
    return level.Slot(balloon)->GetContent<Balloon>()->GetVariable<PowerVariable>()->power;
}

}

std::vector<Group> FindGroups(const LevelSource& level)
{
    const Ties ties = FindTies(level);
    std::set<hexa> seen;
    std::vector<Group> groups;
    for (const hexa start : level.SlotsWith<Bubble>())
    {
        if (!seen.insert(start).second)
            continue;
        Group& group = groups.emplace_back(Group{.bubbles = {start}});
        const auto reach = [&](hexa next) {
            if (level.Get<Bubble>(next) && seen.insert(next).second)
                group.bubbles.push_back(next);
        };
        // The list of bubbles is also the queue: reach appends to it while the loop runs, which an
        // index survives and an iterator might not.
        for (std::size_t i = 0; i < group.bubbles.size(); ++i)
        {
            const hexa bubble = group.bubbles[i];
            AddLoad(group, *level.Slot(bubble));
            std::ranges::for_each(bubble.AllSides(), reach);
            for (auto [tie, end] = ties.equal_range(bubble); tie != end; ++tie)
                reach(tie->second);
        }
    }
    return groups;
}

float LiftOf(const LevelSource& level, hexa balloon)
{
    return level.Get<Balloon>(balloon)->power * PowerOf(level, balloon);
}

void InflateBalloons(const LevelSource& level)
{
    for (const Group& group : FindGroups(level))
    {
        for (const hexa balloon : group.balloons)
        {
            float& power = PowerOf(level, balloon);
            // No entry can give this value itself, as the legend takes only powers above 0.
            if (power != Legend::unsetPower)
                continue;
            if (group.isMounted)
                level.Fail(balloon, "shares its load with a mount, so its balloon needs a \"power\" in the legend");
            // All balloons of the group count, also one with a power from the legend. Four bubbles
            // under one balloon weigh 4 * 9.81 + 8.9 = 48.14; times 1.35 that is 64.99, and a
            // prototype's power of 10 makes it 6.5, rounded up to 7.
            const float share = group.weight / static_cast<float>(group.balloons.size());
            power = std::ceil(share * liftPerWeight / level.Get<Balloon>(balloon)->power);
        }
    }
}

}
