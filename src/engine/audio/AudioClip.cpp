/*
 * Looks sounds and music up in the content folder by name, and lists the music folder.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

#include <array>

namespace Vantra
{

namespace
{
constexpr const char* musicFolder = "music";
constexpr std::array extensions{".ogg", ".wav"};
}

std::shared_ptr<const AudioClip> AudioClip::Find(const std::string& name)
{
    for (const char* folder : {"sounds", musicFolder})
        for (const char* extension : extensions)
        {
            // The first match wins: "sounds" is tried before "music" and .ogg before .wav, so a
            // sound hides a piece of music of the same name.
            if (auto path = Folders::Content() / folder / (name + extension); is_regular_file(path))
                return std::make_shared<AudioClip>(std::move(path));
        }
    Log::ErrorOnce(fmt::format("The sound '{}' is missing", name));
    return nullptr;
}

std::vector<AudioClip> AudioClip::Music()
{
    std::vector<AudioClip> music;
    // Lists all .ogg files before the .wav ones.
    for (const char* extension : extensions)
        for (auto& path : Files::List(Folders::Content() / musicFolder, extension))
            music.emplace_back(std::move(path));
    return music;
}

}
