/*
 * Builds a small source folder inside the test's data folder and checks which products are
 * written, kept, removed or refused. The tests change the sources or the shared plan between
 * builds. Build returns the number of files written, which shows whether work was repeated, and
 * expects no errors; tests of mistakes therefore call BuildContent themselves.
 */
#include "content/builder/ContentBuilder.h"

#include "content/builder/Output.h"
#include "content/converters/Converters.h"
#include "engine/core/Files.h"
#include "engine/platform/ContentIndex.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Hexpop::Content
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string beep = "peak: -6\nlayers:\n  - {timbre: sine, pitch: A4, decay: 0.05}\n";

class ContentBuilderTest : public Vantra::EngineTest
{
protected:
    void Write(const std::string& name, const std::string& text) { WriteOutput(plan.sourceFolder / name, text); }
    void Remove(const std::string& name) { std::filesystem::remove(plan.sourceFolder / name); }
    bool Has(const std::string& product) const { return exists(plan.outputFolder / product); }
    std::string Read(const std::string& product) const { return Vantra::Files::Read(plan.outputFolder / product); }

    // The number of files written.
    int Build()
    {
        const BuildReport report = BuildContent(plan);
        EXPECT_THAT(report.errors, IsEmpty());
        return report.written;
    }

    BuildPlan plan{dataFolder / "sources", dataFolder / "output", GameConverters()};
};

TEST_F(ContentBuilderTest, RedoesOnlyWhatChangedOrWentMissing)
{
    Write("sounds/beep.yaml", beep);
    Write("soundstage/a b.yaml", "one");
    // One product is the converted sound. The other is a plain copy, although its folder's name
    // begins like "sounds" and it is YAML as well.
    EXPECT_EQ(Build(), 2);
    EXPECT_EQ(Build(), 0);

    Write("soundstage/a b.yaml", "two");
    EXPECT_EQ(Build(), 1);
    EXPECT_EQ(Read("soundstage/a b.yaml"), "two");

    std::filesystem::remove(plan.outputFolder / "sounds/beep.wav");
    EXPECT_EQ(Build(), 1);
    // The source is unchanged here, as it was after the removal above, so only the state of the
    // product itself can tell the builder to make it again.
    std::filesystem::resize_file(plan.outputFolder / "sounds/beep.wav", 100);
    EXPECT_EQ(Build(), 1);

    // A new revision makes converted products out of date. The copied file passes through no
    // converter, so one file is written and not two.
    for (Converter& converter : plan.converters)
        converter.revision = ProgramRevision();
    EXPECT_EQ(Build(), 1);
}

TEST_F(ContentBuilderTest, ALinkedFileIsJudgedByLoadingAndNeverWrittenThrough)
{
    const auto system = dataFolder / "system/face.ttf";
    WriteOutput(system, "a face");
    // A plain file beside the link, which makes the first build write two files.
    Write("config.yaml", "");
    plan.links["fonts/face.ttf"] = system;
    EXPECT_EQ(Build(), 2);
    EXPECT_EQ(read_symlink(plan.outputFolder / "fonts/face.ttf"), system);
    EXPECT_TRUE(Vantra::ContentIndex::Load(plan.outputFolder)->files.at("fonts/face.ttf").IsJudgedByLoading());
    // An update of the system's file is no reason to build again.
    WriteOutput(system, "the same face, larger");
    EXPECT_EQ(Build(), 0);

    // Copied again, as a build without the links does it, the file replaces the link and leaves the system's alone.
    plan.links.clear();
    // The import takes the same product path as the link did. Writing through the link that is
    // still there would overwrite the system's file, so the link has to go first.
    plan.imports["fonts/face.ttf"] = dataFolder / "face copy.ttf";
    WriteOutput(dataFolder / "face copy.ttf", "a copy");
    EXPECT_EQ(Build(), 1);
    EXPECT_FALSE(is_symlink(plan.outputFolder / "fonts/face.ttf"));
    EXPECT_EQ(Read("fonts/face.ttf"), "a copy");
    EXPECT_EQ(Vantra::Files::Read(system), "the same face, larger");
    EXPECT_FALSE(Vantra::ContentIndex::Load(plan.outputFolder)->files.at("fonts/face.ttf").IsJudgedByLoading());
}

TEST_F(ContentBuilderTest, RemovesItsStaleProductsAndNothingElse)
{
    // Each variant gives a numbered file, counted from 1: two variants make beep-1 and beep-2, and
    // cutting the list to one leaves beep-2 stale.
    Write("sounds/beep.yaml", beep + "variants: [0, 2]\n");
    Write("old/deep/note.txt", "");
    Build();
    // Put there after the build and not by it, so the next build has to leave it alone.
    WriteOutput(plan.outputFolder / "foreign.txt", "");

    Write("sounds/beep.yaml", beep + "variants: [0]\n");
    Remove("old/deep/note.txt");
    Build();
    EXPECT_TRUE(Has("sounds/beep-1.wav"));
    EXPECT_FALSE(Has("sounds/beep-2.wav"));
    // The folders go as well once their last product is gone.
    EXPECT_FALSE(Has("old"));
    EXPECT_TRUE(Has("foreign.txt"));
}

TEST_F(ContentBuilderTest, ACatalogueFollowsAllItsSources)
{
    // Appends the sources in the order they are handed over, so the product's text shows that
    // order.
    const auto join = [](const std::vector<std::filesystem::path>& sources) {
        Product catalogue{"catalogue"};
        for (const auto& source : sources)
            catalogue.bytes += Vantra::Files::Read(source);
        return std::vector{catalogue};
    };
    plan.converters = {{"parts", ".txt", Converter::Takes::AllFiles, "1", join}};
    // Written in reverse, so that "AB" can only come from sorting by path.
    Write("parts/b.txt", "B");
    Write("parts/a.txt", "A");
    Build();
    EXPECT_EQ(Read("catalogue"), "AB");

    // No remaining source has changed; the shorter list alone must cause the catalogue to be made
    // again.
    Remove("parts/a.txt");
    Build();
    EXPECT_EQ(Read("catalogue"), "B");
}

TEST_F(ContentBuilderTest, TwoSourcesMayNotGiveOneProduct)
{
    Write("sounds/beep.yaml", beep);
    Build();
    // Would be copied to the very path that beep.yaml is converted to.
    Write("sounds/beep.wav", "recorded");
    EXPECT_THAT(BuildContent(plan).errors, ElementsAre(HasSubstr("is also made from")));

    Remove("sounds/beep.wav");
    Build();
    // RIFF opens a WAV file, so the synthesised sound is in place and not the text "recorded".
    EXPECT_TRUE(Read("sounds/beep.wav").starts_with("RIFF"));
}

TEST_F(ContentBuilderTest, AMistakeNamesFileAndLineUntilItIsMended)
{
    const std::string song = "tempo: 120\npeak: -3\ninstruments: {lead: {timbre: sine, decay: 0.1}, "
                             "bass: {timbre: bass, decay: 0.1}}\norder: [a]\nsections:\n  a:\n";
    const struct
    {
        std::string file;
        std::string text;
        std::string place;
        std::string problem;
    } cases[] = {
        {"sounds/s.yaml", beep + "  - {timbre: sine, pitch: H4, decay: 1}", "s.yaml:4:", "'H4'"},
        {"sounds/s.yaml", beep + "  - {timbre: kazoo, pitch: A4, decay: 1}", "s.yaml:4:", "'kazoo'"},
        {"sounds/s.yaml", beep + "  - {timbre: sine, pitch: A4, decay: -1}", "s.yaml:4:", "must be from"},
        {"sounds/s.yaml", beep + "revreb: 0.1", "s.yaml:4:", "'revreb'"},
        {"music/m.yaml", song + "    tuba: C3", "m.yaml:7:", "'tuba'"},
        {"music/m.yaml", song + "    lead: x . x .", "m.yaml:7:", "pitch of its own"},
        {"music/m.yaml", song + "    lead: C4 | D4 | E4\n    bass: C2 | G2", "m.yaml:8:", "2 bars"},
    };
    for (const auto& [file, text, place, problem] : cases)
    {
        Write(file, text);
        // The same text under a name that no converter takes. It differs in each case, so reading
        // it back proves that a build with an error still writes the other files.
        Write("unrelated.txt", text);
        // The second attempt finds the source unchanged and must report the mistake all the same.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(BuildContent(plan).errors, ElementsAre(AllOf(HasSubstr(place), HasSubstr(problem))));
        EXPECT_EQ(Read("unrelated.txt"), text);
        // A file left behind would add its own error to the next case, where exactly one is
        // expected.
        Remove(file);
    }
}

}
}
