#pragma once

#include "engine/ui/MeshEffect.h"

namespace Vantra
{

// Multiplies the graphic by a colour that changes from one side of it to the other.
class ColorGradient final : public MeshEffect
{
public:
    Color startColor = Color::white;
    Color endColor = Color::white;
    // From the start to the end, in degrees: downward unless set.
    float direction = 270;

    void ModifyMesh(VertexStream& mesh) override;
    void Describe(Fields& fields) override;
};

}
