#pragma once

#include "engine/platform/Application.h"
#include "engine/ui/controls/Button.h"
#include "services/Services.h"

namespace Hexpop
{

// The button on its object ends the program.
class GameQuitBtn final : public Component
{
    void Start() override { object().Get<Button>()->onClick.Add(this, Application::Quit); }
};

}
