/*
 * Adds colour and material to the fields that Drawable describes.
 */
#include "engine/render/Renderer.h"

namespace Vantra
{

void Renderer::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields("color", _color);
    fields("material", material);
}

}
