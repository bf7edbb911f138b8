#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The kit's text format, on one line:
//
//     { "type":"Hexpop.Example", "size":"11x13", "list":{ "a", "b" }, "nothing":, "empty":{  } }
namespace Zerith
{

namespace Serializator
{
inline constexpr char entrySeparatorChar = ',';
inline constexpr char openBracket = '{';
inline constexpr char closeBracket = '}';
inline constexpr char screenChar = '\\';
inline constexpr char quoteChar = '"';
inline constexpr char keyValueSeparatorChar = ':';
}

// A node of parsed text. An element of a list has no key; a structure in a list, and the root, have no value either.
struct TextEntry
{
    std::optional<std::string> key;
    std::optional<std::string> value;
    std::vector<TextEntry> childs;

    std::string_view text() const { return value ? std::string_view(*value) : ""; }
    bool IsEmpty() const { return childs.empty() && text().empty(); }
    // The first child with that key; null when there is none.
    const TextEntry* Find(std::string_view childKey) const;

    std::string ToString() const;
};

struct ParsedText
{
    TextEntry root;
    // The root structure was closed, and only white space stands around it.
    bool whole = false;
};

inline constexpr int maxTextDepth = 256;

// Lenient: a text that ends early gives the entries of the root that were complete. Nesting beyond maxTextDepth is the
// only error, a FormatError.
ParsedText ParseText(std::string_view text);

}
