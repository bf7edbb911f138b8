#pragma once

#include "engine/scene/Component.h"
#include "kit/Kit.h"

namespace Zerith::GameCore
{

// Destroys its object unless Content declares every one of the required build symbols.
class SDSMask : public Component
{
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> requirements;

private:
    void Awake() override;
};

}
