#pragma once

#include "kit/Kit.h"

namespace Zerith
{

class Reader;
class Writer;

// An object that has a form in the kit's text format. List its class in a SerializableTable, and include
// Serializator.h where these two are defined. An override calls its base first.
class ISerializable
{
public:
    virtual ~ISerializable() = default;

    virtual void Serialize(Writer& writer) const = 0;
    virtual void Deserialize(const Reader& reader) = 0;
};

}
