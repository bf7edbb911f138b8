#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

namespace Vantra
{

std::shared_ptr<const AudioClip> AudioClip::Find(const std::string& name)
{
    for (const char* folder : {"sounds", "music"})
        for (const char* extension : {".ogg", ".wav"})
        {
            if (auto path = Folders::Content() / folder / (name + extension); is_regular_file(path))
                return std::make_shared<AudioClip>(std::move(path));
        }
    Log::ErrorOnce(fmt::format("The sound '{}' is missing", name));
    return nullptr;
}

}
