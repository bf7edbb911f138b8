#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Vantra
{

// Holds the mesh that the object's MeshRenderer draws. Changes to the mesh show in the next picture.
class MeshFilter final : public Component
{
public:
    std::shared_ptr<Mesh> mesh;
};

}
