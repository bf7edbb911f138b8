#pragma once

#include "kit/serialization/Reader.h"
#include "kit/serialization/Writer.h"

// Whole values to text and back.
namespace Zerith::Serializator
{

// One space, then the value.
template <class T>
std::string ToTextData(const T& value, WriteErrors errors = WriteErrors::Log)
{
    if constexpr (requires { value == nullptr; } && !std::convertible_to<const T&, std::string_view>)
    {
        if (value == nullptr)
            throw std::invalid_argument("obj");
    }
    std::string text;
    Writer writer(text, errors);
    writer.Write(std::nullopt, value);
    return writer.ToString();
}

// Fills an existing object, whatever class the text names. An empty text changes nothing.
void FromTextData(ISerializable& serializable, std::string_view textData);

// Throws FormatError when the structure names a registered class that `accepts` does not take.
void RequireClass(const TextEntry& structure, const std::type_info& wanted, bool (*accepts)(const ISerializable*));

// A new object of the class that the text names; null when it cannot be read. Throws FormatError when that class is
// not an S.
template <Serializable S = ISerializable>
std::shared_ptr<S> FromTextData(std::string_view textData, const Reader::Setup<S>& setup = {})
{
    const Reader reader(textData);
    auto object = reader.ReadSerializable<S>(setup);
    if (!object)
        RequireClass(reader.data(), typeid(S),
                     [](const ISerializable* made) { return !!dynamic_cast<const S*>(made); });
    return object;
}

// Throws std::logic_error when the object's class is not registered.
std::shared_ptr<ISerializable> CloneObject(const ISerializable& original);

// A deep copy of the same class, made through the text: only what Serialize writes is copied.
template <Serializable S>
std::shared_ptr<S> Clone(const S& original)
{
    return std::dynamic_pointer_cast<S>(CloneObject(original));
}

// Null for null.
template <class Pointer>
    requires(!Serializable<Pointer>)
auto Clone(const Pointer& original)
{
    return original ? Clone(*original) : nullptr;
}

}
