/*
 * Brings the background's end colour to that of the current decorator, by a fade after a change
 * and by a direct copy each frame once the fade is over.
 */
#include "game/field/colors/ColorDecorator.h"

#include "engine/core/Time.h"
#include "engine/ui/ColorGradient.h"
#include "game/field/bubbles/BubbleTraits.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

namespace
{

constexpr float fadeSeconds = 0.5f;

}

void ColorDecorator::SetDecorator(const Ref<IDecorator>& decorator)
{
    currentDecorator = decorator.Lock();
    // Starts from the colour now shown, so a change in the middle of a fade does not jump.
    if (background && currentDecorator)
        colorFade = Fade{background->endColor, currentDecorator->GetDecorColor()};
}

void ColorDecorator::UpdateFrame(Updater&)
{
    if (!background || !currentDecorator)
        return;
    if (!colorFade)
    {
        background->endColor = currentDecorator->GetDecorColor();
        return;
    }

    // Drawn before progress grows: frames of 0.125 seconds draw 0, 0.25, 0.5, 0.75 and 1, and the
    // last ends the fade.
    background->endColor = Lerp(colorFade->from, colorFade->to, colorFade->progress);
    if (colorFade->progress >= 1)
        colorFade.reset();
    else
        colorFade->progress += Time::deltaTime() / fadeSeconds;
}

void ColorDecorator::OnAddToSpace(Space& space)
{
    GameEntity::OnAddToSpace(space);
    background = ObjectTag::Get<ColorGradient>("Decor.Background");
}

}
