#pragma once

#include "engine/ui/Shadow.h"
#include "kit/Kit.h"

namespace Zerith
{

// Outlines a graphic with copies of it, set on a circle around the effect's distance.
class UIOutline2 : public Shadow
{
public:
    float outlineSize = 0.1f;
    int sides = 9;

    void ModifyMesh(VertexStream& mesh) override;
    void Describe(Fields& fields) override;
};

}
