/*
 * Stores an object as a structure that starts with its class name, and makes an object of the
 * right class from such a structure. Both directions go through the SerializableType registry.
 * Prepare only creates the object; filling it is left to the caller.
 */
#include "kit/serialization/ValuePacker.h"

#include "kit/serialization/SerializableType.h"
#include "kit/serialization/Writer.h"

namespace Zerith
{

void SerializablePacker::PackValue(const ISerializable& serializable, Writer& writer)
{
    // Its destructor writes the closing brace when this method returns, after the object's own
    // entries.
    Writer structure = writer.Subwriter();
    structure.Write(typeKey, GetOutgoingTypeKey(typeid(serializable)));
    serializable.Serialize(structure);
}

std::shared_ptr<ISerializable> SerializablePacker::Prepare(const TextEntry& entry)
{
    const TextEntry* const name = entry.Find(typeKey);
    if (!name || name->text().empty())
        throw FormatError("'type' parameter is empty or doesn't exist");
    const SerializableType* const type = SerializableType::Find(name->text());
    if (!type)
        throw FormatError("Uknown type for deserialization: " + std::string(name->text()));
    return type->create();
}

std::string SerializablePacker::GetOutgoingTypeKey(const std::type_info& type)
{
    const SerializableType* const registered = SerializableType::Find(type);
    // An unregistered class can still be written, under its full name.
    if (!registered)
        return FullTypeName(type);
    return registered->shortKey.empty() ? registered->fullName : registered->shortKey;
}

}
