/*
 * Recolours the sprite at every update from its fields and the unscaled time.
 */
#include "game/field/colors/RainbowSprite.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/utilities/colors/HSBColor.h"

namespace Hexpop
{

void RainbowSprite::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("frequency", frequency);
    fields("phase", phase);
    fields("saturation", saturation);
    fields("brightness", brightness);
}

void RainbowSprite::Update()
{
    HSBColor color;
    // The phase is added before the product, so it counts in seconds: at a frequency of 0.2, a
    // phase of 2.5 shifts the hue by half a round.
    color.SetH((phase + Time::unscaledTime()) * frequency);
    color.SetS(saturation);
    color.SetB(brightness);
    if (const auto sprite = spriteRenderer())
        sprite->SetColor(color.ToColor(true));
}

}
