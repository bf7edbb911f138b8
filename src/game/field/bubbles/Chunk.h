#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Vector.h"
#include "game/Game.h"

#include <span>
#include <vector>

namespace Hexpop
{

class Bubble;

// A connected group of bubbles that match: what pops together, and what falls together. Make it with
// std::make_shared; its members own it. Once it has popped, fallen, been split or been merged into another it is
// destroyed, and ignores all of these.
class Chunk final : public Object
{
public:
    // In world units. The bubbles this close to the impact pop in the frame of the hit, the rest in a wave after it.
    static constexpr float waveHeadStart = 2;

    const std::vector<Ref<Bubble>>& bubbles() const { return _bubbles; }
    int Size() const { return static_cast<int>(_bubbles.size()); }
    bool destroyed() const { return _destroyed; }

    // Takes a bubble, out of its old chunk if it has one.
    void Add(Bubble& bubble);
    // Also takes every chunkless friend that can be reached from it along joints.
    void AddWithJoints(Bubble& bubble);
    // Both take all the members of another chunk, with their joints whole.
    void Add(Chunk& other);
    void AddWithJoints(Chunk& other);

    // Breaks the bubble's joints into this chunk, and splits what is left.
    void Remove(Bubble& bubble);
    // Only strikes the bubble off the list.
    void Forget(Bubble& bubble);
    // Groups the members anew, and lets fall whatever has lost its hold. For when joints or glue have gone.
    void Split();

    // Whether a member carries a mount or a balloon.
    bool IsGlued() const;
    // Whether joints of any kind lead from here to a glued chunk.
    bool IsGluedJoints();
    // Whether a member has a neighbour outside the chunk. Ropes and beams do not count.
    bool HasNearChunck() const;

    // Falls, unless something still holds it.
    void OnNearHit();
    void Break();

    // Pops all at once. False when it is destroyed already.
    bool Hit();
    // Pops as a wave that spreads from a point.
    void Hit(Vector2 point);
    // Pops all at once, with a score for each bubble and no thought for what hangs from them.
    void HitWithoutNears();

private:
    using Chunks = std::vector<std::shared_ptr<Chunk>>;

    // The other chunks that these members are jointed to.
    Chunks NearChunks(std::span<const Ref<Bubble>> members) const;
    // This chunk and all that are jointed to it, near or far; none if any of them is glued.
    Chunks FindLooseGroup();
    static void TestHold(const Chunks& chunks);

    void Enrol(Bubble& bubble);
    void FloodFrom(Bubble& start);
    void DropMembers();
    void GatherScoreAt(Vector2 point);
    Coroutine Hitting(Vector2 point);

    std::vector<Ref<Bubble>> _bubbles;
    bool _destroyed = false;
};

}
