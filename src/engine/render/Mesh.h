#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace Vantra
{

// Textured triangles in an object's local space.
struct Mesh
{
    std::string name;
    std::vector<Vector2> vertices;
    // Three indices each. A triangle with an index out of range is left out.
    std::vector<int> triangles;
    // One for each vertex; (0, 0) is the texture's bottom left corner.
    std::vector<Vector2> uvs;
    // For the mesh's maker to fill. Drawing is unlit and does not read them.
    std::vector<Vector3> normals;
};

}
