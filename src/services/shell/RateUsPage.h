#pragma once

#include "engine/ui/controls/Button.h"
#include "services/Services.h"

namespace Hexpop
{

// The page that asks the player for a rating.
class RateUsPage final : public Component
{
public:
    // Shows the page if a request is due.
    static void ShowPage();

    Ref<Button> okBtn;

    void Describe(Fields& fields) override;

private:
    void Start() override { okBtn->onClick.Add(this, &RateUsPage::Rate); }
    void Rate();
};

}
