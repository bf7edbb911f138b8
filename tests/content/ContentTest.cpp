/*
 * Launches the game to its menu and holds the names used by code and data against the loaded
 * scene, the templates and the content files. The wanted names come from CodeNames, which searches
 * the sources, and from ValuesIn, which walks the YAML files; ExpectAll then puts each one to a
 * lookup. Where a fault shows only while something is sampled or drawn, the test does just that
 * and then expects TakeErrors to be empty.
 */
#include "content/CodeNames.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/DataNode.h"
#include "engine/core/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "game/level/session/LevelRule.h"
#include "game/meta/MetaTables.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/serialization/SerializableType.h"
#include "kit/ui/audio/AudioAssistant.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/labels/LabelFormat.h"
#include "kit/ui/localization/LanguageContent.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "services/ServiceTables.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

#include <ranges>

// The shipped content against the code and against itself. The level compiler checks the levels.
namespace Hexpop
{
namespace
{

using Names = CodeNames::Names;
using Exists = std::function<bool(const std::string&)>;

const std::filesystem::path sources = std::filesystem::path(HEXPOP_SOURCES) / "content";

// Descends through lists and maps and tests only the leaves, so a wanted key that holds a map adds
// nothing by itself. Empty values are passed over, as they name nothing.
void CollectValues(const DataNode& node, const Names& keys, Names& values)
{
    if (node.IsList() || node.IsMap())
    {
        for (const DataNode& child : node.IsList() ? node.Items() : node.Entries())
            CollectValues(child, keys, values);
    }
    else if (keys.contains(node.key()) && !node.AsText().empty())
        values.insert(node.AsText());
}

// What stands under these keys, at any depth of the files below a folder of the sources.
Names ValuesIn(const char* folder, const Names& keys)
{
    Names values;
    for (const auto& path : Files::List(sources / folder, ".yaml"))
        CollectValues(DataNode::ParseFile(path), keys, values);
    return values;
}

void ExpectAll(std::string_view kind, const Names& names, const Exists& exists)
{
    // Without this, a pattern that no longer fits the sources would give an empty set, and the
    // loop below would pass without checking a thing.
    EXPECT_FALSE(names.empty()) << "The search for each " << kind << " has gone blind";
    for (const std::string& name : names)
        EXPECT_TRUE(exists(name)) << "There is no " << kind << " '" << name << "'";
}

bool IsTemplate(const std::string& name)
{
    return bool(AssetManager::GetPrefab(name));
}

bool IsSprite(const std::string& name)
{
    return bool(AssetManager::GetSprite(name));
}

bool IsBehaviour(const std::string& id)
{
    // An inactive behaviour counts, but one that is not registered on launch does not, even if its
    // ID fits.
    return std::ranges::any_of(Scene::FindAll<Behaviour>(Inactive::Include), [&](const auto& behaviour) {
        return behaviour->contextTag.ID == id && behaviour->contextTag.registerOnLaunch;
    });
}

// Of the scene and of every template, which is built for the purpose.
template <class T>
std::vector<Ref<T>> Every()
{
    auto found = Scene::FindAll<T>(Inactive::Include);
    for (const std::string& name : Resources::TemplateNames())
        std::ranges::copy(Resources::FindTemplate(name)->GetAllInChildren<T>(Inactive::Include), back_inserter(found));
    return found;
}

// Words in braces and markup, but for line breaks, which each language places as it likes.
std::multiset<std::string> PlaceholdersOf(const std::string& text)
{
    // A multiset leaves the order free but keeps the number: "{0} of {1}" agrees with "{1}: {0}",
    // while a translation that drops or repeats a placeholder differs. The second alternative
    // catches a lone brace, so a broken "{0" shows up as a difference too.
    const auto found = Captures(text, "(?<it>{[^{}]*}|[{}]|<(?!br>)[^>]*>)");
    return {found.begin(), found.end()};
}

void ExpectGlyphs(const std::string& text)
{
    // Resolve may answer with another character than the one asked for, so a glyph counts only if
    // its code is the requested one. Line breaks need none.
    for (const char32_t code : Utf8::Decode(text))
        EXPECT_TRUE(code == U'\n' || Font::Default()->Resolve(code).code == code) << "No font can write " << text;
}

// What is missing while the scene or a template loads is logged, and that fails the test too.
class Content : public GameTest
{
protected:
    // Tags, behaviours and pages are looked up among loaded objects, so the game has to be
    // launched before each test.
    void SetUp() override { LaunchToMenu({.services = ServiceMode::Sandbox}); }
};

TEST_F(Content, HasWhatTheCodeAsksFor)
{
    const CodeNames code{"game", "services", "kit/ui", "app"};
    // The code may ask for these in vain. Only the lookups wrapped in unlessOptional let them
    // through: object tags, buttons and pages.
    const Names optional{"BoosterPanel", "Leaderboard", "Promo"};
    const auto unlessOptional = [&](Exists exists) {
        // The returned function outlives the parameter, so it takes exists by value; optional
        // lives until the test ends and can be held by reference.
        return [&optional, exists](const std::string& name) { return optional.contains(name) || exists(name); };
    };
    const Exists isTag = [](const std::string& tag) { return bool(ObjectTag::Get(tag)); };

    ExpectAll("object tag", code.PassedTo("ObjectTag::Get|ObjectTag::GetAll|SessionUI::Write"), unlessOptional(isTag));
    // Only LifeEffector and BoosterEffector can match, and the tags looked for are
    // LifeEffector.Counter and BoosterEffector.Counter.
    ExpectAll("counter", code.Matching(R"((?:Life|Booster)Effector)"),
              [&](const std::string& tag) { return isTag(tag + ".Counter"); });
    ExpectAll("behaviour", code.PassedTo("GetByID|GetAllByID|Bind"), IsBehaviour);
    // The code passes the bare key and the behaviour carries a prefix: a key Play needs the
    // behaviour Bind.Play. The search for Bind above does not find these calls, since the
    // function's name has to be followed by a template argument or the parenthesis.
    ExpectAll("button", code.PassedTo("BindButtons"),
              unlessOptional([](const std::string& key) { return IsBehaviour("Bind." + key); }));
    ExpectAll("page", code.PassedTo("ShowPage|OpenPage|IsCurrentPage"),
              unlessOptional([](const std::string& name) { return UIManager::Instance()->FindPage(name) != nullptr; }));
    ExpectAll("dialog host", code.PassedTo("ComposedPage::ByID"),
              [](const std::string& id) { return bool(ComposedPage::ByID(id)); });
    // Effects and trails are found by their spelling, wherever the text stands: "HitEffect"
    // counts, "hitEffect" does not. Names passed directly to Emit or Create are added to them.
    Names templates = CodeNames{"game"}.Matching(R"([A-Z]\w+(?:Effect|Trail))");
    templates.merge(code.PassedTo("Emit|AssetManager::Create"));
    ExpectAll("template", templates, IsTemplate);
    // Both spellings are in use: "icon-info" fits the first form, and a text such as "info-icon"
    // the second.
    ExpectAll("sprite", CodeNames{"services", "engine/platform"}.Matching("icon-[a-z-]+|[a-z]+-icon"), IsSprite);

    // A call to Play may mean an animation clip, a sound or a music track, and a text search
    // cannot tell which. The names of all three therefore go into one set, and a name passes if
    // any of them has it.
    Names playable = ValuesIn("scenes", {"track"});
    for (const auto& animator : Every<ContentAnimator>())
        std::ranges::copy(animator->clips | std::views::keys, inserter(playable, playable.end()));
    for (const auto& sound : Every<ContentSound>())
        std::ranges::copy(sound->clips | std::views::keys, inserter(playable, playable.end()));
    ExpectAll("clip, sound or track", code.PassedTo("Play|PlayAndWait|CompleteAndPlay|Rewind|RewindEnd"),
              [&](const std::string& name) { return playable.contains(name); });
}

TEST_F(Content, HasWhatTheDataFilesAskFor)
{
    ExpectAll("type", ValuesIn("data", {"type"}),
              [](const std::string& key) { return SerializableType::Find(key) != nullptr; });
    ExpectAll("template", ValuesIn("data", {"body", "destrEffect", "nodeEffectID", "rope", "counter", "button"}),
              IsTemplate);
    ExpectAll("sprite", ValuesIn("data", {"icon"}), IsSprite);
    ExpectAll("avatar", ValuesIn("sandbox", {"avatar"}), IsSprite);

    // The IDs come from LevelContent alone, whereas the references to them are gathered from the
    // whole data folder.
    const Names prototypes = ValuesIn("data/LevelContent", {"ID"});
    ExpectAll("prototype", ValuesIn("data", {"bullet", "contentID", "bubbleID", "powerUpID", "taskID"}),
              [&](const std::string& id) { return prototypes.contains(id); });

    Names purchases;
    // Read from this one file, because ID is also the key of other things in the data, such as the
    // prototypes above.
    CollectValues(DataNode::ParseFile(sources / "data/Integrations.yaml"), {"ID"}, purchases);
    ExpectAll("purchase", ValuesIn("data", {"iapID"}), [&](const std::string& id) { return purchases.contains(id); });
    // Scenes and data share the key "group": the scenes hold the tabs, and the data says which tab
    // an entry belongs to.
    const Names tabs = ValuesIn("scenes", {"group"});
    ExpectAll("store tab", ValuesIn("data", {"group"}), [&](const std::string& group) { return tabs.contains(group); });
}

TEST_F(Content, EveryClipFindsWhatItMoves)
{
    for (const auto& animator : Every<ContentAnimator>())
    {
        Ref<SceneObject> animated = &animator->object();
        // The one case of a clip that moves what code adds.
        if (animated->name == "MissionPanelFieldBody")
        {
            // The panel is added to a clone, which leaves the original as it was for whatever
            // looks at it later.
            animated = animated->Clone();
            Resources::FindTemplate("MissionPanel")->Clone(animated);
        }
        for (const auto& [name, clip] : animator->clips)
        {
            // An assertion that ends the test, since the next line could not sample a null clip.
            ASSERT_TRUE(clip) << name << " of " << animator->object().Path();
            // Sampling at time 0 is enough to make the clip look for what it moves. A target that
            // is not found is logged, and the check at the end of the test picks it up.
            clip->Sample(*animated, 0);
        }
    }
    for (const auto& animation : Every<Animation>())
    {
        // An Animation may go without a clip, unlike an entry of a ContentAnimator.
        if (animation->clip)
            animation->clip->Sample(animation->object(), 0);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Content, EverySoundExistsAndEveryFileIsListed)
{
    Names played;
    // The values are the names of the sounds; the keys, by which the code plays them, are checked
    // in HasWhatTheCodeAsksFor.
    for (const auto& sound : Every<ContentSound>())
        std::ranges::copy(sound->clips | std::views::values, inserter(played, played.end()));
    ExpectAll("sound", played,
              [](const std::string& name) { return AudioAssistant::Instance()->GetSoundByName(name) != nullptr; });

    // Compared in both directions below: a file that no scene lists fails, and so does an entry
    // without a file. Folder and extension are dropped, so click.wav and click.ogg would both
    // stand for click.
    const Names listed = ValuesIn("scenes", {"clips", "track"});
    Names files;
    for (const char* extension : {".wav", ".ogg"})
        for (const auto& path : Files::List(Folders::Content(), extension))
            files.insert(path.stem());
    ExpectAll("list entry for the file", files, [&](const std::string& name) { return listed.contains(name); });
    ExpectAll("file for the list entry", listed, [&](const std::string& name) { return files.contains(name); });
}

TEST_F(Content, EveryLanguageIsCompleteAndCanBeWritten)
{
    // The last character must be a letter, digit, underscore or #. "Services/Saving/title" is a
    // key, while a beginning such as "Services/Saving/" is not.
    Names keys = CodeNames{"game", "services", "kit/ui"}.Matching(R"((?:Pages|Popups|Services)/[\w/#-]*[\w#])");
    const auto add = [&](const std::vector<std::string>& more) { keys.insert(more.begin(), more.end()); };
    add(LevelRule::GetLocalizationKeys());
    // The providers report keys that the search above can miss, such as those not written as one
    // whole text.
    for (const auto& providers : {Meta::KeyProviders(), Services::KeyProviders()})
    {
        for (const LocalizationKeysProvider provider : providers)
            add(provider());
    }
    for (const auto& label : Every<LabelFormat>())
    {
        add(label->GetLocalizationKeys());
        // The format is written with the same font as the translations, so its own characters need
        // glyphs too.
        ExpectGlyphs(label->format);
    }
    for (const auto& label : Every<Label>())
        ExpectGlyphs(label->text());
    // Of the templates that others give a key.
    keys.erase("");

    // If the English table cannot be loaded, value() throws and the test fails here, as there is
    // nothing to compare with.
    const LanguageContent english = LanguageContent::Load(Language::English, false).value();
    ExpectAll("English text", keys, [&](const std::string& key) { return english.HasKey(key); });

    const auto languages = LanguageContent::GetSupportedLanguages();
    // The folder holds one entry for each supported language, so a stray or absent one makes the
    // numbers differ.
    EXPECT_EQ(std::ssize(languages), std::ranges::distance(std::filesystem::directory_iterator(sources / "languages")));
    for (const Language language : languages)
    {
        SCOPED_TRACE(ToString(language));
        const LanguageContent table = LanguageContent::Load(language, false).value();
        for (const auto& [key, text] : english)
        {
            EXPECT_TRUE(table.HasKey(key) && !table[key].empty()) << key << " is missing";
            EXPECT_EQ(PlaceholdersOf(table[key]), PlaceholdersOf(text)) << key;
        }
        // The loop above finds what a translation lacks; this one finds keys that only the
        // translation has, and checks each of its texts for glyphs.
        for (const auto& [key, text] : table)
        {
            EXPECT_TRUE(english.HasKey(key)) << key << " is not in English";
            ExpectGlyphs(text);
        }
    }
}

TEST_F(Content, EverySpriteHasANameOfItsOwnAndOnlyWhatCanBeDrawn)
{
    // The rasteriser passes over anything else in silence.
    const Names drawable{"svg",  "defs",    "g",        "path",           "rect",           "circle", "ellipse",
                         "line", "polygon", "polyline", "linearGradient", "radialGradient", "stop"};
    const auto templates = Resources::TemplateNames();
    // Sprites and templates share one set of names. As it starts with the templates, a sprite
    // fails if a template or an earlier sprite file has the same stem.
    Names taken(templates.begin(), templates.end());
    for (const auto& path : Files::List(sources / "sprites", ".svg"))
    {
        SCOPED_TRACE(path.string());
        EXPECT_TRUE(taken.insert(path.stem()).second) << "The name is taken";
        const std::string svg = Files::Read(path);
        // Only opening tags match: after the bracket of a closing tag, a comment or the XML header
        // comes no word character.
        for (const std::string& element : Captures(svg, R"(<(?<it>\w+))"))
            EXPECT_TRUE(drawable.contains(element)) << "<" << element << "> cannot be drawn";
        // A fill of url(#sky) needs id="sky" somewhere in the same file.
        for (const std::string& id : Captures(svg, R"(url\(#(?<it>[^)]+)\))"))
            EXPECT_TRUE(svg.find("id=\"" + id + '"') != std::string::npos) << "There is no gradient " << id;
        EXPECT_TRUE(IsSprite(path.stem()));
    }
}

TEST_F(Content, TheMenuFitsIntoTheAtlasOnATallPhone)
{
    Screen::SetResolution(1080, 2340);
    // The game gets time to lay itself out at the new size before the picture is taken.
    Driver::Settle();
    // Only the drawing matters, so the picture is dropped. What does not fit is expected in the
    // log.
    std::ignore = Rendering::Screenshot();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}
}
