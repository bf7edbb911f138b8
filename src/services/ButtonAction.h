#pragma once

#include "engine/ui/controls/Button.h"
#include "services/Services.h"

namespace Hexpop
{

// Base of a component that answers the clicks of one button. That button must have no ButtonBinder, which would
// remove the handler.
class ButtonAction : public Component
{
public:
    Ref<Button> btn;

    void Describe(Fields& fields) override
    {
        Component::Describe(fields);
        fields("btn", btn);
    }

private:
    void Start() override { btn->onClick.Add(this, &ButtonAction::OnClick); }
    virtual void OnClick() = 0;
};

}
