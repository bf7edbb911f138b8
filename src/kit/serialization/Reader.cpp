#include "kit/serialization/Reader.h"

#include "engine/core/Log.h"

namespace Zerith
{

struct Reader::Document
{
    ParsedText parsed;
    bool anyReadFailed = false;
};

Reader::Reader(std::string_view textData)
    : document(std::make_shared<Document>(ParseText(textData))), entry(&document->parsed.root)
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

bool Reader::Attempt(const std::function<bool()>& conversion) const
{
    bool converted = false;
    Guarded([&] { converted = conversion(); });
    document->anyReadFailed |= !converted;
    return converted;
}

}
