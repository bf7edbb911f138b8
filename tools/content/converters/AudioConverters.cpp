#include "content/converters/AudioConverters.h"

#include "content/audio/Recipes.h"

#include <fmt/format.h>

namespace Hexpop::Content
{

namespace
{
// On the scale from 0 to 1: about 140 kbit/s for a stereo track, a tenth of the WAV.
constexpr float vorbisQuality = 0.5f;
// A short sound is mostly the encoder's tables, so it stays a WAV unless Vorbis at least halves it.
constexpr std::size_t vorbisPaysAt = 2;

// Lossy coding smears a sharp attack over the first samples, and a sound that does not start from silence clicks.
bool StartsAndEndsAtRest(const Synthesis::Signal& sound)
{
    const float rest = Synthesis::FromDecibels(Synthesis::inaudibleDecibels);
    return !sound.empty() && std::abs(sound.front()) <= rest && std::abs(sound.back()) <= rest;
}

Product SoundFile(const std::string& stem, const Synthesis::Signal& sound)
{
    const std::array channels{sound};
    std::string wave = Synthesis::EncodeWave(channels);
    std::string vorbis = Synthesis::EncodeVorbis(channels, vorbisQuality);
    if (vorbis.size() * vorbisPaysAt <= wave.size() && StartsAndEndsAtRest(Synthesis::DecodeVorbis(vorbis).front()))
        return {fmt::format("sounds/{}.ogg", stem), std::move(vorbis)};
    return {fmt::format("sounds/{}.wav", stem), std::move(wave)};
}
}

std::vector<Product> ConvertSound(const std::vector<std::filesystem::path>& sources)
{
    const std::string name = sources.front().stem().string();
    const auto sound = Synthesis::ReadSoundEffect(Vantra::DataNode::ParseFile(sources.front().string()));
    if (sound.variants.empty())
        return {SoundFile(name, sound.Render())};

    std::vector<Product> products;
    for (const float semitones : sound.variants)
        products.push_back(SoundFile(fmt::format("{}-{}", name, products.size() + 1), sound.Render(semitones)));
    return products;
}

std::vector<Product> ConvertSong(const std::vector<std::filesystem::path>& sources)
{
    const auto song = Synthesis::ReadSong(Vantra::DataNode::ParseFile(sources.front().string()));
    return {{fmt::format("music/{}.ogg", sources.front().stem().string()),
             Synthesis::EncodeVorbis(song.Render(), vorbisQuality)}};
}

}
