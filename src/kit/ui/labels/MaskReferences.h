#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

// Values of the game that labels and object masks can ask for by name.
namespace Zerith::MaskReferences
{

using Value = std::variant<int, float, std::string>;

struct Reference
{
    std::string name;
    std::function<Value()> method;
};

struct ReferenceData
{
    std::string name;
    // Nothing when the function failed.
    std::optional<Value> value;
};

// A launch method. Of two references with one name the later holds.
void Initialize(const std::vector<Reference>& table);

// 0 for a name that is not registered; nothing when its function fails.
std::optional<Value> Get(const std::string& key);
// The type of that value. Null for a name that is not registered, and when its function fails.
const std::type_info* GetType(const std::string& key);
// Every reference with its present value, by name.
std::vector<ReferenceData> Keys();

std::string ToText(const Value& value);

}
