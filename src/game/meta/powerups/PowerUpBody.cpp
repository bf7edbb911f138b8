/*
 * Adds the icon to the fields that the base class describes.
 */
#include "game/meta/powerups/PowerUpBody.h"

#include "engine/render/SpriteRenderer.h"

namespace Hexpop
{

void PowerUpBody::Describe(Fields& fields)
{
    SpaceMonitorObject::Describe(fields);
    fields("icon", icon);
}

}
