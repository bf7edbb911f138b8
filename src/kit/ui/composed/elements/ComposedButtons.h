#pragma once

#include "engine/scene/NameMap.h"
#include "kit/ui/composed/ComposedElement.h"

#include <functional>

namespace Zerith
{

class ButtonBinder;

// A row of buttons.
class ComposedButtons : public ComposedElement
{
public:
    // Replaces a button of the same ID. Without `availability` the button is always interactable.
    void AddButton(const std::string& id, std::string text, std::function<void()> onClick,
                   std::function<bool()> availability = {});
    void SetButtonVisible(const std::string& id, bool visible);
    // Asks each button whether it is available. An empty row hides itself.
    void Refresh();

    void Initialize() override;
    void Describe(Fields& fields) override;

private:
    struct CButton
    {
        Ref<ButtonBinder> button;
        std::function<bool()> availability;
    };

    // Serves as the first button, and as the template of the others.
    Ref<ButtonBinder> originalButton;
    NameMap<CButton> buttons;
};

}
