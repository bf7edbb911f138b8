/*
 * Writes and reads the outline as one list, under the same key both ways.
 */
#include "kit/utilities/math/Shape2D.h"

#include "kit/serialization/Serializator.h"

namespace Zerith
{

void Shape2D::Serialize(Writer& writer) const
{
    writer.Write("points", points);
}

void Shape2D::Deserialize(const Reader& reader)
{
    reader.Read("points", points);
}

}
