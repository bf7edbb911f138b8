#pragma once

#include "kit/ui/composed/ComposedElement.h"

#include <functional>

namespace Vantra
{
class Button;
class Text;
}

namespace Zerith
{

// Steps round a list of values with two arrows.
class ComposedValueSelector : public ComposedElement, public IReserved
{
public:
    std::function<void(int)> onSelect;

    void SetText(std::string caption);
    void SetValues(std::vector<std::string> texts) { values = std::move(texts); }
    // Clamped to the list.
    void SetValue(int id);
    // As SetValue, and tells `onSelect`.
    void Select(int id);
    void Left() { Step(-1); }
    void Right() { Step(1); }

    void Rollout() override;
    void Describe(Fields& fields) override;

protected:
    void OnConstructed() override;

private:
    void Step(int offset);

    Ref<Text> textLabel;
    Ref<Text> valueLabel;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    std::vector<std::string> values;
    int currentID = 0;
};

}
