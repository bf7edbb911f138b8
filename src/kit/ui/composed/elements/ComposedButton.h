/*
 * A button element whose owner sets a label and a click handler; the binder behind it stays
 * private.
 */
#pragma once

#include "kit/ui/composed/ComposedElement.h"

#include <functional>

namespace Zerith
{

class ButtonBinder;

// One button across the dialog.
class ComposedButton : public ComposedElement, public IReserved
{
public:
    // Holds one handler: assigning another replaces it, and Rollout clears it.
    std::function<void()> onClick;

    void SetLabel(std::string text);

    void Rollout() override;
    void Describe(Fields& fields) override;

protected:
    void OnConstructed() override;

private:
    Ref<ButtonBinder> button;
};

}
