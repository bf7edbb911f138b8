#pragma once

#include "kit/runtime/content/BaseBehaviour.h"

namespace Zerith
{

struct SortingLayerAndOrder
{
    void Describe(Fields& fields);

    int layerID = 0;
    int order = 0;
};

// Moves its object's renderer in the drawing order, at the start.
class SetSortingLayer : public BaseBehaviour
{
public:
    void Describe(Fields& fields) override;

    SortingLayerAndOrder sorting;

private:
    void Start() override;
};

}
