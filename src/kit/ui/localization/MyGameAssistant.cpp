/*
 * Finds the font for the current language and puts it on labels. The getters share Lookup, which
 * reads the language from Localization, and the free functions reach the table through the scene's
 * assistant.
 */
#include "kit/ui/localization/MyGameAssistant.h"

#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "kit/ui/localization/Localization.h"

#include <algorithm>

namespace Zerith
{

void LangaugAsset::Describe(Fields& fields)
{
    fields("lang", lang);
    fields("fontAsset", fontAsset);
    fields("font", font);
}

void MyGameAssistant::Describe(Fields& fields)
{
    SceneComponentAssistant::Describe(fields);
    fields("lLanguageAsset", lLanguageAsset);
}

// The member pointer selects which of a row's fonts is wanted.
std::shared_ptr<Font> MyGameAssistant::Lookup(std::shared_ptr<Font> LangaugAsset::* kind) const
{
    for (const Language language : {Localization::language(), Language::English})
    {
        const auto row = std::ranges::find(lLanguageAsset, language, &LangaugAsset::lang);
        // A row without this font counts as no row. If French has no fontAsset, the English one is
        // used; if that is missing too, the result is null.
        if (row != lLanguageAsset.end() && (*row).*kind)
            return (*row).*kind;
    }
    return nullptr;
}

void ApplyLanguageFont(Label& label)
{
    if (const auto assistant = MyGameAssistant::main())
        label.SetFont(assistant->GetTMPFontAsset());
}

void WriteText(Label& label, std::string text)
{
    ApplyLanguageFont(label);
    label.SetText(std::move(text));
}

}
