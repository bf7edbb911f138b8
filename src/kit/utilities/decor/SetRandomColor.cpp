/*
 * Picks a random colour and applies it to one component or, for Repaint, to the painters under the
 * object. Painted chooses the component for both reading and writing.
 */
#include "kit/utilities/decor/SetRandomColor.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "kit/utilities/random/RandomPicks.h"

namespace Zerith
{

void SetRandomColor::Set()
{
    if (!colors.empty())
        SetColor(GetRandom(colors));
}

Color SetRandomColor::color() const
{
    const Tinted* const painted = Painted();
    return painted ? painted->color() : Color::white;
}

void SetRandomColor::SetColor(Color value)
{
    if (Tinted* const painted = Painted())
        painted->SetColor(value);
    else if (target == PaintTarget::Repaint)
        Repaint(object(), value);
}

void SetRandomColor::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("target", target);
    fields("colors", colors);
}

Tinted* SetRandomColor::Painted() const
{
    if (target == PaintTarget::Sprite)
        return &*object().Get<SpriteRenderer>();
    if (target == PaintTarget::Image)
        return &*object().Get<Image>();
    return nullptr;
}

}
