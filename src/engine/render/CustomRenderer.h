#pragma once

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace Vantra
{

// Lets another component draw at this one's place in the drawing order.
class CustomRenderer final : public Drawable
{
public:
    // Fires for every picture. Handlers must not add or remove anything.
    Event<DrawList&> onDraw;

private:
    void Draw(DrawList& list) override { onDraw(list); }
};

}
