#pragma once

#include "kit/ui/composed/ComposedElement.h"

#include <functional>

namespace Vantra
{
class Text;
class Toggle;
}

namespace Zerith
{

// A switch with a title. A ContentAnimator below it shows its state with the clips "On" and "Off".
class ComposedToggle : public ComposedElement, public IReserved
{
public:
    // Also hears of a change made by SetValue.
    std::function<void(bool)> onValueChanged;

    void SetTitle(std::string text);
    void SetValue(bool value, bool withAnimation = false);

    void Rollout() override;
    void Describe(Fields& fields) override;

protected:
    void OnConstructed() override;

private:
    void OnValueChanged(bool value);
    void Animate(bool value, bool immediate);

    Ref<Toggle> toggle;
    Ref<Text> title;
};

}
