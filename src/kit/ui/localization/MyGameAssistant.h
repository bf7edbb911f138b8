#pragma once

#include "kit/runtime/legacy/SceneComponentAssistant.h"
#include "kit/ui/localization/Language.h"

namespace Vantra
{
class Font;
class Label;
}

namespace Zerith
{

// The fonts of one language.
struct LangaugAsset
{
    Language lang = Language::English;
    // What labels are set in.
    std::shared_ptr<Font> fontAsset;
    // For plain text.
    std::shared_ptr<Font> font;

    void Describe(Fields& fields);
};

// The table of fonts by language. What a language lacks comes from the English row.
class MyGameAssistant : public GameCore::SceneComponentAssistant<MyGameAssistant>
{
public:
    // Both for the current language.
    std::shared_ptr<Font> GetTMPFontAsset() const { return Lookup(&LangaugAsset::fontAsset); }
    std::shared_ptr<Font> GetFontAsset() const { return Lookup(&LangaugAsset::font); }

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Font> Lookup(std::shared_ptr<Font> LangaugAsset::* kind) const;

    std::vector<LangaugAsset> lLanguageAsset;
};

// Gives the label the font of the current language. Without an assistant in the scene it keeps its own.
void ApplyLanguageFont(Label& label);
// The way to put words on a label: the font of the current language, then the text.
void WriteText(Label& label, std::string text);

}
