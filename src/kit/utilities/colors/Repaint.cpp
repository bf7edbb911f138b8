/*
 * Hands a colour to the painters found under an object, inactive ones included, and leaves each to
 * decide what it changes; it also pairs the paint targets with their names.
 */
#include "kit/utilities/colors/Repaint.h"

namespace Zerith
{

EnumNames<PaintTarget> NamesOf(PaintTarget)
{
    return {{"Sprite", PaintTarget::Sprite},
            {"Image", PaintTarget::Image},
            {"Text", PaintTarget::Text},
            {"ParticleSystem", PaintTarget::ParticleSystem},
            {"TrailRenderer", PaintTarget::TrailRenderer},
            {"Repaint", PaintTarget::Repaint}};
}

void Repaint(const SceneObject& object, Color color, bool changeAlpha)
{
    for (const Ref<IRepaintable>& painter : object.GetAllInChildren<IRepaintable>(Inactive::Include))
        painter->SetColor(color, changeAlpha);
}

}
