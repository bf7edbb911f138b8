// One test writes values that have no packer on purpose.
#pragma clang diagnostic ignored "-Wuser-defined-warnings"

#include "kit/serialization/Serializator.h"
#include "kit/serialization/SerializableType.h"
#include "kit/utilities/collections/Dictionary.h"
#include "kit/utilities/math/Shape2D.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Zerith
{
namespace
{

using Serializator::FromTextData;
using Serializator::ToTextData;
using testing::ElementsAre;
using testing::HasSubstr;

// Both methods skip notStored on purpose: a value that goes through text, as a clone does, comes
// back with the initial 0. The children are shared pointers, so a tree can hold nulls and derived
// classes.
struct Node : ISerializable
{
    void Serialize(Writer& writer) const override
    {
        writer.Write("name", name);
        writer.Write("children", children);
    }

    void Deserialize(const Reader& reader) override
    {
        // When the text has no such key, Read still assigns and leaves a blank, so the initial
        // "unnamed" does not survive a Deserialize without a name.
        reader.Read("name", name);
        reader.Read("children", children);
    }

    std::string name = "unnamed";
    std::vector<std::shared_ptr<Node>> children;
    int notStored = 0;
};

// Adds no fields, so that just the stored type name can tell it from a Node when it is held
// through a Node pointer.
struct Leaf : Node
{
};

// Writes one value before it throws, so that a test can see what becomes of an object that is half
// written.
struct Faulty : ISerializable
{
    void Serialize(Writer& writer) const override
    {
        writer.Write("a", 1);
        throw std::runtime_error("cannot write");
    }

    void Deserialize(const Reader&) override { throw std::runtime_error("cannot read"); }
};

class SerializatorTest : public EngineTest
{
protected:
    SerializatorTest()
    {
        // Leaf gets two names. Objects are written with the second, "Leaf", while both "Test.Leaf"
        // and "Leaf" are understood when read.
        RegisterSerializables({SerializableType::Of<Node>("Test.Node"), SerializableType::Of<Leaf>("Test.Leaf", "Leaf"),
                               SerializableType::Of<Faulty>("Faulty"), SerializableType::Of<Shape2D>("Shape")});
    }

    // Checks the written text, then the way back. The leading space and the quotes belong to the
    // format: -12 becomes a space followed by "-12" in quotes.
    template <class T>
    static void ExpectStoredAs(const T& value, const std::string& text)
    {
        EXPECT_EQ(ToTextData(value), " \"" + text + "\"");
        // The braces make the value the one keyless entry of a list, read back by index 0. Texts
        // are compared, not values, so T needs no equality operator and 1/3 may lose digits.
        EXPECT_EQ(ToTextData(Reader("{" + ToTextData(value) + "}").Read<T>(0)), ToTextData(value));
    }

    // What Read returns and what is logged are separate matters: "12a" as an int gives true and
    // one error line, "{a}" as a string gives false and none.
    template <class T>
    void ExpectMisread(const std::string& text, const T& expected, bool success, std::size_t logLineCount)
    {
        T value = expected;
        EXPECT_EQ(Reader("{v:" + text + "}").Read("v", value), success) << text;
        EXPECT_TRUE(value == expected) << text;
        // Taking the errors also empties the log, so each call counts just its own lines.
        EXPECT_EQ(TakeErrors().size(), logLineCount) << text;
    }
};

TEST_F(SerializatorTest, EveryScalarHasItsText)
{
    ExpectStoredAs(-12, "-12");
    ExpectStoredAs(std::int64_t{1} << 40, "1099511627776");
    // Bytes are stored in hexadecimal, so 10 is "A".
    ExpectStoredAs(std::uint8_t{10}, "A");
    ExpectStoredAs(true, "1");
    ExpectStoredAs(1 / 3.f, "0.3333333");
    ExpectStoredAs(IntRange(1, 20), "(1;20)");
    ExpectStoredAs(FloatRange(0.5f, 2), "(0.5;2)");
    ExpectStoredAs(Vector2{-1.5f, 1e-5f}, "-1.5x1E-05");
    ExpectStoredAs(Vector3{1, 2, 3}, "1x2x3");
    ExpectStoredAs(Quaternion{0, 0, 0, 1}, "0x0x0x1");
    ExpectStoredAs(int2(7, -2), "7x-2");
    // Channels are multiplied by 255 without a clamp, so 2 gives 510. The halves show the
    // rounding: 127.5 goes up to 128 and 76.5 down to 76, each to its even neighbour.
    ExpectStoredAs(Color{2, 0.5f, 0.3f, 1}, "510.128.76.255");
    ExpectStoredAs(ZRandom(42), "42");
    ExpectStoredAs(ZRandom(-42, -7), "-42.-7");
    // Inside quotes just the quote itself is escaped here; braces, colons, commas and the line
    // break are stored as they are.
    ExpectStoredAs(std::string(" say \"{a:b, c}\"\n"), " say \\\"{a:b, c}\\\"\n");
}

TEST_F(SerializatorTest, ABadScalarReadsAsBlank)
{
    ExpectMisread("12a", 0, true, 1);
    // Read as hexadecimal, "100" is 256, one more than a byte holds.
    ExpectMisread("100", std::uint8_t{0}, true, 1);
    ExpectMisread("(-1;2)", FloatRange(), true, 1);
    // The same text as for the int above, but a 64-bit value reports failure as well as logging
    // it.
    ExpectMisread("12a", std::int64_t{0}, false, 1);
    ExpectMisread("1.5", Vector2(), false, 1);
    ExpectMisread("1.5x2", int2(), false, 1);
    // A bool is stored as "1" or "0"; the word reads as false without an error line.
    ExpectMisread("true", false, true, 0);
    ExpectMisread("1x2", Vector3(), true, 0);
    ExpectMisread("255.0.0", Color::clear, true, 0);
    ExpectMisread("", Color::clear, true, 0);
    ExpectMisread("1.2.3", std::optional<ZRandom>(), false, 0);
    // An entry with children has no value of its own, so there is nothing to give a string.
    ExpectMisread("{a}", std::string(), false, 0);
    // Writing tells an empty string from an absent one, as the next test shows, but reading ""
    // into an optional leaves it empty.
    ExpectMisread("\"\"", std::optional<std::string>(), true, 0);
}

TEST_F(SerializatorTest, CollectionsAndNullsAreExactToTheSpace)
{
    EXPECT_EQ(ToTextData(std::vector<int>()), " {  }");
    EXPECT_EQ(ToTextData(std::vector{true, false}), R"( { "1", "0" })");
    EXPECT_EQ(ToTextData(std::vector<std::optional<std::string>>{"a", {}, ""}), R"( { "a", :, "" })");
    // Entries keep the order in which they were given, "z" before "a", and a quote in a key is
    // escaped like one in a value.
    EXPECT_EQ(ToTextData(Dictionary<std::string, const char*>{{"z", "1"}, {"a\"", "2"}}), R"( { "z":"1", "a\"":"2" })");
    EXPECT_EQ(ToTextData(Dictionary<std::string, std::shared_ptr<Node>>{{"none", nullptr}}), R"( { "none": })");
    // A dictionary with int keys is written as if it were empty, whereas doubles, on the next
    // line, leave blanks between their separators.
    EXPECT_EQ(ToTextData(Dictionary<int, int>{{1, 2}}), " {  }");
    EXPECT_EQ(ToTextData(std::vector{1.0, 2.0}), " { ,  }");
    EXPECT_EQ(ToTextData(Side::Top), " ");
    // A null has a text only inside a collection or under a key; alone it is refused.
    EXPECT_THROW(ToTextData(std::shared_ptr<Node>()), std::invalid_argument);
}

TEST_F(SerializatorTest, ABackslashCannotSwallowTheClosingQuote)
{
    // The key and the value both end in a backslash. Written unchanged, it would escape the
    // closing quote, and the "next" entry would be swallowed. The backslashes are lost instead:
    // the key is found as "path", and the value comes back as a"b.
    const Reader reader(ToTextData(Dictionary<std::string, std::string>{{"path\\", "a\\\"b\\"}, {"next", "safe"}}));
    EXPECT_EQ(reader.Read<std::string>("path"), "a\"b");
    EXPECT_EQ(reader.Read<std::string>("next"), "safe");
}

TEST_F(SerializatorTest, CloneIsDeepAndKeepsEveryClass)
{
    const std::shared_ptr<Node> root = std::make_shared<Leaf>();
    // A plain Node and a null sit side by side, so the text must carry the type per object and a
    // ":" for the null.
    root->children = {std::make_shared<Node>(), nullptr};
    root->notStored = 5;
    const std::string text = R"( { "type":"Leaf", "name":"unnamed", "children":{ )"
                             R"({ "type":"Test.Node", "name":"unnamed", "children":{  } }, : } })";
    EXPECT_EQ(ToTextData(root), text);

    const std::shared_ptr<Node> copy = Serializator::Clone(root);
    EXPECT_EQ(ToTextData(copy), text);
    EXPECT_NE(copy->children[0], root->children[0]);
    EXPECT_EQ(copy->notStored, 0);
    EXPECT_EQ(Serializator::Clone(std::shared_ptr<Node>()), nullptr);

    Shape2D shape;
    shape.points = {{0, 0}, {1, 0}, {0, 1}};
    // An object cloned by value, not through a pointer, is also written with its type.
    EXPECT_EQ(ToTextData(Serializator::Clone(shape)), R"( { "type":"Shape", "points":{ "0x0", "1x0", "0x1" } })");
}

TEST_F(SerializatorTest, AMissingKeyOverwritesWhatTheConstructorSet)
{
    Node node;
    // Empty text leaves the object untouched, while the braces below do reach Deserialize. The
    // type given there is not checked, since the object to fill already exists.
    FromTextData(node, "");
    EXPECT_EQ(node.name, "unnamed");
    FromTextData(node, "{type:Whatever}");
    EXPECT_EQ(node.name, "");

    const Reader reader("{twice:1, twice:2, node:{name:inner}}");
    // Of two equal keys the first wins, and an index one past the end gives a blank instead of
    // throwing.
    EXPECT_EQ(reader.Read<int>("twice"), 1);
    EXPECT_EQ(reader.Read<int>(reader.Count()), 0);
    EXPECT_FALSE(reader.Read("missing", node.notStored));
    EXPECT_TRUE(reader.Deserialize("node", node));
    EXPECT_FALSE(reader.Deserialize("missing", node));
    EXPECT_EQ(node.name, "inner");
    // Missing and repeated keys do not count as damage.
    EXPECT_TRUE(reader.IsIntact());
}

TEST_F(SerializatorTest, AListSkipsWhatItCannotReadAndNeverFillsAnotherClassButASetUpMissesIt)
{
    const Reader reader(
        "{list:{ {type:Test.Leaf, name:a}, {type:Gone}, {name:b}, {type:Faulty}, {type:Leaf, name:c} }}");
    std::vector<std::string> namesAtSetup;
    // The set-up is called before an object is filled, so it sees "unnamed" and not "a" or "c".
    const auto nodes = reader.ReadCollection<Node>("list", [&](Node& node) { namesAtSetup.push_back(node.name); });

    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->name + nodes[1]->name, "ac");
    EXPECT_THAT(namesAtSetup, ElementsAre("unnamed", "unnamed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Uknown type for deserialization: Gone"),
                                          HasSubstr("'type' parameter is empty or doesn't exist"),
                                          HasSubstr("A Faulty is not a Node")));
    // Entries that had to be skipped mark the reader as damaged, though the list itself was
    // returned.
    EXPECT_FALSE(reader.IsIntact());

    // Without a set-up the Faulty entry is still left out, but no line is logged for it: two
    // errors here against three above.
    EXPECT_EQ(reader.ReadCollection<Node>("list").size(), 2u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Gone"), HasSubstr("'type' parameter")));

    // With the class named, a wrong type throws; without it, failure is a null. These three calls
    // leave one log line between them, with the text of the exception.
    EXPECT_THROW(FromTextData<Node>("{type:Faulty}"), FormatError);
    EXPECT_EQ(FromTextData("{type:Faulty}"), nullptr);
    EXPECT_EQ(FromTextData(""), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot read")));
}

TEST_F(SerializatorTest, AFailedValueIsLoggedAndTheBracesStillPair)
{
    const std::vector<std::shared_ptr<ISerializable>> objects{std::make_shared<Faulty>(), std::make_shared<Shape2D>()};
    // What was written before the exception stays, the object's brace is closed, and the next
    // element follows after its comma.
    EXPECT_EQ(ToTextData(objects), R"( { { "type":"Faulty", "a":"1" }, { "type":"Shape", "points":{  } } })");
    EXPECT_EQ(ToTextData(Dictionary<std::string, int2>{{"a", int2::Null}, {"b", {}}}), R"( { "a":, "b":"0x0" })");
    EXPECT_EQ(TakeErrors().size(), 2u);
    // In this mode the exception reaches the caller and is not turned into a log line.
    EXPECT_THROW(ToTextData(objects, WriteErrors::Throw), std::runtime_error);
}

TEST_F(SerializatorTest, TwoClassesCannotShareAName)
{
    struct Impostor : Node
    {
    };
    // "Leaf" is the second name of a class registered by the fixture, so second names must be
    // unique as well.
    EXPECT_THROW(RegisterSerializables({SerializableType::Of<Impostor>("Leaf")}), std::logic_error);
}

}
}
