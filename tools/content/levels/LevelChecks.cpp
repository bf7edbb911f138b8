/*
 * Rejects levels that break the rules of play, by throwing at the first mistake. A level is
 * checked alone for its bubbles, modifiers, groups, obstacles and anchors; the catalogue is
 * checked once all levels are read, for IDs, gaps between ranges, tutorial hints and a fallback.
 * The checks change nothing. They expect slots sorted from the bottom row up, as ReadGrid leaves
 * them, and balloons that already have their power.
 */
#include "content/levels/LevelChecks.h"

#include "content/levels/Groups.h"
#include "game/field/Measures.h"
#include "game/field/anchors/Anchor.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/holders/Balloon.h"
#include "game/field/holders/BubbleMount.h"
#include "game/field/kinds/Lava.h"
#include "game/field/kinds/Prickly.h"
#include "game/field/kinds/Stone.h"
#include "game/field/obstacles/ObstaclePolygon.h"
#include "game/level/stage/FieldManager.h"
#include "kit/utilities/math/Vectors.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace Hexpop::Content
{

namespace
{

constexpr float rowHeight = slotPitch * FieldManager::hexaYScale;
constexpr float balloonRadius = 0.3f;
// With less than this, a raft sags or sinks.
constexpr float leastLiftPerWeight = 1.2f;
// What lies further below both the lowest bubble and the ceiling is trimmed as soon as the view arrives.
constexpr int keptRowsBelow = 4;
constexpr int keptRowsAtTop = 17;
// Tasks and lives take an anchor below the first; extra bubbles one above the second.
constexpr float lowAccess = 0.3f;
constexpr float highAccess = 0.5f;
// The hints that the tutorial asks for in each of its levels.
const std::vector<std::vector<std::string_view>> tutorialHints{
    {"1", "2", "LostBubble"}, {"1", "2", "3", "LostBubble"}, {"1", "LostBubble"}, {"1", "2", "LostBubble"}};

// Looks at every design of every slot, so a slot with two ties gives two entries.
template <class Variable>
std::vector<std::shared_ptr<Variable>> AllVariables(const LevelSource& level)
{
    std::vector<std::shared_ptr<Variable>> found;
    for (const auto& slot : level.pattern->slots)
    {
        for (const auto& design : slot->Content())
        {
            if (auto variable = design->GetVariable<Variable>())
                found.push_back(std::move(variable));
        }
    }
    return found;
}

void CheckBubbles(const LevelSource& level)
{
    const auto bubbles = level.SlotsWith<Bubble>();
    if (bubbles.empty())
        level.Fail("grid", "has no bubble");
    for (const hexa bubble : bubbles)
    {
        if (!level.Get<Bubble>(bubble)->destroyable())
            level.Fail(bubble, "holds a bubble that nothing destroys");
    }
    // The front is the lowest bubble, as slots come from the bottom up. At a height of 30 with
    // that bubble on row 10, the limit is min(10 - 4, 30 - 17) = 6, and a slot on row 5 fails.
    // With the bubble on row 20 the ceiling decides: min(16, 13) = 13.
    const int lowestKept = std::min(bubbles.front().Y - keptRowsBelow, level.pattern->height() - keptRowsAtTop);
    for (const auto& slot : level.pattern->slots)
    {
        if (slot->coordinate.Y < lowestKept)
            level.Fail(slot->coordinate, fmt::format("lies more than {} rows below the lowest bubble", keptRowsBelow));
    }
}

void CheckModifiers(const LevelSource& level)
{
    for (const hexa modifier : level.SlotsWith<BubbleModifier>())
    {
        if (!level.Get<Bubble>(modifier))
            level.Fail(modifier, "has no bubble to hold on to");
    }
    // A tie's design lies only in the slot of its later end. The loop above cannot find the other
    // end by it, so that one is looked up here through the target.
    for (const auto& tie : AllVariables<BubbleTargetVariable>(level))
    {
        if (!level.Get<Bubble>(tie->target))
            level.Fail(tie->target, "has no bubble to hold on to");
    }
    for (const hexa mount : level.SlotsWith<BubbleMount>())
    {
        if (level.Get<Stone>(mount) || level.Get<Lava>(mount) || level.Get<Prickly>(mount))
            level.Fail(mount, "has a mount on a bubble that a shot cannot pop");
    }
}

void CheckHeadroom(const LevelSource& level, hexa balloon)
{
    const float length = level.Slot(balloon)->GetContent<Balloon>()->GetVariable<RopeLengthVariable>()->length;
    const float reach = (length + 0.5f) * slotPitch + balloonRadius;
    // The room ends at the upper edge of the top row. At a height of 20, a balloon tied on row 17
    // has 20 - 1 - 17 = 2 rows above it, plus the radius of a bubble.
    if (reach > static_cast<float>(level.pattern->height() - 1 - balloon.Y) * rowHeight + bubbleRadius)
        level.Fail(balloon, "has no room for its balloon under the ceiling");

    // Only every second row has a slot straight above.
    for (int rows = 2; static_cast<float>(rows) * rowHeight - bubbleRadius < reach; rows += 2)
    {
        // A row matters as long as the lower edge of a bubble on it would be below the balloon's
        // top.
        const hexa above{balloon.X, balloon.Y + rows};
        if (level.Get<Bubble>(above) || level.Get<Obstacle>(above))
            level.Fail(above, "is in the way of a balloon");
    }
}

void CheckGroups(const LevelSource& level)
{
    for (const Group& group : FindGroups(level))
    {
        float lift = 0;
        for (const hexa balloon : group.balloons)
        {
            // Runs for mounted groups too, since a mount makes no room for a balloon.
            CheckHeadroom(level, balloon);
            lift += LiftOf(level, balloon);
        }
        if (group.isMounted)
            continue;
        // Has to come before the comparison, which names the group's first balloon.
        if (group.balloons.empty())
            level.Fail(group.bubbles.front(), "belongs to a group that hangs from nothing");
        // Two bubbles and a balloon weigh 2 * 9.81 + 8.9 = 28.52 and need 34.22, so a lift of 30
        // fails. A group whose balloons were all inflated reaches 1.35 times its weight; powers
        // from the legend may fall short.
        if (const float needed = group.weight * leastLiftPerWeight; lift < needed)
            level.Fail(
                group.balloons.front(),
                fmt::format("lifts {:.0f} with its group's other balloons, where {:.0f} is needed", lift, needed));
    }
}

// Turns each corner the way the obstacle is placed, then looks for one at the same height and the
// opposite x. A corner at (0.5, 1) needs another within 0.01 of (-0.5, 1), while one on the axis
// is its own twin. A circle passes whatever its corners are.
bool IsSymmetric(const ObstaclePolygon& obstacle, float direction)
{
    constexpr float tolerance = 0.01f;
    return obstacle.circle || std::ranges::all_of(obstacle.shape, [&](Vector2 corner) {
               const Vector2 turned = Rotate(corner, direction);
               return std::ranges::any_of(obstacle.shape, [&](Vector2 other) {
                   const Vector2 twin = Rotate(other, direction);
                   return std::hypot(turned.x + twin.x, turned.y - twin.y) < tolerance;
               });
           });
}

// Mirroring moves an obstacle, but does not turn it.
void CheckObstacles(const LevelSource& level)
{
    for (const hexa obstacle : level.SlotsWith<ObstaclePolygon>())
    {
        const auto placing =
            level.Slot(obstacle)->GetContent<ObstaclePolygon>()->GetVariable<PolygonParametersVariable>();
        if (level.Get<Bubble>(obstacle))
            level.Fail(obstacle, "has a bubble inside an obstacle");
        if (level.pattern->allowToInvert && !IsSymmetric(*level.Get<ObstaclePolygon>(obstacle), placing->direction))
            level.Fail(obstacle, "has a lopsided obstacle, so the level needs \"mirror: false\"");
    }
}

void CheckAnchors(const LevelSource& level)
{
    for (const hexa anchor : level.SlotsWith<Anchor>())
    {
        if (level.Get<Bubble>(anchor) || level.Get<Obstacle>(anchor))
            level.Fail(anchor, "has an anchor, but is not empty");
    }
    const auto anchors = AllVariables<AnchorVariable>(level);
    // Both limits are strict: 0.2 together with 0.6 will do, while an anchor between the limits
    // helps with neither.
    const bool offersAll =
        std::ranges::any_of(anchors, [](const auto& each) { return each->accessLevel < lowAccess; }) &&
        std::ranges::any_of(anchors, [](const auto& each) { return each->accessLevel > highAccess; });
    if (level.pattern->Has(LevelMask::Regular) && !offersAll)
        level.Fail("grid", "needs an anchor of low access and one of high access");
}

void CheckTutorial(const std::vector<LevelSource>& levels)
{
    for (int number = 1; const auto& tags : tutorialHints)
    {
        // Takes the first tutorial level whose range holds the number, so one file may serve
        // several numbers and then needs the hints of each.
        const auto level = std::ranges::find_if(levels, [&](const LevelSource& each) {
            return each.pattern->Has(LevelMask::Tutorial) && each.pattern->levelRange.IsInRange(number);
        });
        if (level == levels.end())
            throw ContentError(fmt::format("The tutorial has no level {}", number));
        const auto hints = AllVariables<HintVariable>(*level);
        for (const std::string_view tag : tags)
        {
            if (std::ranges::none_of(hints, [&](const auto& hint) { return hint->tag == tag; }))
                level->Fail("grid", fmt::format("needs a hint tagged \"{}\"", tag));
        }
        ++number;
    }
}

// Only the levels without a biome count, since every session may draw those.
void CheckRanges(const std::vector<LevelSource>& levels)
{
    std::vector<const LevelSource*> fitting;
    for (const LevelSource& level : levels)
    {
        if (level.pattern->Has(LevelMask::Regular) && level.pattern->biome == Biome::None)
            fitting.push_back(&level);
    }
    if (fitting.empty())
        throw ContentError("There is no regular level without a biome");
    // The loop below needs the ranges by their start: only then does a start beyond covered + 1
    // prove that no later level fills the gap.
    std::ranges::stable_sort(fitting, {}, [](const LevelSource* level) { return level->pattern->levelRange.min; });

    // All numbers from 1 to covered have a level. Ranges of 1 to 10, 5 to 20 and 25 to 30 take it
    // to 10 and 20; then 25 is above 21, and number 21 is reported as missing.
    int covered = 0;
    const LevelSource* furthest = nullptr;
    const auto gap = [&] { return fmt::format("leaves a gap: no level without a biome fits number {}", covered + 1); };
    for (const LevelSource* const level : fitting)
    {
        const IntRange range = level->pattern->levelRange;
        if (range.min > covered + 1)
            level->Fail("from", gap());
        if (range.max > covered)
            std::tie(covered, furthest) = std::pair(range.max, level);
    }
    // There is a furthest level by now, since the first range starts at 1 or the loop has failed.
    // Its "to" is in the file, as a range without one reaches lastLevelNumber.
    if (covered < lastLevelNumber)
        furthest->Fail("to", gap());
}

}

void CheckLevel(const LevelSource& level)
{
    CheckBubbles(level);
    CheckModifiers(level);
    CheckGroups(level);
    CheckObstacles(level);
    CheckAnchors(level);
}

void CheckCatalogue(const std::vector<LevelSource>& levels)
{
    std::set<std::string> IDs;
    for (const LevelSource& level : levels)
    {
        // The ID is the file's name without its folder, so equal names in two folders clash.
        if (!IDs.insert(level.pattern->levelID).second)
            level.Fail("name", "is in a file named like another level's, and that name is its ID");
    }
    CheckRanges(levels);
    CheckTutorial(levels);
    if (std::ranges::none_of(levels, [](const LevelSource& level) { return level.pattern->Has(LevelMask::Error); }))
        throw ContentError("There is no fallback level");
}

}
