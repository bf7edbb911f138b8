#pragma once

#include "kit/ui/composed/ComposedElement.h"

namespace Zerith
{

// A gap that takes up the room left over.
class ComposedFlexibleSpace : public ComposedElement, public IReserved
{
public:
    // Its share beside the other gaps.
    void SetWeight(float weight);

    void Rollout() override {}
};

}
