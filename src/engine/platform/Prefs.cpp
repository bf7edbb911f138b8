/*
 * Keeps the prefs as a map of text, read from the file on first access and written back whole by
 * Save. Getters and setters go through WithValues, which takes the lock and loads the map if
 * needed; numbers are converted to and from text on the way. Modify marks the map dirty when
 * something really changed, and without that mark Save does nothing.
 */
#include "engine/platform/Prefs.h"

#include "engine/core/DataNode.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/core/TryParse.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"

#include <yaml-cpp/emitter.h>

#include <map>
#include <mutex>
#include <optional>

namespace Vantra::Prefs
{

namespace
{

constexpr double retrySeconds = 5;

using Values = std::map<std::string, std::string>;

struct State
{
    // Recursive, because a log listener may read a pref while a failure is being reported.
    std::recursive_mutex mutex;
    // Empty until the first access and again after Reload. Modify loads the map before it sets
    // dirty, and Reload clears both, so Save can dereference it.
    std::optional<Values> values;
    bool dirty = false;
    double nextAttempt = 0;
};

std::filesystem::path FilePath()
{
    return Folders::Data() / "prefs.yaml";
}

void ReadInto(Values& values)
{
    try
    {
        const DataNode document =
            DataNode::Parse(Files::ReadIfExists(FilePath()).value_or(""), FilePath(), DataNode::Aliases::Refused);
        for (const DataNode& entry : document.Entries())
            values.emplace(entry.key(), entry.AsText());
    }
    catch (const std::runtime_error& error)
    {
        // Drops the entries read before the error. The damaged file itself stays until a changed
        // pref makes Save replace it.
        values.clear();
        Log::Warning("The prefs are damaged and start afresh. {}", error.what());
    }
}

template <class Access>
auto WithValues(Access access)
{
    auto& prefs = ProcessWide<State>();
    const std::scoped_lock lock(prefs.mutex);
    // The map is put in place before it is filled, so a log listener that reads a pref during the
    // warning finds it empty instead of loading it again.
    if (!prefs.values)
        ReadInto(prefs.values.emplace());
    return access(*prefs.values);
}

// `change` says whether it changed anything.
template <class Change>
void Modify(Change change)
{
    WithValues([&](Values& values) { ProcessWide<State>().dirty |= change(values); });
}

template <class Number>
Number GetNumber(const std::string& key, Number fallback)
{
    return TryParse<Number>(GetString(key)).value_or(fallback);
}

std::string ToYaml(const Values& values)
{
    YAML::Emitter yaml;
    yaml.SetStringFormat(YAML::DoubleQuoted);
    yaml << YAML::BeginMap;
    for (const auto& [key, value] : values)
        yaml << YAML::Key << key << YAML::Value << value;
    yaml << YAML::EndMap << YAML::Newline;
    return yaml.c_str();
}

}

bool HasKey(const std::string& key)
{
    return WithValues([&](Values& values) { return values.contains(key); });
}

std::string GetString(const std::string& key, std::string fallback)
{
    return WithValues([&](Values& values) { return values.contains(key) ? values[key] : fallback; });
}

int GetInt(const std::string& key, int fallback)
{
    return GetNumber(key, fallback);
}

float GetFloat(const std::string& key, float fallback)
{
    return GetNumber(key, fallback);
}

void SetString(const std::string& key, std::string value)
{
    Modify([&](Values& values) {
        const auto [entry, added] = values.try_emplace(key);
        // An empty text under a new key equals the default it replaces, so added is what reports
        // that change.
        return std::exchange(entry->second, value) != value || added;
    });
}

void SetInt(const std::string& key, int value)
{
    SetString(key, std::to_string(value));
}

void SetFloat(const std::string& key, float value)
{
    // fmt writes the shortest text that reads back as the same float, where std::to_string would
    // turn 0.0000001 into 0.000000.
    SetString(key, fmt::format("{}", value));
}

void DeleteKey(const std::string& key)
{
    Modify([&](Values& values) { return values.erase(key) != 0; });
}

void Save()
{
    auto& prefs = ProcessWide<State>();
    const std::scoped_lock lock(prefs.mutex);
    // A quit request skips the wait after a failure, so the last changes get another try.
    if (!prefs.dirty || (Clock::Now() < prefs.nextAttempt && !Application::IsQuitRequested()))
        return;
    try
    {
        Folders::KeepHoldingData();
        Files::Replace(FilePath(), ToYaml(*prefs.values));
        // Not reached when the write throws, so the changes stay marked for the next attempt.
        prefs.dirty = false;
    }
    catch (const std::exception& error)
    {
        prefs.nextAttempt = Clock::Now() + retrySeconds;
        Log::ErrorOnce(error.what());
    }
}

void Reload()
{
    auto& prefs = ProcessWide<State>();
    const std::scoped_lock lock(prefs.mutex);
    prefs.values.reset();
    prefs.dirty = false;
}

}
