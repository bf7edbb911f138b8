#pragma once

#include "engine/scene/Component.h"
#include "kit/Kit.h"

namespace Zerith
{

// Plays one sound of the AudioAssistant on every click of the button on its object.
class ButtonSound : public Component
{
public:
    std::string soundClip;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
};

}
