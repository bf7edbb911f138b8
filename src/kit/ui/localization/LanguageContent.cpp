/*
 * Loads and holds the key-to-text table of a language, and reads the list of languages on offer.
 * Both come from the "Languages" folder through TextData. Load parses a table through
 * Serializator, which fills it by way of Deserialize, and lookups then fall back to the key
 * itself.
 */
#include "kit/ui/localization/LanguageContent.h"

#include "engine/core/Log.h"
#include "kit/serialization/Serializator.h"
#include "kit/serialization/TextData.h"
#include "kit/utilities/text/Strings.h"

namespace Zerith
{

namespace
{

std::string ReadLanguageFile(std::string_view name)
{
    return TextData::LoadText("Languages", name);
}

}

std::optional<LanguageContent> LanguageContent::Load(Language language, bool createNew)
{
    // The file is named after the language, so German is read from "German.json".
    const std::string fileName = fmt::format("{}{}", ToString(language), fileExtension);
    const std::string text = ReadLanguageFile(fileName);

    LanguageContent table;
    if (!text.empty())
        Guarded([&] { Serializator::FromTextData(table, text); });
    // One test covers a missing file, a failed parse and a table without entries: all of them
    // leave the content empty.
    if (!table.content.empty())
        return table;

    Log::Error("The language table {} is missing or damaged", fileName);
    return createNew ? std::optional(table) : std::nullopt;
}

LanguageContent LanguageContent::CreateEmpty(const std::vector<std::string>& keys)
{
    LanguageContent table;
    // A key listed twice ends up as one entry.
    for (const std::string& key : keys)
        table.Set(key, key);
    return table;
}

LanguageContent LanguageContent::Create(Table dictionary)
{
    LanguageContent table;
    table.content = std::move(dictionary);
    return table;
}

std::vector<Language> LanguageContent::GetSupportedLanguages()
{
    const std::string list = ReadLanguageFile(iniFileName);
    std::vector<Language> languages;
    for (const auto& name : Split(list, ','))
    {
        // Names that ParseLanguage does not know are skipped, and repeated ones are kept.
        // "English, German" gives two languages, since the space is trimmed.
        if (const auto language = ParseLanguage(Trim(name)))
            languages.push_back(*language);
    }
    if (languages.empty())
    {
        Log::ErrorOnce(fmt::format("The list of languages, {}, is missing or damaged", iniFileName));
        // Callers may rely on a list that is not empty: ChooseLanguage takes its front.
        languages.push_back(Language::English);
    }
    return languages;
}

void LanguageContent::SetSupportedLanguages(const std::vector<Language>&)
{
    Log::Error("It works only in Editor mode");
}

std::string LanguageContent::operator[](const std::string& key) const
{
    // Searching with find keeps a lookup from inserting missing keys.
    const auto found = content.find(key);
    return found == content.end() ? key : found->second;
}

void LanguageContent::Serialize(Writer& writer) const
{
    writer.Write("content", content);
}

void LanguageContent::Deserialize(const Reader& reader)
{
    // Replaces the whole table; the name must match the one in Serialize.
    content = ToDictionary(reader.ReadDictionary<std::string>("content"));
    content.erase("");
}

}
