#pragma once

#include "kit/serialization/ISerializable.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Zerith
{

// A class that the "type" entry of a stored object can name.
struct SerializableType
{
    // The names are part of the file format. A class with a short key is written under it, and read under both.
    template <std::derived_from<ISerializable> T>
    static SerializableType Of(std::string fullName, std::string shortKey = {})
    {
        const auto create = []() -> std::shared_ptr<ISerializable> { return std::make_shared<T>(); };
        return {std::move(fullName), std::move(shortKey), typeid(T), create};
    }

    // For a class that is written under a name, but whose objects are only ever filled, never made, by a reader.
    template <std::derived_from<ISerializable> T>
    static SerializableType NameOf(std::string fullName)
    {
        return {std::move(fullName), {}, typeid(T), []() -> std::shared_ptr<ISerializable> {
                    throw std::runtime_error(FullTypeName(typeid(T)) + " cannot be made from a text");
                }};
    }

    // Usable from any thread. Null when the class is not registered.
    static const SerializableType* Find(std::string_view key);
    static const SerializableType* Find(std::type_index type);

    std::string fullName;
    std::string shortKey;
    std::type_index type;
    std::shared_ptr<ISerializable> (*create)();
};

// Each folder offers one, and the application registers them all before anything is read.
using SerializableTable = std::vector<SerializableType>;

// Registering a class again is harmless; giving two classes one name throws.
void RegisterSerializables(const SerializableTable& table);

}
