#pragma once

#include "engine/scene/Component.h"

namespace Vantra
{

// Tells the layout group above what room its object wants. A negative length leaves that to the object's own content.
class LayoutElement final : public Component
{
public:
    // What it can be squeezed to.
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    // Its share of the room that is left over.
    float flexibleWidth = 0;
    float flexibleHeight = 0;
    // The group leaves the object where it is.
    bool ignoreLayout = false;

    void Describe(Fields& fields) override;
};

}
