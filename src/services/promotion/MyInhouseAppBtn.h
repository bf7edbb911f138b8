#pragma once

#include "services/ButtonAction.h"
#include "services/promotion/MyInhouseAdManager.h"

namespace Hexpop
{

// Opens the store page of the app whose trailer is playing.
class MyInhouseAppBtn final : public ButtonAction
{
    void OnClick() override { MyInhouseAdManager::Instance()->OnClickAdBtn(); }
};

}
