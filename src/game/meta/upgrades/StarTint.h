#pragma once

#include "engine/ui/MeshEffect.h"
#include "game/Game.h"

namespace Hexpop
{

// Reads the red channel of a star's colour as how far it is lit: at 1 its sprite shows as drawn.
class StarTint final : public MeshEffect
{
public:
    void ModifyMesh(VertexStream& mesh) override;
    void Describe(Fields& fields) override;

private:
    Color unlitColor = Color::black;
};

}
