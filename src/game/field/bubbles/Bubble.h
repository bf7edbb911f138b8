#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/field/bubbles/BubbleBody.h"
#include "game/field/bubbles/BubbleCollision.h"
#include "game/level/content/ContentTraits.h"
#include "game/level/content/HexaSlotContent.h"

namespace Vantra
{
struct Collision;
}

namespace Zerith
{
class Collision2DEvent;
}

namespace Hexpop
{

class BubbleJoint;
class BubbleModifier;
class Chunk;

// A ball of the playfield, in the gun, in flight, hanging or falling: its role tells which. The kinds derive from
// DestroyableBubble.
class Bubble : public HexaSlotContent, public ITrimmable, public IEdgeLiner, public IEdgeSensitive
{
public:
    using Role = BubbleBody::Role;
    using HexaSlotContent::HexaSlotContent;

    Role role() const { return bubbleBody ? bubbleBody->role() : Role::Unknown; }
    // Fired, and still in flight.
    bool IsShot() const { return role() == Role::Bullet; }
    // The body's; zero without one.
    Vector2 position() const override;
    void SetPosition(Vector2 value) override;

    // Alive, and not being destroyed.
    bool IsIntact() const { return IsAlive() && !destroying(); }
    // Intact, and not about to be reached by the wave that pops its chunk.
    bool IsLasting() const;

    const std::shared_ptr<Chunk>& chunk() const { return _chunk; }
    // Whether the two share a chunk, counting the first that each of them left.
    bool IsAssociatedWith(const Bubble& other) const;

    // Does nothing when the two have a chunk joint already.
    void JointWith(Bubble& other);
    // Leaves its chunk too. Whatever hung from it falls.
    void BreakJoints();
    void HitModifiers();

    // Makes the bubble's own handler the only one that hears of its body's contacts.
    void TakeOverContacts();

    bool Hit() override;
    // Pays its score and coins, for falling out of the field.
    void ToCoins(bool bonus);
    // Rasterises its look ahead for the sizes that popping takes it through, so that an avalanche does not wait.
    void PrepareLook() const;

    virtual BubbleMaterialProperty GetMaterialProperty() const { return BubbleMaterialProperty::None; }
    bool Is(BubbleMaterialProperty property) const { return HasAny(GetMaterialProperty(), property); }
    // False refuses the contact before any rule is asked.
    virtual bool FilterCollision(const Bubble& /*other*/) { return true; }
    virtual bool IsChunkFriendWith(const Bubble& /*other*/) const { return false; }
    // As the player sees it.
    virtual Color GetColor() const;

    float TrimmablePositionY() const override { return GetLiner(); }
    bool IsTrimmed() const override { return trimmed; }
    void Trim() override;
    bool CanBeTrimmed() const override { return true; }

    bool IsActualLiner() const override;
    float GetLiner() const override;
    bool IsEdgeSensitive() const override;
    void FreezByEdge(bool value) override;

    std::type_index GetContentBaseType() const override { return typeid(Bubble); }
    bool IsUniqueContent() const override { return true; }
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    // These three go stale when the bubble dies.
    Handle<BubbleBody> bubbleBody;
    Handle<Rigidbody> rigidbody2D;
    Handle<Collision2DEvent> collision2DEvent;

    std::vector<Ref<BubbleModifier>> modifiers;
    std::vector<std::shared_ptr<BubbleJoint>> joints;
    // The unit direction of the last blow; the debris flies that way.
    Vector2 hitDirection;
    int coinsReward = 0;

protected:
    Ref<SpaceMonitorObject> EmitBody() override;
    void OnRemoveFromSpace(Space& space) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCreateDestroyingEffect(IEffect& effect) override;

private:
    friend class Chunk;

    void SetChunk(std::shared_ptr<Chunk> value);
    void SetEnable(bool enable);
    void OnCollision(const Collision& collision);
    Coroutine React(std::shared_ptr<Bubble> other, BubbleCollisionType type, BubbleCollisionReaction reaction);

    std::shared_ptr<Chunk> _chunk;
    std::shared_ptr<Chunk> chunkFirst;
    bool trimmed = false;
};

}
