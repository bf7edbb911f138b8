/*
 * Walks the descendants of the body and switches those tagged colorBlindTag, leaving the rest
 * alone.
 */
#include "kit/runtime/spaces/SpaceMonitorObject.h"

namespace Zerith
{

void SpaceMonitorObject::SetColorBlind(bool enabled)
{
    for (const auto& descendant : object().Descendants())
    {
        if (descendant && descendant->tag == colorBlindTag)
            descendant->SetActive(enabled);
    }
}

}
