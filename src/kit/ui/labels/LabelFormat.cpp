/*
 * Turns a format with braced words into the text of the labels on its object. InitializeWords
 * collects the words into the dictionary, Set changes their values, and UpdateLabel puts them into
 * a fresh copy of the format. Set only marks a change, which UpdateFrame then carries out, while
 * enabling and a UI refresh write the labels directly.
 */
#include "kit/ui/labels/LabelFormat.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "kit/ui/labels/MaskReferences.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/localization/MyGameAssistant.h"
#include "kit/utilities/text/Regex.h"
#include "kit/utilities/text/Strings.h"

#include <algorithm>
#include <utility>

namespace Zerith
{

std::string LabelFormat::Format() const
{
    return localized ? Localization::Get(localizationKey) : format;
}

// A word found in the format but never set gives itself; nothing comes back only for a word not in
// the dictionary.
std::optional<std::string> LabelFormat::Get(std::string_view word) const
{
    const auto entry = std::ranges::find(dictionary, word, &Entry::word);
    return entry == dictionary.end() ? std::nullopt : std::optional(entry->value);
}

void LabelFormat::Set(std::string_view word, std::string value)
{
    const auto entry = std::ranges::find(dictionary, word, &Entry::word);
    if (entry == dictionary.end())
        dictionary.push_back({std::string(word), std::move(value)});
    else
        entry->value = std::move(value);
    changed = true;
}

std::vector<std::string> LabelFormat::GetLocalizationKeys() const
{
    return localized ? std::vector{localizationKey} : std::vector<std::string>();
}

void LabelFormat::Initialize()
{
    Behaviour::Initialize();
    InitializeWords();
}

void LabelFormat::UpdateFrame(Updater&)
{
    // The flag is taken down as it is read, so several Set calls between two updates cost one
    // rewrite.
    if (std::exchange(changed, false))
        UpdateLabel();
}

bool LabelFormat::IsRefreshEnabled() const
{
    return object().activeInHierarchy();
}

void LabelFormat::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("localized", localized);
    fields("format", format);
    fields("localizationKey", localizationKey);
}

void LabelFormat::OnEnable()
{
    InitializeWords();
    UpdateLabel();
}

void LabelFormat::InitializeWords()
{
    // From "{gold} of {@Max}" it takes "gold" and "@Max"; braces around a space or an underscore
    // do not match.
    static const Regex wordFormat(R"(\{(?<word>[\@A-Za-z0-9]+)\})");

    const std::string text = Format();
    for (const auto& match : wordFormat.Matches(text))
    {
        // Runs at initialization and again on enabling, so a word already present keeps the value
        // that Set gave it.
        if (const std::string word(match.Group("word")); !Get(word))
            dictionary.push_back({word, word});
    }
}

// A change of language ends in a refresh, so the font needs no listener of its own.
void LabelFormat::UpdateLabel()
{
    std::string text = Format();
    for (const auto& [word, value] : dictionary)
    {
        // The name is looked up without its "@", on each rewrite. A reference whose function fails
        // leaves an empty place, and an unregistered one shows the value 0.
        const auto shown = word.starts_with('@') ? MaskReferences::Get(word.substr(1)) : value;
        text = ReplaceAll(text, "{" + word + "}", shown ? MaskReferences::ToText(*shown) : "");
    }
    for (const auto& label : object().GetAll<Label>())
        WriteText(*label, text);
}

}
