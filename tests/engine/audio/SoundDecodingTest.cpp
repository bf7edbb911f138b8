/*
 * Decodes a compressed track and a plain wave from a temporary folder, and checks that a file
 * which does not match the content index, or a stop request, gives an empty wave. The tests work
 * on copies, so they can damage them without touching the built content.
 */
#include "engine/audio/SoundDecoding.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/platform/Folders.h"

#include <gtest/gtest.h>

namespace Vantra
{
namespace
{

// A built track and a built sound, copied into a folder of their own with their own index.
class SoundDecodingTest : public testing::Test
{
protected:
    SoundDecodingTest()
    {
        for (const char* name : {track, sound})
        {
            const std::string bytes = Files::Read(Folders::Content() / name);
            Files::Replace(folder.path() / name, bytes);
            // The index describes the bytes as they are now. A test that rewrites a file later
            // leaves the index alone, and that is what makes the file count as damaged.
            index.Add(name, bytes);
        }
    }

    DecodedSound Decode(const char* name, std::stop_token stop = {}) const
    {
        return DecodeSound(index, folder.path(), folder.path() / name, std::move(stop));
    }

    static constexpr const char* track = "music/Menu.ogg";
    static constexpr const char* sound = "sounds/bomb.wav";
    const TemporaryFolder folder;
    ContentIndex index;
};

TEST_F(SoundDecodingTest, ABuiltFileBecomesAWave)
{
    const DecodedSound music = Decode(track);
    EXPECT_EQ(music.error, "");
    // The usual header of a wave file takes 44 bytes, so anything above that is sound.
    ASSERT_GT(music.wave.size(), 44u);
    EXPECT_EQ(music.wave.substr(0, 4), "RIFF");
    // Far longer than the compressed file: it is all there.
    EXPECT_GT(music.wave.size(), 5 * index.files.at(track).size);

    // A file that is a wave already comes through byte for byte.
    EXPECT_EQ(Decode(sound).wave, Files::Read(folder.path() / sound));
}

TEST_F(SoundDecodingTest, ADamagedFileIsNotDecoded)
{
    std::string bytes = Files::Read(folder.path() / track);
    // One flipped bit leaves the size as it was, so only a check of the contents can find it. The
    // other file has grown, and the third name in the loop is not in the index at all.
    bytes[bytes.size() / 2] ^= 4;
    Files::Replace(folder.path() / track, bytes);
    Files::Replace(folder.path() / sound, Files::Read(folder.path() / sound) + "junk");

    for (const char* name : {track, sound, "sounds/unknown.ogg"})
    {
        const DecodedSound decoded = Decode(name);
        // The content check has named it already.
        EXPECT_EQ(decoded.wave, "") << name;
        EXPECT_EQ(decoded.error, "") << name;
    }
}

TEST_F(SoundDecodingTest, AStopEndsTheDecoding)
{
    std::stop_source stop;
    // Requested before the decoding starts, so even an intact track must give nothing.
    stop.request_stop();
    EXPECT_EQ(Decode(track, stop.get_token()).wave, "");
}

}
}
