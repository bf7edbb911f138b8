#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/pages/UIPanel.h"

namespace Zerith
{

// The parts of the house advert, which FakeAdsIntegration fills and shows.
class FakeAdsPanel final : public UIPanel
{
public:
    Ref<Text> message;
    // The buy button.
    Ref<ButtonBinder> action;
    Ref<Text> actionLabel;
    Ref<ButtonBinder> close;
    Ref<Image> progress;
    Ref<Text> timer;

    void Describe(Fields& fields) override
    {
        UIPanel::Describe(fields);
        fields("message", message);
        fields("action", action);
        fields("actionLabel", actionLabel);
        fields("close", close);
        fields("progress", progress);
        fields("timer", timer);
    }
};

}
