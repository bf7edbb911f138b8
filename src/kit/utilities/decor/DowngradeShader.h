#pragma once

#include "engine/render/Material.h"
#include "kit/runtime/content/BaseBehaviour.h"

namespace Zerith
{

// Gives its object a cheaper material, for good, when the frame rate stays low.
class DowngradeShader : public BaseBehaviour
{
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<Material> material;

private:
    void Update() override;

    // Slow frames in a row.
    int counter = 0;
};

}
