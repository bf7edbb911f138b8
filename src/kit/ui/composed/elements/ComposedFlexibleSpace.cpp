#include "kit/ui/composed/elements/ComposedFlexibleSpace.h"

#include "engine/ui/LayoutElement.h"

namespace Zerith
{

void ComposedFlexibleSpace::SetWeight(float weight)
{
    layout()->flexibleHeight = weight;
}

}
