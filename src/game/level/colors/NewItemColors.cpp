/*
 * Writes and reads a row of the colour table, and holds the table's storage once for the process.
 */
#include "game/level/colors/NewItemColors.h"

#include "engine/core/ProcessWide.h"

namespace Hexpop
{

void NewItemColor::Serialize(Writer& writer) const
{
    writer.Write("ID", ID);
    writer.Write("color", color);
}

void NewItemColor::Deserialize(const Reader& reader)
{
    reader.Read("ID", ID);
    reader.Read("color", color);
}

Storage<NewItemColor>& NewItemColors::storage()
{
    // ProcessWide is given only a type, so this one supplies the file name.
    struct Table
    {
        Storage<NewItemColor> storage{"ItemColor.zs"};
    };
    return ProcessWide<Table>().storage;
}

}
