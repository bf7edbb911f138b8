#pragma once

#include "engine/ui/layout/Layout.h"

namespace Vantra
{

// Gives its object the size that the object's own layout group or text prefers.
class ContentFitter final : public LayoutController
{
public:
    void Arrange(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    bool fitWidth = false;
    bool fitHeight = true;
    // Zero sets no limit.
    Vector2 maxSize;
};

}
