#pragma once

#include "kit/serialization/ISerializable.h"
#include "kit/utilities/collections/Dictionary.h"

#include <string>
#include <variant>

namespace Zerith
{

// Typed values that ship with the game, in the encrypted text resource "AppSettings".
class AppSettings : public ISerializable
{
public:
    using Value = std::variant<std::string, bool, std::uint8_t, int, std::int64_t, float>;

    // Read on the first call. A failure is logged and leaves what was read before it.
    static AppSettings& Load();

    // T{} when the key is absent or holds another type.
    template <class T>
    T Get(const std::string& key) const
    {
        const auto found = storage.find(key);
        const T* const value = found == storage.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    // The running game cannot change its content, so these three do nothing.
    void Set(const std::string&, const Value&) {}
    void RemoveKey(const std::string&) {}
    void Save() {}

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    template <class T>
    Dictionary<std::string, T> CastStorage() const;
    template <class T>
    void FeedStorage(const Reader& reader, std::string_view entry);

    Dictionary<std::string, Value> storage;
};

}
