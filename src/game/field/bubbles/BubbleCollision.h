#pragma once

#include <concepts>
#include <vector>

namespace Hexpop
{

class Bubble;

enum class BubbleCollisionType
{
    // By the gun's shot, real or predicted.
    BulletHit = 1,
    FallingHit = 2,
    AnyHit = BulletHit | FallingHit,
    // Between two bubbles of the structure.
    ChunkCollision = 4,
    Any = -1
};

enum class BubbleCollisionReaction
{
    None = 0,
    // The shot joins the structure.
    Chunk = 1,
    // "Me" is the bubble that was touched, "bullet" the one that touched it.
    HitMe = 2,
    HitBullet = 4,
    HitUs = HitMe | HitBullet,
    HitChunk = 8,
    Hit = HitUs | HitChunk
};

enum class BubbleMaterialProperty
{
    None = 0,
    Prickly = 1,
    Hot = 2,
    Cold = 4,
    Strong = 8,
    Colored = 16,
    Fragile = 32
};

template <class T>
concept BubbleFlags = std::same_as<T, BubbleCollisionType> || std::same_as<T, BubbleCollisionReaction> ||
                      std::same_as<T, BubbleMaterialProperty>;

template <BubbleFlags Flags>
constexpr Flags operator|(Flags a, Flags b)
{
    return static_cast<Flags>(static_cast<int>(a) | static_cast<int>(b));
}

template <BubbleFlags Flags>
constexpr bool HasAny(Flags flags, Flags wanted)
{
    return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

// One rule for what happens when two bubbles touch. The rules are asked by falling priority, and in the order of their
// table among equals; the first answer decides.
struct BubbleCollision
{
    BubbleCollisionType type;
    int priority;
    BubbleCollisionReaction (*method)(BubbleCollisionType type, const Bubble& bullet, const Bubble& bubble);

    // Once, before any level is played.
    static void InitializeOnLoad(std::vector<BubbleCollision> collisions);

    // Nothing happens to a bubble that is dead or being destroyed. With an answer, both bubbles note the direction of
    // the blow.
    static BubbleCollisionReaction Collide(BubbleCollisionType type, Bubble& bullet, Bubble& bubble);
};

}
