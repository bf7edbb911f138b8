/*
 * Writes copies of the levels with preloadMode set, which keeps slots out of the catalogue and
 * leaves the originals' flag alone, and reads them back as previews.
 */
#include "game/level/catalogue/LevelPatternPreviews.h"

#include "kit/serialization/Serializator.h"

namespace Hexpop
{

void LevelPatternPreviews::Serialize(Writer& writer) const
{
    std::vector<EndlessLevelPattern> headers;
    for (const auto& level : levels)
        headers.emplace_back(*level).preloadMode = true;
    writer.Write("levels", headers);
}

void LevelPatternPreviews::Deserialize(const Reader& reader)
{
    levels = NotNull(reader.ReadCollection<EndlessLevelPattern>("levels", &EndlessLevelPattern::MarkAsPreview));
}

}
