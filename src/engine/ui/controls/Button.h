#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Vantra
{

class Button final : public Selectable
{
public:
    AuthoredEvent<> onClick;

    // As a click by the player: nothing happens unless it is interactable. Invoke `onClick` to go round that.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void Describe(Fields& fields) override;
};

}
