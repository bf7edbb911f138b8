#pragma once

#include "kit/ui/composed/ComposedElement.h"

namespace Vantra
{
class Text;
}

namespace Zerith
{

class ButtonBinder;

// A heading, with a button that closes the element's page.
class ComposedTitle : public ComposedElement, public IReserved
{
public:
    void SetTitle(std::string text);

    bool closeButton() const;
    void SetCloseButton(bool shown);

    void Rollout() override;
    void Describe(Fields& fields) override;

protected:
    void OnConstructed() override;

private:
    Ref<Text> titleLabel;
    Ref<ButtonBinder> back;
};

}
