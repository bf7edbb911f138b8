#pragma once

#include "engine/platform/ContentIndex.h"

#include <filesystem>
#include <stop_token>
#include <string>

namespace Vantra
{

// A sound or a track as the mixer takes it: a WAVE file of 16-bit samples, read or decoded from the content folder.
struct DecodedSound
{
    // Empty when there is nothing to play.
    std::string wave;
    // Why, unless the file is damaged, which the content check has already told.
    std::string error;
};

// Reads a file of the content folder only when it is what the index says was built, so a damaged file is never handed
// to a decoder, nor more bytes read than were built. An Ogg Vorbis file is decoded with a decoder of its own, so any
// number of files can be decoded at once, each on a thread of its own; a stop cuts the decoding short.
DecodedSound DecodeSound(const ContentIndex& index, const std::filesystem::path& folder,
                         const std::filesystem::path& path, std::stop_token stop = {});

}
