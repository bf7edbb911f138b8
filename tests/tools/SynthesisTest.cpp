#include "content/audio/Recipes.h"
#include "engine/core/Files.h"
#include "engine/platform/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace Hexpop::Synthesis
{
namespace
{

std::vector<Signal> ReadWave(const std::filesystem::path& path)
{
    constexpr std::size_t channelCountOffset = 22;
    constexpr std::size_t headerBytes = 44;
    const std::string bytes = Vantra::Files::Read(path);
    std::vector<std::int16_t> samples((bytes.size() - headerBytes) / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data() + headerBytes, bytes.size() - headerBytes);

    std::vector<Signal> channels(bytes[channelCountOffset]);
    for (std::size_t i = 0; i < samples.size(); ++i)
        channels[i % channels.size()].push_back(samples[i] / 32768.f);
    return channels;
}

// The sharpest bend in the curve of a loop, around one sample. A click is a sharp bend.
float Kink(const Signal& loop, std::size_t around)
{
    const auto at = [&](std::size_t offset) { return loop[(around + loop.size() - 2 + offset) % loop.size()]; };
    return std::max(std::abs(at(0) - 2 * at(1) + at(2)), std::abs(at(1) - 2 * at(2) + at(3)));
}

TEST(Synthesis, ReadsNotesChordsTiesAndRests)
{
    const Phrase phrase = ParsePhrase("A4+Bb3 - . C#5 | - o 100", 60);
    const std::vector<Note> expected{{0, 0.5, 440},
                                     {0, 0.5, 233.08f},
                                     {0.75, 0.25 + 1. / 3, 554.37f},
                                     {4. / 3, 1. / 3, 60, 0.5f},
                                     {5. / 3, 1. / 3, 100}};
    EXPECT_EQ(phrase.bars, 2);
    ASSERT_EQ(phrase.notes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(phrase.notes[i].start, expected[i].start);
        EXPECT_DOUBLE_EQ(phrase.notes[i].length, expected[i].length);
        EXPECT_NEAR(phrase.notes[i].frequency, expected[i].frequency, 0.01);
        EXPECT_EQ(phrase.notes[i].velocity, expected[i].velocity);
    }
}

TEST(Synthesis, ANoteRingsAcrossTheEndOfTheLoop)
{
    const auto stereo = ReadSong(Vantra::DataNode::Parse(R"(
        tempo: 240
        peak: -3
        instruments: {lead: {timbre: sine, decay: 2}}
        order: [only]
        sections: {only: {lead: . . . A2}})",
                                                         "song"))
                            .Render();
    const Signal& left = stereo.front();
    ASSERT_EQ(left.size(), ToSamples(1));
    EXPECT_GT(Peak(Signal(left.begin(), left.begin() + ToSamples(0.01))), 0.1f);
    EXPECT_LT(Kink(left, 0), 0.001f);
}

TEST(Synthesis, EverySoundIsAudibleUnclippedAndStartsAndEndsAtRest)
{
    const auto paths = Vantra::Files::List(Vantra::Folders::Content() / "sounds", ".wav");
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths)
    {
        SCOPED_TRACE(path);
        const Signal sound = ReadWave(path).front();
        ASSERT_GT(Peak(sound), 0.05f);
        EXPECT_LT(Peak(sound), 0.9f);
        EXPECT_EQ(sound.front(), 0);
        EXPECT_EQ(sound.back(), 0);
    }
}

TEST(Synthesis, BothTracksAreLongUnclippedAndLoopWithoutAClick)
{
    for (const char* name : {"Menu.wav", "Field.wav"})
        for (const Signal& channel : ReadWave(Vantra::Folders::Content() / "music" / name))
        {
            SCOPED_TRACE(name);
            ASSERT_GE(channel.size(), ToSamples(45));
            EXPECT_GT(Peak(channel), 0.3f);
            EXPECT_LT(Peak(channel), 0.9f);
            EXPECT_LT(Kink(channel, 0), 0.005f);
        }
}

}
}
