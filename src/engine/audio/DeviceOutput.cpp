#include "engine/audio/AudioOutput.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <optional>

namespace Vantra
{

namespace
{

constexpr int sampleRate = 44100;
// About 12 ms, so that a pop is heard in the frame in which it is seen.
constexpr int bufferSamples = 512;
constexpr int channelCount = 32;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

// SDL keeps its error message for each thread.
struct Decoded
{
    Chunk chunk{nullptr, &Mix_FreeChunk};
    std::string error;
};

Decoded Decode(const std::filesystem::path& path)
{
    Decoded decoded;
    decoded.chunk.reset(Mix_LoadWAV(path.c_str()));
    if (!decoded.chunk)
        decoded.error = Mix_GetError();
    return decoded;
}

class DeviceOutput final : public AudioOutput
{
public:
    // Decoding a track of music takes a fifth of a second, so it starts here, on threads of its own, and the first
    // playing of a track waits only for what is left.
    DeviceOutput()
    {
        Mix_AllocateChannels(channelCount);
        for (const AudioClip& track : AudioClip::Music())
            decoding.emplace(track.path(), std::async(std::launch::async, Decode, track.path()));
    }

    ~DeviceOutput() override
    {
        Mix_HaltChannel(-1);
        // This waits for the decoders.
        decoding.clear();
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // With every channel busy the new sound is dropped: in that much noise nobody misses it.
    Voice Play(const AudioClip& clip, float volume, bool loop) override
    {
        Mix_Chunk* const chunk = Load(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0)
            return Voice::None;

        const Voice voice = voices.at(channel) = NewVoice();
        SetVolume(voice, volume);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        return voice;
    }

    void Stop(Voice voice) override
    {
        if (const auto channel = ChannelOf(voice))
            Mix_HaltChannel(*channel);
    }

    void SetVolume(Voice voice, float volume) override
    {
        if (const auto channel = ChannelOf(voice))
            Mix_Volume(*channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    }

    bool IsPlaying(Voice voice) const override
    {
        const auto channel = ChannelOf(voice);
        return channel && Mix_Playing(*channel);
    }

private:
    std::optional<int> ChannelOf(Voice voice) const
    {
        const auto found = std::ranges::find(voices, voice);
        if (voice == Voice::None || found == voices.end())
            return std::nullopt;
        return static_cast<int>(found - voices.begin());
    }

    Mix_Chunk* Load(const AudioClip& clip)
    {
        const auto [entry, isNew] = chunks.try_emplace(clip.path(), nullptr, &Mix_FreeChunk);
        if (isNew)
        {
            const auto started = decoding.find(clip.path());
            Decoded decoded = started == decoding.end() ? Decode(clip.path()) : started->second.get();
            if (started != decoding.end())
                decoding.erase(started);
            if (!decoded.chunk)
                Log::Error("Cannot read {}: {}", clip.path().string(), decoded.error);
            entry->second = std::move(decoded.chunk);
        }
        return entry->second.get();
    }

    std::array<Voice, channelCount> voices{};
    std::map<std::filesystem::path, Chunk> chunks;
    std::map<std::filesystem::path, std::future<Decoded>> decoding;
};

}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) == 0)
    {
        // Readies the Ogg decoder once, here, rather than in whichever thread reads the first file.
        Mix_Init(MIX_INIT_OGG);
        return std::make_unique<DeviceOutput>();
    }
    Log::Warning("No sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}
