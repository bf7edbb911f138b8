#pragma once

#include "engine/core/Event.h"
#include "kit/ui/localization/Language.h"

namespace Zerith
{

class LanguageContent;

// The current language. At first use it is the stored one, else the system's, else English or the first on offer.
namespace Localization
{

// The language stored in the settings: Unknown once they are cleared, though the texts in use stay until the next
// choice.
Language language();
const LanguageContent& content();
// The text of a key. A missing text shows its key.
std::string Get(const std::string& key);

// Stores the choice, loads its table, fires OnChangeLanaguge and refreshes the UI.
void LearnLanguage(Language language);
Event<Language>& OnChangeLanaguge();

}

// Lists the keys that a class asks for, so that the language tables can be checked against the code.
using LocalizationKeysProvider = std::vector<std::string> (*)();

}
