/*
 * Runs the life of a content that sits in a slot: its colour, the hits it takes, its destruction
 * and what is stored of it. Hit takes off a layer or starts the Destruction coroutine, which
 * announces the event, plays the effect, adds the score, lets the content do its own part and
 * finally kills it. What a content can do is asked through its traits, so the same code serves
 * contents with and without colour, layers or destruction. On entering a space the colour is
 * settled from the design and the palette, and painted on the body.
 */
#include "game/level/content/HexaSlotContent.h"

#include "engine/core/Log.h"
#include "game/field/colors/ColorMask.h"
#include "game/level/colors/SetSpriteColor.h"
#include "game/level/content/PlaceEffect.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/runtime/spaces/SpaceLinkerJob.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/effects/IEffect.h"

namespace Hexpop
{

namespace
{

// From the effect and the score to the content's own part of the destruction.
constexpr float destructionLeadSeconds = 0.05f;

}

void HexaSlotContent::Repaint(HexaSlotContent& coloredObject, ItemColor color)
{
    if (!coloredObject.colored())
        return;
    // The colour is stored even when there is no body to paint yet.
    coloredObject.SetColor(color);
    if (!coloredObject.body)
        return;
    if (dynamic_cast<IColorBlindAgent*>(&coloredObject))
        coloredObject.body->SetColorBlind(true);
    Hexpop::Repaint(coloredObject.body->object(), color);
}

bool HexaSlotContent::Hit()
{
    // A content under destruction is still alive until Kill, so both conditions are needed to keep
    // a second hit from starting a second destruction and scoring twice.
    if (!IsAlive() || (destroyable() && destroying()))
        return false;

    // The count drops before the test. With layer at 2, the first hit leaves 1 and reports
    // OnChangeLayer(1); the second leaves 0 and falls through to the destruction. A content
    // without layers goes there on its first hit.
    if (ILayered* const layers = layered(); layers && --layers->layer > 0)
        layers->OnChangeLayer(layers->layer);
    else if (destroyable())
        space->coroutine.Run(Destruction());
    return true;
}

Coroutine HexaSlotContent::Destruction()
{
    // At each wait the content may fall out of the field or be cleared away, which has settled its account.
    _destroying = true;
    // Guarded keeps an exception in the hook from ending the coroutine before it reaches Kill.
    Guarded([this] { OnStartDestroying(); });
    if (sound)
        sound->Play("Destroying");
    co_yield nextFrame;
    if (!IsAlive())
        co_return;

    // Whatever fails here, the content must still go: nothing can hit it again.
    Guarded([this] { events().onStartDestroying(*this); });
    Guarded([this] { PlayDestroyingEffect(); });
    Guarded([this] { context->Get<LevelRule>()->AddScorePoint(*this); });
    co_yield Wait(destructionLeadSeconds);
    if (IsAlive())
        co_yield destroyable()->Destroying();
    if (!IsAlive())
        co_return;

    // These three share one guard: if OnEndDestroying throws, neither event is sent, but Kill
    // still follows.
    Guarded([this] {
        OnEndDestroying();
        events().onSlotContentDestroyed(*this);
        events().onSomeContentDestroyed();
    });
    Kill();
}

void HexaSlotContent::PlayDestroyingEffect()
{
    // An empty name means no effect, and PlaceEffect is then not called.
    const auto effect = destroyingEffect.empty() ? nullptr : PlaceEffect<IEffect>(*space, destroyingEffect, position());
    if (!effect)
        return;
    // The colour comes before the hook, so that OnCreateDestroyingEffect can change what the paint
    // has set, and both come before Play.
    if (colored())
        Hexpop::Repaint(effect->object(), color());
    OnCreateDestroyingEffect(*effect);
    effect->Play(context);
}

VariableTypes HexaSlotContent::GetVariblesTypes() const
{
    // The base's kinds come first. A content with both traits gets a colour variable and then a
    // layer variable.
    VariableTypes types = BubbleLevelContent::GetVariblesTypes();
    if (colored())
        types = Adding<ColoredVariable>(types);
    if (layered())
        types = Adding<LayeredVariable>(types);
    return types;
}

void HexaSlotContent::SetupVariable(const ContentDesignVariable& variable)
{
    BubbleLevelContent::SetupVariable(variable);
    if (const auto* const designed = variable.As<ColoredVariable>())
    {
        // The whole variable is kept, not just its colour, because ResolveColor also needs its
        // mask.
        coloredVariable = *designed;
        SetColor(designed->color);
    }
    else if (const auto* const layers = variable.As<LayeredVariable>())
    {
        if (!layered())
            throw std::logic_error("'" + ID + "' has no layers");
        // The design sets the layers that are left, and does not touch layersCount.
        layered()->layer = layers->count;
    }
}

bool HexaSlotContent::IsSuitableForJob(const IJob& job) const
{
    return !dynamic_cast<const SpaceLinkerJob*>(&job);
}

void HexaSlotContent::Serialize(Writer& writer) const
{
    BubbleLevelContent::Serialize(writer);
    // The trait tests here must match those in Deserialize, which reads a key under the same
    // condition. The design's coloredVariable is not written, so a clone starts without one and
    // its design has to be applied to it.
    if (colored())
        writer.WriteEnum("color", color());
    if (const IDestroyable* const target = destroyable())
    {
        writer.Write("scoreReward", target->scoreReward);
        writer.Write("destrEffect", destroyingEffect);
    }
    if (const ILayered* const layers = layered())
    {
        writer.Write("layersCount", layers->layersCount);
        writer.Write("layer", layers->layer);
    }
}

void HexaSlotContent::Deserialize(const Reader& reader)
{
    BubbleLevelContent::Deserialize(reader);
    if (colored())
        SetColor(static_cast<ItemColor>(reader.Read<int>("color")));
    if (IDestroyable* const target = destroyable())
    {
        reader.Read("scoreReward", target->scoreReward);
        reader.Read("destrEffect", destroyingEffect);
    }
    if (ILayered* const layers = layered())
    {
        reader.Read("layersCount", layers->layersCount);
        reader.Read("layer", layers->layer);
    }
}

std::string HexaSlotContent::ToString()
{
    return FullTypeName(typeid(*this));
}

void HexaSlotContent::OnAddToSpace(Space& space)
{
    // The base goes first: the palette is looked up in the context, and Repaint can paint only a
    // body that exists by now.
    BubbleLevelContent::OnAddToSpace(space);
    if (colored() && IsColored(color()))
        Repaint(*this, ResolveColor());
}

ItemColor HexaSlotContent::ResolveColor() const
{
    // Without a designed colour the content's own is taken unmasked: a Red content stays Red and
    // needs no palette. A designed Red with its mask on goes through the palette's GetColor
    // instead.
    const ColoredVariable designed = coloredVariable.value_or(ColoredVariable(color(), false));
    if (!IsUnknown(designed.color) && !designed.mask)
        return designed.color;

    const auto palette = context->GetArgument<ColorMask>();
    if (!palette)
        throw NullReference("The context has no palette");
    // An unknown colour is drawn at random from the palette, whatever its mask says.
    return IsUnknown(designed.color) ? palette->GetRandomColor() : palette->GetColor(designed.color);
}

}
