#pragma once

#include "kit/serialization/ISerializable.h"
#include "kit/ui/localization/Language.h"
#include "kit/utilities/collections/Dictionary.h"

namespace Zerith
{

// The texts of one language, by key.
class LanguageContent final : public ISerializable
{
public:
    using Table = Dictionary<std::string, std::string>;

    static constexpr std::string_view fileExtension = ".json";
    static constexpr std::string_view iniFileName = "list.ini";

    // A table that is missing or damaged is logged. It then gives an empty one with `createNew`, and nothing without.
    static std::optional<LanguageContent> Load(Language language, bool createNew);
    // Each key is its own text.
    static LanguageContent CreateEmpty(const std::vector<std::string>& keys = {});
    static LanguageContent Create(Table dictionary);

    // In the order of the list file. English alone when that names no language.
    static std::vector<Language> GetSupportedLanguages();
    // The list is part of the content, so this only logs an error.
    static void SetSupportedLanguages(const std::vector<Language>& languages);

    // The key itself when there is no such text.
    std::string operator[](const std::string& key) const;
    void Set(const std::string& key, std::string text) { content[key] = std::move(text); }
    bool HasKey(const std::string& key) const { return content.contains(key); }

    auto begin() const { return content.begin(); }
    auto end() const { return content.end(); }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    Table content;
};

}
