/*
 * Ties a modifier's bubble to the one in the target slot with two links: the physical one, which
 * Build makes through the body, and a TieJoint for the chunks. The target must be set before
 * OnAllContentIsCreated, which looks for the bubble and makes both links or kills the modifier.
 */
#include "game/field/holders/TieModifiers.h"

#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/BubbleJoint.h"
#include "game/field/holders/Rope.h"
#include "game/level/design/DesignVariables.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

namespace
{

// Tells the chunks that the two bubbles hang together.
class TieJoint final : public BubbleJoint
{
public:
    TieJoint(Ref<TieModifier> owner, Ref<Bubble> a, Ref<Bubble> b)
        : BubbleJoint(std::move(a), std::move(b)), owner(std::move(owner))
    {
    }

    // Takes the modifier down along with the joint. The check covers a modifier that has gone
    // first.
    void Break() override
    {
        if (owner)
            owner->Kill();
        BubbleJoint::Break();
    }

private:
    Ref<TieModifier> owner;
};

}

void TieModifier::OnAllContentIsCreated()
{
    // A bubble with the right coordinate but no chunk does not count.
    const auto isTarget = [this](const Bubble& each) { return each.chunk() && each.coordinate == target; };
    // A negative Y means that there is no target, and the search is skipped.
    const auto targetBubble = target.Y >= 0 ? context->Get<Bubble>(isTarget) : nullptr;
    // The order matters: the null checks guard the dereferences, and Build comes last because it
    // changes the scene. A target that is the modifier's own bubble also ends in Kill.
    if (bubble && targetBubble && targetBubble != bubble && Build(*bubble->rigidbody2D, *targetBubble->rigidbody2D))
        std::make_shared<TieJoint>(this, bubble, targetBubble)->Apply();
    else
        Kill();
}

VariableTypes TieModifier::GetVariblesTypes() const
{
    return Adding<BubbleTargetVariable>(BubbleModifier::GetVariblesTypes());
}

void TieModifier::SetupVariable(const ContentDesignVariable& variable)
{
    BubbleModifier::SetupVariable(variable);
    if (const auto* const slot = variable.As<BubbleTargetVariable>())
        target = slot->target;
}

void TieModifier::Serialize(Writer& writer) const
{
    BubbleModifier::Serialize(writer);
    writer.Write("editorColor", editorColor);
}

void TieModifier::Deserialize(const Reader& reader)
{
    BubbleModifier::Deserialize(reader);
    reader.Read("editorColor", editorColor);
}

// False makes the caller kill the modifier, so no TieJoint is left without a rope.
bool RopeBubbleModifier::Build(Rigidbody& pointA, Rigidbody& pointB)
{
    const auto rope = body.ref().As<Rope>();
    if (rope)
        rope->BuildRope(pointA, pointB);
    return static_cast<bool>(rope);
}

bool BeamBubbleModifier::Build(Rigidbody& pointA, Rigidbody& pointB)
{
    const auto beam = body.ref().As<Beam>();
    if (beam)
        beam->BuildBeam(pointA, pointB);
    return static_cast<bool>(beam);
}

}
