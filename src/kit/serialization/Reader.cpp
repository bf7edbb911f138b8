/*
 * Parses a text once into a Document that a reader and its subreaders share, each pointing at its
 * own entry in the tree. Attempt runs the conversions and notes failures in that Document, so a
 * bad value deep in a nested object also shows in IsIntact of the outermost reader.
 */
#include "kit/serialization/Reader.h"

#include "engine/core/Log.h"

namespace Zerith
{

struct Reader::Document
{
    ParsedText parsed;
    Failures failures;
    bool anyReadFailed = false;
    std::optional<std::string> firstFailure;
};

// The entry points into the tree that the Document owns, so the Document has to be initialized
// first.
Reader::Reader(std::string_view textData, Failures failures)
    : document(std::make_shared<Document>(ParseText(textData), failures)), entry(&document->parsed.root)
{
}

std::optional<Reader> Reader::Subreader(std::string_view key) const
{
    const Entry* const child = FindEntry(key);
    return child ? std::optional(Reader(document, *child)) : std::nullopt;
}

bool Reader::IsIntact() const
{
    return document->parsed.whole && !document->anyReadFailed;
}

bool Reader::Deserialize(std::string_view key, ISerializable& serializable) const
{
    const auto reader = Subreader(key);
    if (reader)
        serializable.Deserialize(*reader);
    return reader.has_value();
}

const std::optional<std::string>& Reader::firstFailure() const
{
    return document->firstFailure;
}

// Returning false and throwing both count as failure, but only a throw leaves a message for
// firstFailure.
bool Reader::Attempt(const std::function<bool()>& conversion) const
{
    bool converted = false;
    if (document->failures == Failures::Logged)
        Guarded([&] { converted = conversion(); });
    else
    {
        try
        {
            converted = conversion();
        }
        catch (const std::exception& exception)
        {
            if (!document->firstFailure)
                document->firstFailure = exception.what();
        }
    }
    document->anyReadFailed |= !converted;
    return converted;
}

}
