#include "content/converters/Converters.h"

#include "content/converters/AudioConverters.h"

namespace Hexpop::Content
{

std::vector<Converter> GameConverters()
{
    using enum Converter::Takes;
    return {
        {"sounds", ".yaml", EachFile, HEXPOP_AUDIO_REVISION, ConvertSound},
        {"music", ".yaml", EachFile, HEXPOP_AUDIO_REVISION, ConvertSong},
    };
}

}
