#pragma once

#include "kit/runtime/content/Behaviour.h"
#include "kit/ui/UIRefresh.h"

namespace Zerith
{

// Fills the label on its object from a format with words in braces. A word shows the value that code has set for it,
// or else itself; {@Name} shows a mask reference.
class LabelFormat : public Behaviour, public ISelfUpdate, public IUIRefresh
{
public:
    // Whether the format is the text of `localizationKey` in the current language, or `format`.
    bool localized = false;
    std::string format;
    std::string localizationKey;

    std::string Format() const;

    std::optional<std::string> Get(std::string_view word) const;
    // The label follows with its next update.
    void Set(std::string_view word, std::string value);
    void Set(std::string_view word, int value) { Set(word, std::to_string(value)); }

    std::vector<std::string> GetLocalizationKeys() const;

    void Initialize() override;
    void UpdateFrame(Updater& updater) override;
    bool IsRefreshEnabled() const override;
    void Refresh() override { UpdateLabel(); }
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    struct Entry
    {
        std::string word;
        std::string value;
    };

    void InitializeWords();
    void UpdateLabel();

    std::vector<Entry> dictionary;
    bool changed = false;
};

}
