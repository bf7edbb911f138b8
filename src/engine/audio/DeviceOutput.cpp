#include "engine/audio/AudioOutput.h"

#include "engine/audio/SoundDecoding.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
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

// A quit asked for while a track is being decoded is heard within this.
constexpr auto quitPoll = std::chrono::milliseconds(20);

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

class DeviceOutput final : public AudioOutput
{
public:
    // Decoding a track of music takes a fifth of a second, so it starts here, on threads of its own, and the first
    // playing of a track waits only for what is left. Only the main thread hands anything to the mixer.
    explicit DeviceOutput(ContentIndex index) : index(std::move(index))
    {
        Mix_AllocateChannels(channelCount);
        for (const AudioClip& track : AudioClip::Music())
            decoding.emplace(track.path(), std::async(std::launch::async, DecodeSound, std::cref(this->index),
                                                      Folders::Content(), track.path(), stopDecoding.get_token()));
    }

    ~DeviceOutput() override
    {
        Mix_HaltChannel(-1);
        stopDecoding.request_stop();
        // This waits for the decoders, which stop within a block.
        decoding.clear();
        chunks.clear();
        Mix_CloseAudio();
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

    // Null while a quit waits, and for good when the clip cannot be played.
    Mix_Chunk* Load(const AudioClip& clip)
    {
        if (const auto loaded = chunks.find(clip.path()); loaded != chunks.end())
            return loaded->second.get();

        DecodedSound decoded;
        if (const auto started = decoding.find(clip.path()); started == decoding.end())
            decoded = DecodeSound(index, Folders::Content(), clip.path());
        else
        {
            while (started->second.wait_for(quitPoll) != std::future_status::ready)
            {
                if (Application::IsQuitRequested())
                    return nullptr;
            }
            decoded = started->second.get();
            decoding.erase(started);
        }

        Chunk chunk(nullptr, &Mix_FreeChunk);
        if (!decoded.wave.empty())
        {
            chunk.reset(
                Mix_LoadWAV_RW(SDL_RWFromConstMem(decoded.wave.data(), static_cast<int>(decoded.wave.size())), 1));
            if (!chunk)
                decoded.error = Mix_GetError();
        }
        if (!decoded.error.empty())
            Log::Error("Cannot read {}: {}", clip.path().string(), decoded.error);
        return chunks.emplace(clip.path(), std::move(chunk)).first->second.get();
    }

    std::array<Voice, channelCount> voices{};
    std::map<std::filesystem::path, Chunk> chunks;
    const ContentIndex index;
    std::stop_source stopDecoding;
    std::map<std::filesystem::path, std::future<DecodedSound>> decoding;
};

}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice()
{
    // The mixer is handed WAVE files alone, so it needs none of its optional decoders.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) == 0)
    {
        // The content check refuses a start without an index before the sound is heard.
        return std::make_unique<DeviceOutput>(ContentIndex::Load(Folders::Content()).value_or(ContentIndex{}));
    }
    Log::Warning("No sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}
