/*
 * Fills, checks and clones objects through their text form.
 */
#include "kit/serialization/Serializator.h"

#include "kit/serialization/SerializableType.h"

namespace Zerith::Serializator
{

void FromTextData(ISerializable& serializable, std::string_view textData)
{
    // An empty text leaves the object as it was, without running its Deserialize.
    if (!textData.empty())
        serializable.Deserialize(Reader(textData));
}

void RequireClass(const TextEntry& structure, const std::type_info& wanted, bool (*accepts)(const ISerializable*))
{
    const TextEntry* const name = structure.Find(SerializablePacker::typeKey);
    const SerializableType* const type = name ? SerializableType::Find(name->text()) : nullptr;
    // The check needs an object, so one is created and thrown away. A missing or unregistered type
    // passes.
    if (type && !accepts(type->create().get()))
        throw FormatError("The text holds a " + type->fullName + ", which is not a " + FullTypeName(wanted));
}

std::shared_ptr<ISerializable> CloneObject(const ISerializable& original)
{
    const SerializableType* const type = SerializableType::Find(typeid(original));
    if (!type)
        throw std::logic_error(FullTypeName(typeid(original)) + " is in no SerializableTable and cannot be cloned");
    auto copy = type->create();
    // The copy holds only what Serialize writes and Deserialize restores; other members keep their
    // constructed values.
    FromTextData(*copy, ToTextData(original));
    return copy;
}

}
