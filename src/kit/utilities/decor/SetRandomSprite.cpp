/*
 * Picks a random sprite and sets it on the SpriteRenderer or the Image, as the target says.
 */
#include "kit/utilities/decor/SetRandomSprite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "kit/utilities/random/RandomPicks.h"

namespace Zerith
{

EnumNames<SetRandomSprite::Target> NamesOf(SetRandomSprite::Target)
{
    return {{"Sprite", SetRandomSprite::Target::Sprite}, {"Image", SetRandomSprite::Target::Image}};
}

void SetRandomSprite::Set()
{
    // Leaves before any component is looked up or a pick is made, so an empty list keeps the
    // sprite the object already has.
    if (sprites.empty())
        return;
    if (target == Target::Sprite)
        object().Get<SpriteRenderer>()->SetSprite(GetRandom(sprites));
    else
        object().Get<Image>()->SetSprite(GetRandom(sprites));
}

void SetRandomSprite::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("target", target);
    fields("sprites", sprites);
}

}
