/*
 * Writes and reads a level's header, and leaves the size, the ID and the slots to LevelPattern, so
 * that previews and complete levels share one format.
 */
#include "game/level/catalogue/EndlessLevelPattern.h"

#include "kit/serialization/Serializator.h"

#include <fmt/core.h>

namespace Hexpop
{

void EndlessLevelPattern::Serialize(Writer& writer) const
{
    writer.Write("path", path);
    writer.Write("name", name);
    writer.WriteEnum("biome", biome);
    writer.Write("world", worldName);
    writer.Write("condition", condition);
    writer.WriteEnum("mask", mask);
    writer.Write("colors", colors);
    writer.Write("levelRange", levelRange);
    writer.Write("invert", allowToInvert);
    LevelPattern::Serialize(writer);
}

void EndlessLevelPattern::Deserialize(const Reader& reader)
{
    reader.Read("path", path);
    reader.Read("name", name);
    reader.ReadEnum("biome", biome);
    reader.Read("world", worldName);
    reader.Read("condition", condition);
    reader.Read("colors", colors);
    reader.Read("levelRange", levelRange);
    reader.Read("invert", allowToInvert);
    reader.ReadEnum("mask", mask);
    // A level without a world joins "Default", so that LevelWorld::Group gets no nameless world
    // from the files.
    if (worldName.empty())
        worldName = "Default";
    LevelPattern::Deserialize(reader);
}

std::string EndlessLevelPattern::ToString() const
{
    // Without a name the base's text is used, which is made from the class name.
    if (name.empty())
        return LevelPattern::ToString();
    return fmt::format("{0} @{1}; {2}", name, levelRange.ToString(), Hexpop::ToString(biome));
}

}
