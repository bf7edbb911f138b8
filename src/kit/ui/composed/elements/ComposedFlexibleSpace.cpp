/*
 * Writes the gap's weight into its layout element as flexible height.
 */
#include "kit/ui/composed/elements/ComposedFlexibleSpace.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Zerith
{

void ComposedFlexibleSpace::SetWeight(float weight)
{
    layout()->flexibleHeight = weight;
}

}
