#pragma once

#include "engine/scene/SceneObject.h"
#include "kit/Kit.h"

namespace Zerith
{

// Which component of its object a painter colours.
enum class PaintTarget
{
    Sprite,
    Image,
    Text,
    ParticleSystem,
    TrailRenderer,
    // The other painters of the object and its descendants.
    Repaint
};

EnumNames<PaintTarget> NamesOf(PaintTarget);

// A component that knows what to colour when its object, or one above it, is repainted.
class IRepaintable
{
public:
    virtual ~IRepaintable() = default;

    virtual void SetColor(Color color, bool changeAlpha) = 0;
};

// Reaches inactive descendants too.
void Repaint(const SceneObject& object, Color color, bool changeAlpha = false);

}
