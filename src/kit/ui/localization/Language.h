#pragma once

#include "engine/scene/Fields.h"
#include "kit/Kit.h"

namespace Zerith
{

// The numbers are stored in the settings file.
enum class Language
{
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Hugarian = Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

EnumNames<Language> NamesOf(Language);
std::string_view ToString(Language language);
std::optional<Language> ParseLanguage(std::string_view name);

// The first of the user's preferred languages that has a name here.
Language SystemLanguage();

}
