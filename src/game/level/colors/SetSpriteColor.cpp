/*
 * Fits one component of an object to an item colour, by tinting it or by swapping its sprite.
 * SetColor goes by the action to Tint or SetSprite, which reach the component through component().
 * A painter whose target is Repaint has no component, and hands a tint on to the other painters
 * below it.
 */
#include "game/level/colors/SetSpriteColor.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/field/colors/RealColors.h"

#include <algorithm>

namespace Hexpop
{

namespace
{

Ref<Tinted> FindTarget(const SceneObject& object, PaintTarget target)
{
    switch (target)
    {
    case PaintTarget::Sprite:
        return object.Get<SpriteRenderer>();
    case PaintTarget::Image:
        return object.Get<Image>();
    case PaintTarget::Text:
        return object.Get<Text>();
    case PaintTarget::ParticleSystem:
        return object.Get<ParticleSystem>();
    case PaintTarget::TrailRenderer:
        return object.Get<TrailRenderer>();
    // Gives null, because such a painter works through others.
    case PaintTarget::Repaint:
        break;
    }
    return nullptr;
}

}

EnumNames<SetSpriteColor::Action> NamesOf(SetSpriteColor::Action)
{
    using enum SetSpriteColor::Action;
    return {{"ChangeColor", ChangeColor}, {"ChangeSprite", ChangeSprite}};
}

void SetSpriteColor::SpriteInfo::Describe(Fields& fields)
{
    fields("color", color);
    fields("sprite", sprite);
}

void SetSpriteColor::SetColor(ItemColor itemColor)
{
    // When sprites are swapped, a colour without a row leaves the present sprite as it is.
    if (action == Action::ChangeColor)
        Tint(RealColors::Get(itemColor));
    else if (auto own = GetSprite(itemColor))
        SetSprite(std::move(own));
}

void SetSpriteColor::SetColor(Color value, bool changeAlpha)
{
    // A painter that swaps sprites ignores plain colours. Without changeAlpha the present alpha
    // stays: an opaque red on a component at 0.4 becomes red at 0.4.
    if (action == Action::ChangeColor)
        Tint(changeAlpha ? value : value.WithAlpha(color().a));
}

std::shared_ptr<Sprite> SetSpriteColor::GetSprite(ItemColor itemColor) const
{
    // The first row with the colour counts; a second one for it is not reached.
    const auto row = std::ranges::find(sprites, itemColor, &SpriteInfo::color);
    return action == Action::ChangeSprite && row != sprites.end() ? row->sprite : nullptr;
}

Color SetSpriteColor::color() const
{
    // Repaint has to be dealt with first, as its component() is null.
    return target == PaintTarget::Repaint ? Color::white : component()->color();
}

std::shared_ptr<Sprite> SetSpriteColor::sprite() const
{
    // Only these two kinds have a sprite here; texts, particles and trails give null.
    if (const auto renderer = component().As<SpriteRenderer>())
        return renderer->sprite();
    const auto image = component().As<Image>();
    return image ? image->sprite() : nullptr;
}

void SetSpriteColor::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("target", target);
    fields("action", action);
    fields("sprites", sprites);
}

Ref<Tinted> SetSpriteColor::component() const
{
    // Once found, the component is kept, so a target changed later has no effect. A null is not
    // kept, and the next call searches again.
    if (!_component)
        _component = FindTarget(object(), target);
    return _component;
}

void SetSpriteColor::Tint(Color value)
{
    if (target != PaintTarget::Repaint)
        return component()->SetColor(value);

    // The search reaches everything below already, and two of these on one object would call each other for ever.
    for (const auto& other : object().GetAllInChildren<SetSpriteColor>(Inactive::Include))
    {
        // Passing false keeps each painter's own alpha, whatever the caller chose for this one.
        if (other->target != PaintTarget::Repaint)
            other->SetColor(value, false);
    }
}

void SetSpriteColor::SetSprite(std::shared_ptr<Sprite> value)
{
    if (const auto renderer = component().As<SpriteRenderer>())
        renderer->SetSprite(std::move(value));
    else if (const auto image = component().As<Image>())
        image->SetSprite(std::move(value));
}

// Painters on inactive objects are coloured too, so that they are right when shown. One below a
// Repaint painter may be tinted twice, with the same colour.
void Repaint(const SceneObject& object, ItemColor color)
{
    for (const auto& painter : object.GetAllInChildren<SetSpriteColor>(Inactive::Include))
        painter->SetColor(color);
}

}
