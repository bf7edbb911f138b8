/*
 * Rewinds the "Show" clip on Rollout if the object has an animator, and adds the label to the
 * described fields.
 */
#include "game/meta/tutorials/TextHintBody.h"

#include "engine/text/Label.h"
#include "kit/ui/behaviours/ContentAnimator.h"

namespace Hexpop
{

void TextHintBody::Rollout()
{
    if (const auto animator = object().Get<ContentAnimator>())
        animator->Rewind("Show");
}

void TextHintBody::Describe(Fields& fields)
{
    SpaceMonitorObject::Describe(fields);
    fields("label", label);
}

}
