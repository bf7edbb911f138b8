#pragma once

#include "kit/serialization/ISerializable.h"
#include "kit/serialization/TextFormat.h"

namespace Zerith
{

// How a kind of value is stored. To add a kind, specialise this next to the type:
//
//     static void PackValue(const T& value, Writer& writer);            // one call of AddScreened or AddScreenedFew
//     static std::optional<T> UnpackValue(const TextEntry& entry);      // or a plain T
//
// UnpackValue never sees an empty entry. What it throws is logged and fails the read; giving nothing fails it silently.
// Two more members are optional:
//
//     static constexpr bool forgiving = true;      // a read that throws still counts as a success
//     static constexpr T blank = ...;              // what a missing value reads as, when that is not T{}
template <class T>
struct ValuePacker
{
};

template <class T>
concept Packable = requires(const T& value, Writer& writer) { ValuePacker<T>::PackValue(value, writer); };

template <class T>
concept Serializable = std::derived_from<T, ISerializable>;

// The structure of an object: its "type" entry, then its own.
struct SerializablePacker
{
    static constexpr std::string_view typeKey = "type";

    static void PackValue(const ISerializable& serializable, Writer& writer);
    // A new object of the class that the entry names, not yet filled. Throws FormatError.
    static std::shared_ptr<ISerializable> Prepare(const TextEntry& entry);
    static std::string GetOutgoingTypeKey(const std::type_info& type);
};

template <Serializable T>
struct ValuePacker<T> : SerializablePacker
{
};

}
