/*
 * Converts languages to and from their names and picks one from the system's preferences. A single
 * constant table serves all of these conversions: FindRow scans it from the top by whichever field
 * the caller names, and the public functions turn a missing row into their own fallback. Because
 * the first match wins, the order of the rows matters where two of them share a value.
 */
#include "kit/ui/localization/Language.h"

#include "engine/platform/Application.h"

#include <algorithm>

namespace Zerith
{

namespace
{

// The views point at string literals, so the names handed out by ToString stay valid for the whole
// run.
struct Row
{
    std::string_view name;
    // ISO 639.
    std::string_view code;
    Language language;
};

// Hungarian and Hugarian are the same number, 18. The Hungarian row comes first, so
// ToString(Hugarian) gives "Hungarian", while ParseLanguage accepts either spelling. Moving the
// last row up would change the name that ToString gives, and with it the file that
// LanguageContent::Load opens.
constexpr Row rows[] = {
    {"Afrikaans", "af", Language::Afrikaans},
    {"Arabic", "ar", Language::Arabic},
    {"Basque", "eu", Language::Basque},
    {"Belarusian", "be", Language::Belarusian},
    {"Bulgarian", "bg", Language::Bulgarian},
    {"Catalan", "ca", Language::Catalan},
    {"Chinese", "zh", Language::Chinese},
    {"Czech", "cs", Language::Czech},
    {"Danish", "da", Language::Danish},
    {"Dutch", "nl", Language::Dutch},
    {"English", "en", Language::English},
    {"Estonian", "et", Language::Estonian},
    {"Faroese", "fo", Language::Faroese},
    {"Finnish", "fi", Language::Finnish},
    {"French", "fr", Language::French},
    {"German", "de", Language::German},
    {"Greek", "el", Language::Greek},
    {"Hebrew", "he", Language::Hebrew},
    {"Hungarian", "hu", Language::Hungarian},
    {"Icelandic", "is", Language::Icelandic},
    {"Indonesian", "id", Language::Indonesian},
    {"Italian", "it", Language::Italian},
    {"Japanese", "ja", Language::Japanese},
    {"Korean", "ko", Language::Korean},
    {"Latvian", "lv", Language::Latvian},
    {"Lithuanian", "lt", Language::Lithuanian},
    {"Norwegian", "nb", Language::Norwegian},
    {"Polish", "pl", Language::Polish},
    {"Portuguese", "pt", Language::Portuguese},
    {"Romanian", "ro", Language::Romanian},
    {"Russian", "ru", Language::Russian},
    {"SerboCroatian", "sr", Language::SerboCroatian},
    {"Slovak", "sk", Language::Slovak},
    {"Slovenian", "sl", Language::Slovenian},
    {"Spanish", "es", Language::Spanish},
    {"Swedish", "sv", Language::Swedish},
    {"Thai", "th", Language::Thai},
    {"Turkish", "tr", Language::Turkish},
    {"Ukrainian", "uk", Language::Ukrainian},
    {"Vietnamese", "vi", Language::Vietnamese},
    {"ChineseSimplified", "", Language::ChineseSimplified},
    {"ChineseTraditional", "", Language::ChineseTraditional},
    {"Unknown", "", Language::Unknown},
    {"Hugarian", "", Language::Hugarian},
};

// The field is a pointer to a member of Row, used as the projection of the search. Gives null when
// no row matches.
template <class Value, class Field>
const Row* FindRow(const Value& value, Field field)
{
    const Row* const found = std::ranges::find(rows, value, field);
    return found == std::end(rows) ? nullptr : found;
}

}

EnumNames<Language> NamesOf(Language)
{
    EnumNames<Language> names;
    for (const Row& row : rows)
        names.emplace_back(row.name, row.language);
    return names;
}

std::string_view ToString(Language language)
{
    const Row* row = FindRow(language, &Row::language);
    // The fallback covers numbers outside the enum, such as 50 read from a settings file.
    return row ? row->name : "Unknown";
}

std::optional<Language> ParseLanguage(std::string_view name)
{
    // The match is exact and case-sensitive: "German" is found, "german" and " German" are not.
    // Callers trim the name first.
    const Row* row = FindRow(name, &Row::name);
    return row ? std::optional(row->language) : std::nullopt;
}

Language SystemLanguage()
{
    for (const std::string& code : Application::systemLanguages())
    {
        // An empty code is never accepted, whichever row it might match. Codes without a row are
        // passed over, so the list "xx", "de" gives German.
        if (const Row* row = FindRow(code, &Row::code); row && !code.empty())
            return row->language;
    }
    return Language::Unknown;
}

}
