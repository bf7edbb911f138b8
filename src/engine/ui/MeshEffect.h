#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Component.h"

namespace Vantra
{

// Changes the triangles of the graphics on its object, each time they are drawn while it is enabled.
class MeshEffect : public Component
{
public:
    virtual void ModifyMesh(VertexStream& mesh) = 0;
};

}
