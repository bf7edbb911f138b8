#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vantra
{

// A sound or a piece of music: "sounds/<name>" or "music/<name>" of the content folder, an .ogg or a .wav file.
class AudioClip
{
public:
    // Null, and logged once, when there is no such file.
    static std::shared_ptr<const AudioClip> Find(const std::string& name);
    // Every piece of music there.
    static std::vector<AudioClip> Music();

    explicit AudioClip(std::filesystem::path path) : _path(std::move(path)) {}

    std::string name() const { return _path.stem(); }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}
