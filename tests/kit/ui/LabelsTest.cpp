/*
 * Checks what labels and masks show: formats filled with values, masks switched by expressions,
 * refreshes put off until later in the frame, and the choice and change of language. Named getters
 * registered with MaskReferences feed both formats and masks, and are read again on a refresh, so
 * a changed variable shows only after one. The language tests swap in a content folder of their
 * own, with good, damaged and unknown languages, before anything is looked up.
 */
#include "kit/ui/UITest.h"

#include "kit/ui/UIRefresh.h"

#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "kit/ui/labels/LabelFormat.h"
#include "kit/ui/labels/MaskReferences.h"
#include "kit/ui/labels/ObjectMask.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/localization/LocalizationSettings.h"

namespace Zerith
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

using LabelsTest = UITest;

TEST_F(LabelsTest, WordsShowTheirValuesReferencesOrThemselves)
{
    int best = 120;
    MaskReferences::Initialize({{"Best", [&] { return best; }}});
    const auto object = LoadScene(R"(
        - {name: A, base: Label, components: {LabelFormat: {format: "{a} {b} {@Best} {@None} {c d}"}}})");
    object->Get<LabelFormat>()->Set("a", 1);
    RunFrames(2);
    // Word by word: a was set to 1, b was not set and shows its own name, Best comes from its
    // getter, the unregistered None counts as 0, and "c d" is no single word, so it stays as
    // written with its braces.
    EXPECT_EQ(object->Get<Text>()->text(), "1 b 120 0 {c d}");

    best = 121;
    RefreshUI();
    EXPECT_THAT(object->Get<Text>()->text(), HasSubstr("121"));
    // The type is that of the getter's result, and an unregistered name has none.
    EXPECT_EQ(MaskReferences::GetType("Best"), &typeid(int));
    EXPECT_EQ(MaskReferences::GetType("None"), nullptr);
}

TEST_F(LabelsTest, AMaskHoldsOnlyForExactlyOne)
{
    MaskReferences::Initialize(
        {{"Two", [] { return 2; }}, {"Broken", []() -> int { throw std::runtime_error("broken"); }}});
    // The mask switches its child, which happens to be called A. The A in the expressions below is
    // the argument bound to a reference.
    const auto object = LoadScene("- {name: Mask, components: {ObjectMask: {expression: 1}}, children: [{name: A}]}");
    const auto mask = object->Get<ObjectMask>();
    RunFrames();

    // A true comparison gives 1 and holds. Plain A gives 2, which is not exactly one, so it does
    // not. A missing reference counts as 0 without a log line, while a broken expression or a
    // throwing getter hides the child and logs.
    const struct
    {
        const char* expression;
        const char* reference;
        bool holds;
        bool logs;
    } cases[] = {{"A == 2", "Two", true, false}, {"A >= 3", "Two", false, false},
                 {"A", "Two", false, false},     {"A == 0", "Missing", true, false},
                 {"A ==", "Two", false, true},   {"A == 0", "Broken", false, true}};
    for (const auto& [expression, reference, holds, logs] : cases)
    {
        mask->expression = expression;
        mask->arguments = {{"A", reference}};
        RefreshUI();
        EXPECT_EQ(object->Find("A")->activeSelf(), holds) << expression;
        // Taking the errors also empties the list, so each case answers for its own.
        EXPECT_EQ(!TakeErrors().empty(), logs) << expression;
    }
}

TEST_F(LabelsTest, RefreshesAskedForLaterComeOnceLateInTheFrame)
{
    // Lets a refresh that may still be pending go out before the listener starts to count.
    RunFrames();
    int refreshes = 0;
    const auto listener = std::make_shared<UIRefresh>([&] { ++refreshes; });
    AddRefresh(listener);
    // Three requests within one frame must end in a single refresh, and not before the frame runs.
    for (int coin = 0; coin < 3; ++coin)
        RefreshUILater();
    EXPECT_EQ(refreshes, 0);
    RunFrames();
    EXPECT_EQ(refreshes, 1);
    RunFrames(2);
    EXPECT_EQ(refreshes, 1);

    // A request made while refreshes are muted is dropped, not kept for the time after unmuting.
    MuteRefresh(true);
    RefreshUILater();
    MuteRefresh(false);
    RunFrames();
    EXPECT_EQ(refreshes, 1);
    RemoveRefresh(listener);
}

// Offers four languages: French is sound, Klingon has no file, Japanese holds a stray key without
// a value but must still load, and German breaks off in the middle of a string.
struct LanguageTest : UITest
{
    LanguageTest()
    {
        const auto content = dataFolder / "content";
        Files::Replace(content / "Languages/list.ini", " French, Klingon ,Japanese,German");
        Files::Replace(content / "Languages/French.json", R"( { "content":{ "hello":"Salut" } })");
        Files::Replace(content / "Languages/Japanese.json", R"( { "content":{ "stray", "hello":"やあ" } })");
        Files::Replace(content / "Languages/German.json", R"( { "cont)");
        // The fonts are linked from the real content folder, so this has to come before SetContent
        // changes what Folders::Content returns.
        create_directory_symlink(Folders::Content() / "fonts", content / "fonts");
        Folders::SetContent(content);
    }

    // Reads the language from the settings module, which may differ from what the labels currently
    // show.
    static Language Stored() { return GameSettings::Load().GetModule<LocalizationSettings>()->language(); }
};

TEST_F(LanguageTest, TheSystemLanguageIsTakenWhenItIsOffered)
{
    // The order of the system's languages decides, not that of the list: Klingon cannot be used,
    // and Japanese then wins over French although French is offered first.
    Application::SetSystemLanguages({"tlh", "ja", "fr"});
    EXPECT_EQ(Localization::Get("hello"), "やあ");
    // A key without a translation is shown as it is.
    EXPECT_EQ(Localization::Get("absent"), "absent");
}

TEST_F(LanguageTest, AStoredLanguageThatIsNoLongerOfferedGivesTheFirst)
{
    Application::SetSystemLanguages({"ja"});
    // Thai is not in the list. As a choice is already stored, the system's Japanese is not
    // consulted, and the first language offered is taken.
    GameSettings::Load().GetModule<LocalizationSettings>()->SetLanguage(Language::Thai);
    EXPECT_EQ(Localization::language(), Language::French);
}

TEST_F(LanguageTest, AChangeRepaintsLabelsInTheRightFontAndIsStoredTillTheSettingsAreCleared)
{
    LoadScene(R"(
        - name: Fonts
          components:
            MyGameAssistant:
              lLanguageAsset: [{lang: English, fontAsset: Comfortaa-Bold}, {lang: Japanese, fontAsset: wqy-microhei}]
        - {name: Caption, base: Caption, components: {LabelFormat: {localizationKey: hello}}}
        - {name: Fixed, base: Label, components: {MyFontAssetChanger: }})");
    const auto fonts = [] {
        return std::vector{Scene::Find("Caption")->Get<Text>()->font()->name(),
                           Scene::Find("Fixed")->Get<Text>()->font()->name()};
    };
    EXPECT_THAT(Driver::VisibleTexts(), ElementsAre("Salut"));
    // French has no entry in the font list, and both labels use the font that is listed for
    // English.
    EXPECT_THAT(fonts(), testing::Each("Comfortaa-Bold"));

    // Both labels must follow without an explicit refresh, including the one that only has its
    // font changed.
    Localization::LearnLanguage(Language::Japanese);
    EXPECT_THAT(Driver::VisibleTexts(), ElementsAre("やあ"));
    EXPECT_THAT(fonts(), testing::Each("wqy-microhei"));
    EXPECT_EQ(Stored(), Language::Japanese);

    // Cleared settings leave the language unchosen, and a look at it chooses nothing; the texts stay as they are.
    GameSettings::Load().Clear();
    RefreshUI();
    EXPECT_EQ(Localization::language(), Language::Unknown);
    EXPECT_EQ(Stored(), Language::Unknown);
    EXPECT_THAT(Driver::VisibleTexts(), ElementsAre("やあ"));

    // The German file cannot be parsed, so the label falls back to its key and the error names the
    // file.
    Localization::LearnLanguage(Language::German);
    EXPECT_THAT(Driver::VisibleTexts(), ElementsAre("hello"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("German.json")));
}

}
}
