/*
 * Tints the barrel and lists the gun body's references as named fields. Colouring does nothing
 * when the barrel, its sprite renderer or its material is absent, so callers need not check for
 * them.
 */
#include "game/field/gun/BubbleGunBody.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Hexpop
{

void BubbleGunBody::SetColor(Color color)
{
    const auto barrel = gunBody ? gunBody->object().Get<SpriteRenderer>() : nullptr;
    if (!barrel || !barrel->material)
        return;
    barrel->material->SetColor("_ColorOTR", color);
    barrel->material->SetColor("_ColorOBR", color);
}

void BubbleGunBody::Describe(Fields& fields)
{
    SpaceMonitorObject::Describe(fields);
    fields("traceDotOriginal", traceDotOriginal);
    fields("gunBody", gunBody);
    fields("currentBubbleConnector", currentBubbleConnector);
}

}
