/*
 * Rates a fan of firing angles for one bubble and picks the best. PlanShot builds a Planner for
 * the call, and the Planner traces each angle as a chain of straight circle casts, reflecting at
 * walls and at bubbles that do not take the shot. Where the shot does take effect, the collision
 * rules decide what goes, and a flood fill over the joints counts what would come down with it.
 * PlanShot then blends neighbouring angles, so that a broad good sector can beat a single lucky
 * angle.
 */
#include "autoplay/player/ShotPlanner.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/field/FieldTables.h"
#include "game/field/Measures.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/BubbleJoint.h"
#include "game/field/bubbles/BubbleModifier.h"
#include "game/field/bubbles/BubbleTraits.h"
#include "game/field/bubbles/Chunk.h"
#include "game/field/gun/BubbleGun.h"
#include "game/field/gun/Trajectory.h"
#include "game/field/holders/Balloon.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/powerups/PowerUpBody.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_set>

namespace Hexpop
{

namespace
{

constexpr float angleStep = 1;
// How likely a shot is to be off by no step, by one, by two and so on.
constexpr std::array errorOdds{0.15f, 0.45f, 0.25f, 0.1f, 0.05f};
constexpr int mostStretches = 6;

// What is left of a shot's worth after a bounce: it may not go as foreseen.
constexpr float wallConfidence = 0.93f;
constexpr float bubbleConfidence = 0.25f;

// Less than one bubble removed, but better than a wasted shot.
constexpr float joinValue = 0.8f;
constexpr float powerUpValue = 4;
constexpr float balloonValue = 2;
// No drop is so large that it is worth risking the session for.
constexpr float greatestValue = 14;
constexpr float wastedValue = -1;
// Also the value towards which bounces pull a shot as confidence falls.
constexpr float missValue = -6;
constexpr float lostValue = -12;

using BubbleSet = std::set<const Bubble*>;

bool IsGlued(const Bubble& bubble)
{
    return std::ranges::any_of(bubble.modifiers,
                               [](const auto& each) { return bool(each.template As<IBubbleGlue>()); });
}

// Lives for one plan: the structure is captured once and the losses are remembered against it, so
// a Planner kept after the field changes would give stale counts.
class Planner
{
public:
    Planner(const BubbleGun& gun, const Bubble& shot)
        : shot(shot),
          origin(gun.position()),
          view(gun.context->Get<LevelEdges>()->edge()),
          structure(gun.context->GetAll<Bubble>([](const Bubble& each) { return each.chunk() && each.IsLasting(); })
                        .Snapshot())
    {
    }

    float ValueOf(float angle)
    {
        Vector2 position = origin;
        Vector2 direction = Vector2::FromAngle(angle);
        const Collider* surface = nullptr;
        float confidence = 1;
        float collected = 0;

        for (int stretch = 0; stretch < mostStretches; ++stretch)
        {
            // The last surface is left out of the next cast, since the shot starts out touching it
            // and would hit it again at once.
            const auto hit = Cast(position, direction, surface, collected);
            if (!hit || hit->collider->object().name == LevelEdges::bottomEdgeName)
                return lostValue;

            // This must precede the reflection, as the distance was measured along the old
            // direction. ValueOfTouch needs the point of contact too.
            position += direction * hit->distance;
            direction = Reflect(direction, hit->normal);
            surface = hit->collider.Get();

            const auto bubble = BubbleBody::BubbleOf(surface->object());
            // With 5 bubbles to remove, nothing collected and one wall bounce, this gives -6 +
            // 0.93 * 11 = 4.23. After a bounce off a bubble instead, it is -6 + 0.25 * 11 = -3.25.
            if (const auto value = bubble ? ValueOfTouch(*bubble, position) : std::nullopt)
                return Lerp(missValue, std::min(*value, greatestValue) + collected, confidence);
            confidence *= bubble ? bubbleConfidence : wallConfidence;
        }
        // What bounces about for long is mostly lost in the end.
        return missValue;
    }

private:
    // Takes the first solid hit in the order given, noting pickups passed before it. Pickups do
    // not add up: a power-up and a balloon together count 4, not 6.
    std::optional<CastHit> Cast(Vector2 from, Vector2 direction, const Collider* surface, float& collected) const
    {
        for (const CastHit& hit : Physics::CircleCast(from, shot.bubbleBody->radius(), direction, view.height * 2))
        {
            const SceneObject& object = hit.collider->object();
            if (object.Peek<PowerUpBody>())
                collected = powerUpValue;
            else if (object.Peek<BalloonBody>())
                collected = std::max(collected, balloonValue);
            else if (!hit.collider->isTrigger() && hit.collider != surface && object.tag != ignoreGunRaysTag)
                return hit;
        }
        return std::nullopt;
    }

    // The rules are asked directly: the game's own way of asking leaves marks on the bubbles.
    BubbleCollisionReaction ReactionTo(const Bubble& bubble) const
    {
        // The first rule with an answer decides, so the order of the rules matters.
        for (const BubbleCollision& rule : rules)
        {
            const auto reaction = rule.method(BubbleCollisionType::BulletHit, shot, bubble);
            if (reaction != BubbleCollisionReaction::None)
                return reaction;
        }
        return BubbleCollisionReaction::None;
    }

    // Nothing when the shot bounces off.
    std::optional<float> ValueOfTouch(const Bubble& touched, Vector2 shotPosition)
    {
        const auto reaction = ReactionTo(touched);
        // A bubble without a chunk counts as a bounce whatever the rules say, so the code below
        // can use its chunk unchecked.
        if (!touched.chunk() || reaction == BubbleCollisionReaction::None)
            return std::nullopt;
        if (!HasAny(reaction, BubbleCollisionReaction::Chunk | BubbleCollisionReaction::HitChunk))
            return HasAny(reaction, BubbleCollisionReaction::HitMe) ? LossWithout({&touched}) : wastedValue;

        BubbleSet group;
        const auto gather = [&](const Bubble& member) {
            for (const auto& each : member.chunk()->bubbles())
                group.insert(each.Get());
        };
        gather(touched);
        // Estimates where the shot would settle: one pitch from the touched bubble's centre,
        // towards the shot. Friends of the shot around that place bring their whole chunks into
        // the group.
        const Vector2 slot = touched.position() + (shotPosition - touched.position()).normalized() * slotPitch;
        for (const auto& collider : Physics::OverlapCircle(slot, slotPitch * 0.7f))
        {
            const auto neighbour = BubbleBody::BubbleOf(collider->object());
            if (neighbour && neighbour->chunk() && neighbour->IsChunkFriendWith(shot))
                gather(*neighbour);
        }
        return group.size() > 1 || !touched.chunk()->HasNearChunck() ? LossWithout(group) : joinValue;
    }

    // How many bubbles go with these: they themselves, and all that nothing else holds.
    float LossWithout(const BubbleSet& gone)
    {
        // Many angles end at the same group, so the fill runs once for each distinct set.
        if (const auto known = losses.find(gone); known != losses.end())
            return known->second;

        std::unordered_set<const Bubble*> held;
        std::vector<const Bubble*> open;
        const auto hold = [&](const Bubble* bubble) {
            if (bubble && !gone.contains(bubble) && held.insert(bubble).second)
                open.push_back(bubble);
        };
        // The fill starts from the glued bubbles that remain. With 40 bubbles, 3 gone and 5 more
        // hanging from those alone, 32 are held and the loss is 8.
        for (const auto& bubble : structure)
            hold(IsGlued(*bubble) ? bubble.Get() : nullptr);
        while (!open.empty())
        {
            const Bubble& bubble = *open.back();
            open.pop_back();
            for (const auto& joint : bubble.joints)
                hold(joint->GetAnother(bubble).Get());
        }
        return losses[gone] = static_cast<float>(std::ssize(structure) - std::ssize(held));
    }

    const Bubble& shot;
    const Vector2 origin;
    const Rect view;
    const std::vector<Ref<Bubble>> structure;
    const std::vector<BubbleCollision> rules = Field::CollisionRules();
    std::map<BubbleSet, float> losses;
};

}

ShotPlan PlanShot(const BubbleGun& gun, const Bubble& shot)
{
    Planner planner(gun, shot);
    std::vector<ShotPlan> fan;
    // Stays a step inside the range: 150 degrees gives 74 steps each way, from 16 to 164. A range
    // below 2 leaves the fan empty, and the starting plan is returned.
    const int stepsEachWay = FloorToInt(gun.range / 2 / angleStep) - 1;
    for (int step = -stepsEachWay; step <= stepsEachWay; ++step)
    {
        const float angle = ShotPlan().angle + static_cast<float>(step) * angleStep;
        fan.push_back({angle, planner.ValueOf(angle)});
    }

    // The structure sways and no hand is steady, so an angle is worth what its neighbours are too.
    ShotPlan best{.value = lostValue * 2};
    for (std::size_t i = 0; i < fan.size(); ++i)
    {
        float value = 0;
        float worst = fan[i].value;
        for (std::size_t off = 0; off < errorOdds.size(); ++off)
        {
            // The worst value carries over as the error grows. For values 5, 5 and -6 at zero, one
            // and two steps off, the blend is 0.6 * 5 - 0.4 * 6 = 0.6. At the ends of the fan the
            // index is clamped, which also keeps the unsigned subtraction from wrapping.
            worst = std::min({worst, fan[i - std::min(i, off)].value, fan[std::min(i + off, fan.size() - 1)].value});
            value += errorOdds[off] * worst;
        }
        // On a tie the smaller angle stays.
        if (value > best.value)
            best = {fan[i].angle, value};
    }
    return best;
}

}
