#pragma once

#include "kit/serialization/ScalarPackers.h"

#include <functional>
#include <typeinfo>
#include <utility>

namespace Zerith
{

// Reads the entries of one structure of the text format.
//
// A value that is missing, empty or unreadable reads as the blank of its type (zero, an empty text, null), and so
// replaces what a constructor put there. An object is made of the class that its "type" entry names, and is held by
// shared_ptr: Read<Bubble> gives a shared_ptr<Bubble>. A `setup` sees each such object before it is filled.
class Reader
{
    template <class T>
    struct Held
    {
        using Type = std::conditional_t<Serializable<T>, std::shared_ptr<T>, T>;
        using Target = T;
    };

    template <class T>
    struct Held<std::shared_ptr<T>>
    {
        using Type = std::shared_ptr<T>;
        using Target = T;
    };

public:
    using Entry = TextEntry;

    template <class T>
    using Value = typename Held<T>::Type;
    template <class T>
    using Setup = std::function<void(typename Held<T>::Target&)>;

    enum class Failures
    {
        Logged,
        // Only the first is kept, for firstFailure: a damaged file costs one line, which its reader writes.
        Kept
    };

    // Throws FormatError for a text that is nested absurdly deep.
    explicit Reader(std::string_view textData, Failures failures = Failures::Logged);

    const Entry& data() const { return *entry; }
    int Count() const { return static_cast<int>(entry->childs.size()); }
    const Entry* FindEntry(std::string_view key) const { return entry->Find(key); }
    std::optional<Reader> Subreader(std::string_view key) const;

    // Whether the text was whole, and every read from it so far, by any reader, got what was written.
    bool IsIntact() const;
    // What the first read that failed threw, when failures are kept.
    const std::optional<std::string>& firstFailure() const;

    // False when the key is missing or its value could not be read.
    template <class T>
    bool Read(std::string_view key, T& value, const Setup<T>& setup = {}) const
    {
        static_assert(!Serializable<T>, "Read into a shared_ptr, or fill an object of your own with Deserialize");
        return Unpack(FindEntry(key), value, setup);
    }

    template <class T>
    bool Read(std::string_view key, std::vector<T>& values, const Setup<T>& setup = {}) const
    {
        values = ReadCollection<T>(key, setup);
        return FindEntry(key) != nullptr;
    }

    template <class T>
    Value<T> Read(std::string_view key, const Setup<T>& setup = {}) const
    {
        return ValueOf<T>(FindEntry(key), setup);
    }

    template <class T>
    Value<T> Read(int index, const Setup<T>& setup = {}) const
    {
        return ValueOf<T>(index >= 0 && index < Count() ? &entry->childs[index] : nullptr, setup);
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void ReadEnum(std::string_view key, Enum& value) const
    {
        value = static_cast<Enum>(Read<int>(key));
    }

    // Both leave out the elements that cannot be read, but not the empty ones: a list of objects may hold null.
    template <class T>
    std::vector<Value<T>> ReadCollection(std::string_view key, const Setup<T>& setup = {}) const
    {
        std::vector<Value<T>> values;
        for (auto& pair : ReadDictionary<T>(key, setup))
            values.push_back(std::move(pair.second));
        return values;
    }

    // An element without a key gets the empty one.
    template <class T>
    std::vector<std::pair<std::string, Value<T>>> ReadDictionary(std::string_view key, const Setup<T>& setup = {}) const
    {
        std::vector<std::pair<std::string, Value<T>>> pairs;
        const Entry* const collection = FindEntry(key);
        if (!collection)
            return pairs;
        for (const Entry& child : collection->childs)
        {
            if (Value<T> value{}; Unpack(&child, value, setup))
                pairs.emplace_back(child.key.value_or(""), std::move(value));
        }
        return pairs;
    }

    // Fills an object that the caller already has, whatever "type" says. False, and no change, when the key is missing.
    bool Deserialize(std::string_view key, ISerializable& serializable) const;

    // This structure itself as an object.
    template <Serializable T = ISerializable>
    std::shared_ptr<T> ReadSerializable(const Setup<T>& setup = {}) const
    {
        return ValueOf<T>(entry, setup);
    }

private:
    struct Document;

    Reader(std::shared_ptr<Document> document, const Entry& entry) : document(std::move(document)), entry(&entry) {}

    template <class T>
    Value<T> ValueOf(const Entry* source, const Setup<T>& setup) const
    {
        Value<T> value{};
        Unpack(source, value, setup);
        return value;
    }

    template <class T, class Action>
    bool Unpack(const Entry* source, T& value, const Action& setup) const
    {
        if constexpr (requires { ValuePacker<T>::blank; })
            value = ValuePacker<T>::blank;
        else
            value = T{};
        if (!source || source->IsEmpty())
            return source != nullptr;

        const bool converted = Attempt([&] { return Convert(*source, value, setup); });
        return converted || requires { requires ValuePacker<T>::forgiving; };
    }

    template <class T, class Action>
    bool Convert(const Entry& source, T& value, const Action&) const
    {
        std::optional<T> unpacked = UnpackValue<T>(source);
        if (unpacked)
            value = std::move(*unpacked);
        return unpacked.has_value();
    }

    template <class T, class Action>
    bool Convert(const Entry& source, std::optional<T>& value, const Action&) const
    {
        value = UnpackValue<T>(source);
        return value.has_value();
    }

    template <class T, class Action>
    bool Convert(const Entry& source, std::shared_ptr<T>& value, const Action& setup) const
    {
        if constexpr (Serializable<T>)
        {
            // The class is checked first: the text must not get to run the Deserialize of a class nobody asked for.
            // One that is not a T is passed over in silence, unless a set-up was waiting for it.
            const auto prepared = SerializablePacker::Prepare(source);
            auto object = std::dynamic_pointer_cast<T>(prepared);
            if (!object && setup && prepared)
                ThrowNotA(*prepared, typeid(T));
            if (!object)
                return false;
            if (setup)
                setup(*object);
            static_cast<ISerializable&>(*object).Deserialize(Reader(document, source));
            value = std::move(object);
        }
        else if (auto unpacked = UnpackValue<T>(source))
            value = std::make_shared<T>(std::move(*unpacked));
        return value != nullptr;
    }

    template <class T>
    static std::optional<T> UnpackValue(const Entry& source)
    {
        static_assert(
            requires { ValuePacker<T>::UnpackValue(source); },
            "No packer reads this type. Use ReadEnum, ReadCollection or ReadDictionary, or add a ValuePacker");
        return ValuePacker<T>::UnpackValue(source);
    }

    [[noreturn]] static void ThrowNotA(const ISerializable& object, const std::type_info& expected);
    // Logs or keeps what the conversion throws, and remembers a failure for IsIntact.
    bool Attempt(const std::function<bool()>& conversion) const;

    std::shared_ptr<Document> document;
    const Entry* entry;
};

}
