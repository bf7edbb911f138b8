/*
 * Loads typed values once per process from an encrypted text resource and keeps them in one map of
 * variants. In serialized form each type has its own dictionary, so writing splits the map by type
 * and reading merges the dictionaries back.
 */
#include "kit/serialization/AppSettings.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/scene/Resources.h"
#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/crypt/CryptUtils.h"

namespace Zerith
{

AppSettings& AppSettings::Load()
{
    auto& instance = ProcessWide<std::optional<AppSettings>>();
    if (!instance)
    {
        // Created before the read, so a failed read still leaves a usable instance, and later
        // calls do not try again.
        instance.emplace();
        Guarded([&] {
            const std::string encrypted = Resources::LoadText("AppSettings").value_or("");
            Serializator::FromTextData(*instance, CryptUtils::Decrypt(encrypted, GameSettings::PassPhrase()));
        });
    }
    return *instance;
}

template <class T>
Dictionary<std::string, T> AppSettings::CastStorage() const
{
    Dictionary<std::string, T> typed;
    for (const auto& [key, value] : storage)
    {
        // Matches the exact alternative without conversion: an int goes to "integers" and never to
        // "longs".
        if (const T* const match = std::get_if<T>(&value))
            typed.emplace(key, *match);
    }
    return typed;
}

template <class T>
void AppSettings::FeedStorage(const Reader& reader, std::string_view entry)
{
    for (const auto& [key, value] : reader.ReadDictionary<T>(entry))
    {
        // Entries with an empty key or an empty text are skipped. Get<std::string> returns an
        // empty string for an absent key anyway.
        if (!key.empty() && !ToText(value).empty())
            storage[key].template emplace<T>(value);
    }
}

void AppSettings::Serialize(Writer& writer) const
{
    writer.Write("strings", CastStorage<std::string>());
    writer.Write("bools", CastStorage<bool>());
    writer.Write("bytes", CastStorage<std::uint8_t>());
    writer.Write("integers", CastStorage<int>());
    writer.Write("longs", CastStorage<std::int64_t>());
    writer.Write("floats", CastStorage<float>());
}

void AppSettings::Deserialize(const Reader& reader)
{
    // Old values are not merged with the new. A key present in several dictionaries ends with the
    // type read last, so "floats" wins over "strings".
    storage.clear();
    FeedStorage<std::string>(reader, "strings");
    FeedStorage<bool>(reader, "bools");
    FeedStorage<std::uint8_t>(reader, "bytes");
    FeedStorage<int>(reader, "integers");
    FeedStorage<std::int64_t>(reader, "longs");
    FeedStorage<float>(reader, "floats");
}

}
