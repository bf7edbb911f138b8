/*
 * Checks the sound synthesis from two sides. Short phrases, songs and tones made here are compared
 * with values worked out by hand, and the finished files in the content folder are read back and
 * measured for level, length and clicks. Kink measures a click at one place of a loop, and
 * CommonKink gives the measure of what is normal for that loop.
 */
#include "content/audio/Recipes.h"
#include "engine/core/Files.h"
#include "engine/platform/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numbers>

namespace Hexpop::Synthesis
{
namespace
{

// Expects 16-bit samples right behind a header of 44 bytes, and takes the number of channels from
// the header.
std::vector<Signal> ReadWave(const std::filesystem::path& path)
{
    constexpr std::size_t channelCountOffset = 22;
    constexpr std::size_t headerBytes = 44;
    const std::string bytes = Vantra::Files::Read(path);
    std::vector<std::int16_t> samples((bytes.size() - headerBytes) / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data() + headerBytes, bytes.size() - headerBytes);

    std::vector<Signal> channels(bytes[channelCountOffset]);
    // The samples of the channels alternate: with two, samples 0, 2, 4 go to the first and 1, 3, 5
    // to the second. Dividing by 32768 brings them into the range from -1 to 1.
    for (std::size_t i = 0; i < samples.size(); ++i)
        channels[i % channels.size()].push_back(samples[i] / 32768.f);
    return channels;
}

std::vector<Signal> ReadAudio(const std::filesystem::path& path)
{
    return path.extension() == ".ogg" ? DecodeVorbis(Vantra::Files::Read(path)) : ReadWave(path);
}

std::vector<std::filesystem::path> AudioFiles(const char* folder)
{
    auto paths = Vantra::Files::List(Vantra::Folders::Content() / folder, ".wav");
    std::ranges::copy(Vantra::Files::List(Vantra::Folders::Content() / folder, ".ogg"), back_inserter(paths));
    return paths;
}

// The sharpest bend in the curve of a loop, around one sample. A click is a sharp bend.
float Kink(const Signal& loop, std::size_t around)
{
    // Offsets 0 to 3 are the samples from two before `around` to one after it. Adding the size
    // before taking 2 away keeps the unsigned index from falling below zero; around 0 they are the
    // last two samples and the first two.
    const auto at = [&](std::size_t offset) { return loop[(around + loop.size() - 2 + offset) % loop.size()]; };
    // Three samples on a straight line give 0. The two triples are those that span the step from
    // the sample before `around` to `around` itself.
    return std::max(std::abs(at(0) - 2 * at(1) + at(2)), std::abs(at(1) - 2 * at(2) + at(3)));
}

// How sharply the loop bends at all but one in a hundred of its samples. Lossy coding bends every sample a little; a
// click stands out from that.
float CommonKink(const Signal& loop)
{
    std::vector<float> kinks;
    for (std::size_t i = 0; i < loop.size(); ++i)
        kinks.push_back(Kink(loop, i));
    // Of 1000 samples this is index 990, which leaves nine above it. nth_element puts just that
    // one in its place, without sorting the rest.
    const auto percentile = kinks.begin() + static_cast<std::ptrdiff_t>(kinks.size() * 99 / 100);
    std::ranges::nth_element(kinks, percentile);
    return *percentile;
}

TEST(Synthesis, ReadsNotesChordsTiesAndRests)
{
    const Phrase phrase = ParsePhrase("A4+Bb3 - . C#5 | - o 100", 60);
    // The first bar has four steps of 0.25, the second three of 1/3. A dash lengthens what sounds
    // before it, even across the bar: C#5 starts at 0.75 and lasts 0.25 + 1/3. The `o` plays the
    // given pitch of 60 at half velocity, and a bare number is a frequency.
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
    // Four beats at a tempo of 240 last one second, and A2 begins on the fourth, at 0.75. With a
    // decay of 2 it still rings when the loop ends.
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
    // The song begins with rests, so anything heard here is the tail of A2, carried over from the
    // end.
    EXPECT_GT(Peak(Signal(left.begin(), left.begin() + ToSamples(0.01))), 0.1f);
    EXPECT_LT(Kink(left, 0), 0.001f);
}

TEST(Synthesis, VorbisKeepsTheLengthAndTheSeamOfALoop)
{
    // A second of a tone whose cycles fit it exactly, so that it loops without a seam.
    constexpr float frequency = 441;
    std::array<Signal, 2> stereo;
    for (std::size_t i = 0; i < ToSamples(1); ++i)
    {
        const float phase = 2 * std::numbers::pi_v<float> * frequency * static_cast<float>(i) / sampleRate;
        // Sine and cosine start at 0 and 0.5, so channels that changed places would be noticed.
        stereo[0].push_back(0.5f * std::sin(phase));
        stereo[1].push_back(0.5f * std::cos(phase));
    }

    const auto decoded = DecodeVorbis(EncodeVorbis(stereo, 0.5f));
    ASSERT_EQ(decoded.size(), stereo.size());
    for (std::size_t channel = 0; channel < stereo.size(); ++channel)
    {
        SCOPED_TRACE(channel);
        const Signal& loop = decoded[channel];
        ASSERT_EQ(loop.size(), stereo[channel].size());
        // A sample late or early would be out by 0.03, and padding by far more.
        for (const std::size_t i : {std::size_t{0}, std::size_t{1}, loop.size() - 2, loop.size() - 1})
            EXPECT_NEAR(loop[i], stereo[channel][i], 0.01f) << "at sample " << i;
        // Coding noise bends the seam a little, as it does every sample; a gap or padding would bend it by 0.03.
        EXPECT_LT(Kink(loop, 0), 0.02f);
    }
}

TEST(Synthesis, EverySoundIsAudibleUnclippedAndStartsAndEndsAtRest)
{
    const float rest = FromDecibels(inaudibleDecibels);
    const auto paths = AudioFiles("sounds");
    // With an empty folder the loop below would check nothing and pass.
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths)
    {
        SCOPED_TRACE(path);
        const Signal sound = ReadAudio(path).front();
        ASSERT_GT(Peak(sound), 0.05f);
        EXPECT_LT(Peak(sound), 0.9f);
        EXPECT_LE(std::abs(sound.front()), rest);
        EXPECT_LE(std::abs(sound.back()), rest);
    }
}

TEST(Synthesis, BothTracksAreLongUnclippedAndLoopWithoutAClick)
{
    const auto paths = AudioFiles("music");
    ASSERT_EQ(paths.size(), 2);
    for (const auto& path : paths)
        for (const Signal& channel : ReadAudio(path))
        {
            SCOPED_TRACE(path);
            ASSERT_GE(channel.size(), ToSamples(45));
            EXPECT_GT(Peak(channel), 0.3f);
            EXPECT_LT(Peak(channel), 0.9f);
            // Lossy coding bends every sample, so the seam is held against the track's own bends
            // and not against a fixed limit.
            EXPECT_LE(Kink(channel, 0), CommonKink(channel));
        }
}

}
}
