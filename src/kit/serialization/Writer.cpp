/*
 * Appends entries to one string shared by a writer and its nested writers. Constructor and
 * destructor frame a structure, so a nested writer must be destroyed before its parent writes
 * again. An empty structure comes out as "{  }".
 */
#include "kit/serialization/Writer.h"

#include "engine/core/Log.h"

namespace Zerith
{

using namespace Serializator;

namespace
{

constexpr char spacer = ' ';

}

Writer::Writer(std::string& builder, WriteErrors errors, int depth) : builder(builder), errors(errors), depth(depth)
{
    if (depth > 0)
        builder += openBracket;
    builder += spacer;
}

Writer::~Writer()
{
    builder += spacer;
    if (depth > 0)
        builder += closeBracket;
}

void Writer::AddScreened(std::string_view text)
{
    builder += quoteChar;
    for (const char character : text)
    {
        // A quote gets a backslash before it and a backslash is dropped, so `a"b\c` is stored as
        // `"a\"bc"`.
        if (character == quoteChar)
            builder += screenChar;
        if (character != screenChar)
            builder += character;
    }
    builder += quoteChar;
}

void Writer::BeginEntry()
{
    // Only the first entry goes without a separator.
    if (comma)
        builder += {entrySeparatorChar, spacer};
    comma = true;
}

void Writer::WriteEntry(std::optional<std::string_view> key, const std::function<void()>& packValue)
{
    BeginEntry();
    if (!IsNullOrEmpty(key))
    {
        AddScreened(*key);
        builder += keyValueSeparatorChar;
    }
    // A guarded failure leaves the key and any partial value in the text.
    if (errors == WriteErrors::Throw)
        packValue();
    else
        Guarded(packValue);
}

void Writer::WriteNull(std::optional<std::string_view> key)
{
    BeginEntry();
    if (key)
        AddScreened(*key);
    // The colon stands even without a key, so a null element keeps its place in a list.
    builder += keyValueSeparatorChar;
}

}
