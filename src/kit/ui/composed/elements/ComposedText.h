#pragma once

#include "engine/text/TextStyle.h"
#include "kit/ui/composed/ComposedElement.h"
#include "kit/utilities/math/FloatRange.h"

namespace Vantra
{
class Text;
}

namespace Zerith
{

// A paragraph. An empty one is hidden.
class ComposedText : public ComposedElement, public IReserved
{
public:
    void SetText(std::string value);
    // The element is as high as its text needs, within the range. A text that needs more shrinks.
    void SetHeight(FloatRange range);
    void SetAlignment(TextAlignment alignment);

    bool IsVisible() const override { return !text.empty(); }
    void Rollout() override { SetText(""); }
    void Describe(Fields& fields) override;

private:
    Ref<Text> textLabel;
    std::string text;
    std::optional<FloatRange> height;
};

}
