#pragma once

#include "kit/serialization/ScalarPackers.h"
#include "kit/utilities/text/Strings.h"

#include <functional>

namespace Zerith
{

enum class WriteErrors
{
    // The entry stays as far as it got, and writing goes on.
    Log,
    // For a text that must be whole or not be at all.
    Throw
};

// Builds one structure of the text format. Nested writers append to the same text, and close when they are destroyed.
class Writer
{
public:
    // The outermost writer, which writes no braces.
    explicit Writer(std::string& builder, WriteErrors errors = WriteErrors::Log) : Writer(builder, errors, 0) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    // One entry: a scalar, a serializable object, a list or a dictionary of those, or a pointer or optional that may
    // hold one. An element of a list has no key.
    template <class T>
    void Write(std::optional<std::string_view> key, const T& value)
    {
        if constexpr (std::is_null_pointer_v<T>)
            WriteNull(key);
        else if constexpr (std::convertible_to<const T&, std::string_view>)
            WriteEntry(key, [&] { AddScreened(value); });
        else if constexpr (Packable<T>)
            WriteEntry(key, [&] { ValuePacker<T>::PackValue(value, *this); });
        else if constexpr (requires { value ? void(*value) : void(); })
            value ? Write(key, *value) : WriteNull(key);
        else
            WriteWithoutPacker<T>();
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void WriteEnum(std::string_view key, Enum value)
    {
        Write(key, static_cast<int>(value));
    }

    // The rest serves packers.
    Writer Subwriter() { return {builder, errors, depth + 1}; }
    void Add(std::string_view text) { builder += text; }
    // In quotes. The format cannot carry a backslash, so those are left out.
    void AddScreened(std::string_view text);

    template <class... Parts>
    void AddScreenedFew(const Parts&... parts)
    {
        AddScreened((ToText(parts) + ...));
    }

    int Tabulation() const { return depth; }
    const std::string& ToString() const { return builder; }

private:
    Writer(std::string& builder, WriteErrors errors, int depth);

    void BeginEntry();
    void WriteEntry(std::optional<std::string_view> key, const std::function<void()>& packValue);
    void WriteNull(std::optional<std::string_view> key);

    // Leaves only a separator in the text, which is hardly ever meant.
    template <class T>
    __attribute__((diagnose_if(true, "this value has no packer and is not stored: convert it first", "warning"))) void
    WriteWithoutPacker()
    {
        BeginEntry();
    }

    std::string& builder;
    WriteErrors errors;
    int depth;
    bool comma = false;
};

struct ListPacker
{
    template <class List>
    static void PackValue(const List& list, Writer& writer)
    {
        Writer structure = writer.Subwriter();
        for (const std::ranges::range_value_t<List>& element : list)
            structure.Write(std::nullopt, element);
    }
};

struct DictionaryPacker
{
    // Only texts can be keys.
    template <class Map>
    static void PackValue(const Map& dictionary, Writer& writer)
    {
        Writer structure = writer.Subwriter();
        if constexpr (std::convertible_to<typename Map::key_type, std::string_view>)
        {
            for (const auto& [key, value] : dictionary)
                structure.Write(key, value);
        }
    }
};

// Collections are read element by element, with Reader::ReadCollection and Reader::ReadDictionary.
template <std::ranges::range Range>
    requires(!Serializable<Range>)
struct ValuePacker<Range> : std::conditional_t < requires
{
    typename Range::mapped_type;
}, DictionaryPacker, ListPacker>{};

}
