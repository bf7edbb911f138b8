/*
 * An input element that reports edits through a single handler and returns to an empty state in
 * Rollout.
 */
#pragma once

#include "kit/ui/composed/ComposedElement.h"

#include <functional>

namespace Vantra
{
class InputField;
class Text;
}

namespace Zerith
{

// A line of text to edit, under a title.
class ComposedInputField : public ComposedElement, public IReserved
{
public:
    // Set it after the first SetText if the initial text should not count as an edit.
    std::function<void(const std::string&)> onValueChanged;

    void SetTitle(std::string text);
    void SetText(const std::string& text);

    void Rollout() override;
    void Describe(Fields& fields) override;

protected:
    void OnConstructed() override;

private:
    Ref<Text> title;
    Ref<InputField> field;
};

}
