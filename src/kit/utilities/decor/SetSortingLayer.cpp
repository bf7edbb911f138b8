/*
 * Copies a layer and an order to the object's Drawable once, at Start; changing the settings
 * afterwards has no effect until Start runs.
 */
#include "kit/utilities/decor/SetSortingLayer.h"

#include "engine/render/Drawable.h"

namespace Zerith
{

void SortingLayerAndOrder::Describe(Fields& fields)
{
    fields("layerID", layerID);
    fields("order", order);
}

void SetSortingLayer::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("sorting", sorting);
}

void SetSortingLayer::Start()
{
    const auto drawable = object().Get<Drawable>();
    drawable->sortingLayer = sorting.layerID;
    drawable->sortingOrder = sorting.order;
}

}
