#pragma once

#include "content/builder/Converter.h"

namespace Hexpop::Content
{

// "levels/<any>/<id>.yaml" gives "Levels/level_<id>.json" and a header in the catalogue; docs/content.md describes the
// sources. The levels may place what the data file LevelContent among `sourceFolder`'s sources lists.
Converter LevelConverter(const std::filesystem::path& sourceFolder);

}
