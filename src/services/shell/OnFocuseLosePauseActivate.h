#pragma once

#include "engine/scene/Component.h"
#include "services/Services.h"

namespace Hexpop
{

// Pauses play when the app goes to the background, unless an advert sent it there.
class OnFocuseLosePauseActivate final : public Component
{
    void OnApplicationFocus(bool focused) override;
};

}
