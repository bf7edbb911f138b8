/*
 * Lists which converter handles which folder of the sources, and what makes its products out of
 * date.
 */
#include "content/converters/Converters.h"

#include "content/converters/AudioConverters.h"
#include "content/converters/DataConverters.h"
#include "content/converters/LevelConverter.h"
#include "engine/platform/Folders.h"
#include "kit/serialization/StorageFile.h"

namespace Hexpop::Content
{

std::vector<Converter> GameConverters()
{
    using enum Converter::Takes;
    // The pass phrase is part of a revision, so changing it makes the data files anew.
    // ProgramRevision does the same for its converters after each new link of the program.
    return {
        {"sounds", ".yaml", EachFile, HEXPOP_AUDIO_REVISION, ConvertSound},
        {"music", ".yaml", EachFile, HEXPOP_AUDIO_REVISION, ConvertSong},
        {"data", ".yaml", AllFiles, ProgramRevision() + Zerith::StorageFile::PassPhrase(), ConvertData},
        {"languages", ".yaml", AllFiles, ProgramRevision(), ConvertLanguages},
        LevelConverter(Vantra::Folders::Content()),
    };
}

}
