#pragma once

#include "services/ButtonAction.h"

namespace Hexpop
{

class PrivacyOpenButton final : public ButtonAction
{
public:
    // Opens the privacy policy in the system's language, or else the general one.
    static void DetailViewBtn();

private:
    void OnClick() override { DetailViewBtn(); }
};

}
