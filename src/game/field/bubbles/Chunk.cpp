/*
 * Groups bubbles into chunks by flooding along their joints, and searches from chunk to chunk to
 * learn whether a group still hangs from glue. A member points back at its chunk, so the list and
 * that pointer have to change together. Whatever takes bubbles away collects the neighbouring
 * chunks while the joints to them still exist, then tests whether they must fall. The destroyed
 * flag is set before members are hit or dropped, so that calls which come back to the chunk end
 * early.
 */
#include "game/field/bubbles/Chunk.h"

#include "engine/core/Time.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/BubbleJoint.h"
#include "game/field/bubbles/BubbleModifier.h"
#include "game/field/bubbles/BubbleTraits.h"
#include "game/level/content/ContentTraits.h"
#include "game/level/session/LevelEvents.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/ui/UIRefresh.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <utility>

namespace Hexpop
{

namespace
{

// In units a second.
constexpr float waveSpeed = 10;

}

void Chunk::Add(Bubble& bubble)
{
    // The copy keeps the old chunk alive while its last member may be leaving it.
    const auto former = bubble.chunk();
    if (former.get() == this)
        return;
    if (former)
        former->Remove(bubble);
    Enrol(bubble);
}

void Chunk::AddWithJoints(Bubble& bubble)
{
    Add(bubble);
    FloodFrom(bubble);
}

// Moving the members one by one would split the other chunk, and its halves would be found to hang from nothing.
void Chunk::Add(Chunk& other)
{
    if (&other == this)
        return;
    other._destroyed = true;
    // The list is moved out first. Each bubble enrolled here takes an owner from the other chunk,
    // which may be gone before the loop ends.
    for (const auto& member : std::exchange(other._bubbles, {}))
        Enrol(*member);
}

void Chunk::AddWithJoints(Chunk& other)
{
    if (&other == this)
        return;
    // Add empties the other chunk's list, so the newcomers are copied for the flood that follows.
    const auto newcomers = other._bubbles;
    Add(other);
    for (const auto& member : newcomers)
        FloodFrom(*member);
}

void Chunk::Remove(Bubble& bubble)
{
    if (bubble.chunk().get() != this)
        return;
    // The leaving bubble may be the chunk's last owner.
    const auto self = Share(this);
    const Ref<Bubble> leaving = &bubble;
    // Taken before the bubble loses its chunk, since these neighbours may have hung from glue
    // through it.
    const Chunks near = NearChunks({&leaving, 1});

    // Break erases from the bubble's own list, so the loop runs over a copy.
    for (const auto& joint : std::vector(bubble.joints))
    {
        if (joint->IsChunkJoint() && joint->GetAnother(bubble)->chunk() == self)
            joint->Break();
    }
    // From here on nothing can hang from the bubble, whatever joints it has left.
    Forget(bubble);
    if (_destroyed)
        return;
    Split();
    TestHold(near);
}

void Chunk::Forget(Bubble& bubble)
{
    if (std::erase(_bubbles, &bubble) != 0)
        bubble.SetChunk(nullptr);
}

void Chunk::Split()
{
    if (std::exchange(_destroyed, true))
        return;
    const auto self = Share(this);
    const Chunks near = NearChunks(_bubbles);
    const auto members = std::exchange(_bubbles, {});
    // All members are cleared before any flood starts, because a flood takes only bubbles without
    // a chunk. With A, B and C in a row and the joint between B and C gone, A takes B, and C then
    // starts a second piece.
    for (const auto& member : members)
        member->SetChunk(nullptr);

    Chunks pieces;
    for (const auto& member : members)
    {
        if (!member->chunk())
            pieces.emplace_back(std::make_shared<Chunk>())->AddWithJoints(*member);
    }
    // Tested only once all the pieces exist. A search skips bubbles without a chunk, so an earlier
    // test could miss the way to glue through a piece not yet made.
    TestHold(pieces);
    TestHold(near);
}

bool Chunk::IsGlued() const
{
    const auto isGlue = [](const Ref<BubbleModifier>& modifier) { return dynamic_cast<IBubbleGlue*>(modifier.Get()); };
    const auto carriesGlue = [&](const Ref<Bubble>& member) { return std::ranges::any_of(member->modifiers, isGlue); };
    return !_destroyed && std::ranges::any_of(_bubbles, carriesGlue);
}

bool Chunk::IsGluedJoints()
{
    // The group is empty both when glue is found and when this chunk is destroyed, so the flag
    // tells the two apart.
    return FindLooseGroup().empty() && !_destroyed;
}

bool Chunk::HasNearChunck() const
{
    return std::ranges::any_of(_bubbles, [this](const Ref<Bubble>& member) {
        return std::ranges::any_of(member->joints, [&](const auto& joint) {
            // A neighbour without a chunk counts as well, since null is not this chunk.
            return joint->IsChunkJoint() && joint->GetAnother(*member)->chunk().get() != this;
        });
    });
}

void Chunk::OnNearHit()
{
    const Chunks group = FindLooseGroup();
    // The whole group is marked before any member drops, so a test or split set off by the falling
    // leaves these chunks alone.
    for (const auto& chunk : group)
        chunk->_destroyed = true;
    for (const auto& chunk : group)
        chunk->DropMembers();
}

void Chunk::Break()
{
    if (std::exchange(_destroyed, true))
        return;
    const auto self = Share(this);
    // With the flag already set, the search passes over this chunk as if it had gone, while its
    // joints still show who the neighbours are.
    TestHold(NearChunks(_bubbles));
    DropMembers();
}

bool Chunk::Hit()
{
    if (_destroyed)
        return false;
    const Chunks near = NearChunks(_bubbles);
    const Vector2 sum = std::transform_reduce(_bubbles.begin(), _bubbles.end(), Vector2::zero, std::plus(),
                                              [](const Ref<Bubble>& member) { return member->position(); });
    // The mean position of the members: for (0, 0), (2, 0) and (4, 0) the sum is (6, 0) and the
    // point (2, 0). The lower bound of 1 avoids a division by zero in an empty chunk.
    GatherScoreAt(sum / static_cast<float>(std::max(Size(), 1)));
    HitWithoutNears();
    TestHold(near);
    return true;
}

void Chunk::Hit(Vector2 point)
{
    if (_destroyed || _bubbles.empty())
        return;
    const Bubble& first = *_bubbles.front();
    // Listeners hear of the hit while the scores are still spread over the members, as Hitting has
    // not yet gathered them.
    first.events().onChankHit(*this);
    first.space->coroutine.Run(Hitting(point));
}

void Chunk::HitWithoutNears()
{
    if (std::exchange(_destroyed, true))
        return;
    for (const auto& member : std::vector(_bubbles))
        member->Hit();
}

Chunk::Chunks Chunk::NearChunks(std::span<const Ref<Bubble>> members) const
{
    Chunks near;
    for (const auto& member : members)
    {
        for (const auto& joint : member->joints)
        {
            const auto& chunk = joint->GetAnother(*member)->chunk();
            // Several joints may lead to the same chunk, which is listed once.
            if (chunk && chunk.get() != this && std::ranges::find(near, chunk) == near.end())
                near.push_back(chunk);
        }
    }
    return near;
}

Chunk::Chunks Chunk::FindLooseGroup()
{
    Chunks group;
    Chunks pending{Share(this)};
    // Chunks are noted when they are queued, so a ring of chunks does not keep the search going.
    std::unordered_set<const Chunk*> seen{this};
    while (!pending.empty())
    {
        const auto chunk = std::move(pending.back());
        pending.pop_back();
        // A destroyed chunk neither holds anything nor leads the search further.
        if (chunk->_destroyed)
            continue;
        // One glued chunk holds the whole group. If A is jointed to B and B to a glued C, the
        // search from A drops what it has collected and nothing falls.
        if (chunk->IsGlued())
            return {};
        group.push_back(chunk);
        for (auto& near : chunk->NearChunks(chunk->_bubbles))
        {
            if (seen.insert(near.get()).second)
                pending.push_back(std::move(near));
        }
    }
    return group;
}

void Chunk::TestHold(const Chunks& chunks)
{
    // When one test lets a group fall, later chunks of that group are already destroyed and their
    // tests do nothing.
    for (const auto& chunk : chunks)
        chunk->OnNearHit();
}

void Chunk::Enrol(Bubble& bubble)
{
    _bubbles.emplace_back(&bubble);
    // Shared ownership passes to the member here, so the chunk must already be held by a
    // shared_ptr.
    bubble.SetChunk(Share(this));
    if (bubble.bubbleBody)
        bubble.bubbleBody->SetupForChunk();
}

// Depth first, with a stack of its own: one chunk may be a whole stage.
void Chunk::FloodFrom(Bubble& start)
{
    struct Visit
    {
        Bubble* bubble;
        std::size_t nextJoint = 0;
    };
    std::vector<Visit> path{{&start}};
    while (!path.empty())
    {
        // These names refer into the path, so they must not be used after a push, which may move
        // its elements.
        auto& [bubble, nextJoint] = path.back();
        if (nextJoint == bubble->joints.size())
        {
            path.pop_back();
            continue;
        }
        Bubble* const other = bubble->joints[nextJoint++]->GetAnother(*bubble).Get();
        if (other && !other->chunk() && other->IsChunkFriendWith(*bubble))
        {
            // Enrolled before its own joints are walked, so no other joint can take it again.
            Enrol(*other);
            path.push_back({other});
        }
    }
}

void Chunk::DropMembers()
{
    for (const auto& member : std::vector(_bubbles))
    {
        member->BreakJoints();
        member->HitModifiers();
        if (member->bubbleBody)
            member->bubbleBody->SetupForFalling();
    }
}

// The whole score is then shown once, there.
void Chunk::GatherScoreAt(Vector2 point)
{
    int total = 0;
    Bubble* nearest = nullptr;
    const auto remoteness = [point](const Bubble& bubble) { return (bubble.position() - point).sqrMagnitude(); };
    for (const auto& member : _bubbles)
    {
        // One that is popping already has paid its own score, or is about to.
        if (!member->destroyable() || member->destroying())
            continue;
        // The total is moved, not changed: three bubbles worth 10 with the second nearest end as
        // 0, 30 and 0.
        total += std::exchange(member->destroyable()->scoreReward, 0);
        if (!nearest || remoteness(*member) < remoteness(*nearest))
            nearest = member.Get();
    }
    if (nearest)
        nearest->destroyable()->scoreReward = total;
}

Coroutine Chunk::Hitting(Vector2 point)
{
    if (std::exchange(_destroyed, true))
        co_return;
    // Fetched while the list is known to have a member, which may no longer hold after the wave.
    const auto events = _bubbles.front()->context->GetArgument<LevelEvents>();
    GatherScoreAt(point);

    struct Waiting
    {
        Ref<Bubble> bubble;
        float distance;
    };
    std::vector<Waiting> waiting;
    for (const auto& member : _bubbles)
    {
        // Distances are measured once, so the order of the wave does not depend on later movement.
        waiting.push_back({member, Distance(member->position(), point)});
        if (member->bubbleBody)
            member->bubbleBody->SetEnabled(false);
    }

    for (const float start = Time::time();;)
    {
        // The reach is 2 units in the first pass, and 2 + 0.3 * 10 = 5 units after 0.3 seconds.
        const float reach = waveHeadStart + (Time::time() - start) * waveSpeed;
        const auto isReached = [reach](const Waiting& each) { return each.distance <= reach; };
        for (const Waiting& each : waiting)
        {
            // A bubble that has gone before its turn is not hit, but is still erased below.
            if (!isReached(each) || !each.bubble)
                continue;
            // Collected before the hit, since popping breaks the joints that lead to these chunks.
            const Chunks near = NearChunks({&each.bubble, 1});
            each.bubble->Hit();
            TestHold(near);
        }
        // The same reach serves the loop and this erasure, so no bubble is dropped from the list
        // without its turn.
        std::erase_if(waiting, isReached);
        if (waiting.empty())
            break;
        co_yield nextFrame;
    }
    RefreshUI();
    events->onAfterHit();
}

}
