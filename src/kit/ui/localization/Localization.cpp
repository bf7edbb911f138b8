/*
 * Keeps the process-wide language and its texts in step with the settings. The first call to
 * language, content or Get goes through Ready, which chooses a language and passes it to
 * LearnLanguage, the one place that changes the state.
 */
#include "kit/ui/localization/Localization.h"

#include "engine/core/ProcessWide.h"
#include "kit/serialization/GameSettings.h"
#include "kit/ui/UIRefresh.h"
#include "kit/ui/localization/LanguageContent.h"
#include "kit/ui/localization/LocalizationSettings.h"

#include <algorithm>

namespace Zerith::Localization
{

namespace
{

struct State
{
    // Empty until the first choice, which is how Ready knows whether to make one.
    std::optional<Language> inUse;
    LanguageContent content;
    Event<Language> onChange;
};

// Fetched at each use: clearing the settings replaces the module.
auto Settings()
{
    return GameSettings::Load().GetModule<LocalizationSettings>();
}

Language ChooseLanguage()
{
    const std::vector<Language> languages = LanguageContent::GetSupportedLanguages();
    const auto isOffered = [&](Language language) { return std::ranges::find(languages, language) != languages.end(); };

    // With French and German on offer, no stored choice and a Spanish system, the result is
    // French. A stored language that is not on offer also ends here, without asking the system.
    const Language defaultLanguage = isOffered(Language::English) ? Language::English : languages.front();
    const Language stored = Settings()->language();
    const Language wanted = stored == Language::Unknown ? SystemLanguage() : stored;
    return isOffered(wanted) ? wanted : defaultLanguage;
}

State& Ready()
{
    auto& state = ProcessWide<State>();
    if (!state.inUse)
        LearnLanguage(ChooseLanguage());
    return state;
}

}

Language language()
{
    Ready();
    return Settings()->language();
}

const LanguageContent& content()
{
    return Ready().content;
}

std::string Get(const std::string& key)
{
    return content()[key];
}

void LearnLanguage(Language language)
{
    auto& state = ProcessWide<State>();
    // Set before the event fires, so handlers that call language or content do not make Ready
    // choose again. The settings and texts are also replaced first, so handlers see the new ones.
    state.inUse = language;
    Settings()->SetLanguage(language);
    // Passing true makes Load return a table even on failure, so the dereference always has a
    // value.
    state.content = *LanguageContent::Load(language, true);
    state.onChange(language);
    RefreshUI();
}

Event<Language>& OnChangeLanaguge()
{
    return ProcessWide<State>().onChange;
}

}
