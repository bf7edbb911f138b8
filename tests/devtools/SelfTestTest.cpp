/*
 * Runs the serializer's self-test through the console and checks the comparison that it relies on.
 * The sample has to survive the way into text and back, and IsTheSame() has to notice a real
 * difference.
 */
#include "devtools/ToolsTest.h"
#include "devtools/selftest/TestSerializable.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

namespace
{

using SelfTestTest = ToolsTest;

TestSerializable Sample()
{
    TestSerializable sample;
    sample.Default();
    return sample;
}

TEST_F(SelfTestTest, PassesAndTheSampleComesBackUnchanged)
{
    StartTools();
    // The answer has two lines: the sample as text, which is read back below, and then the
    // verdict.
    const std::string answer = Ask("serializator test");
    const auto lines = Split(answer, '\n');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], ConsoleText::Success("Success!"));

    TestSerializable copy;
    Serializator::FromTextData(copy, lines[0]);
    EXPECT_TRUE(copy.IsTheSame(Sample()));
    EXPECT_EQ(copy._childList.at(1)->lista.size(), 4u);
}

TEST_F(SelfTestTest, ComparesEveryChildWhateverTheirNumber)
{
    TestSerializable one = Sample();
    TestSerializable other = Sample();
    // Only the last child differs, so a comparison that stops early would miss it.
    one._childList.push_back(TestSerializableChild::Default1());
    other._childList.push_back(TestSerializableChild::Default2());
    EXPECT_FALSE(one.IsTheSame(other));

    one._childList.resize(1);
    other._childList.resize(1);
    // With the differing children cut off, only the order of the strings differs, and that does
    // not count.
    std::ranges::reverse(other._listString);
    EXPECT_TRUE(one.IsTheSame(other));
}

}

}
