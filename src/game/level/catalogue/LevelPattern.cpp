/*
 * Reads a level's grid in one step or two. Load takes a text whole or as a preview, which keeps
 * the text; LoadCompletely later reads the slots from that text, or from the level's file, and
 * checks them against the field.
 */
#include "game/level/catalogue/LevelPattern.h"

#include "kit/serialization/Serializator.h"
#include "kit/serialization/TextData.h"

#include <algorithm>
#include <utility>

namespace Hexpop
{

namespace
{

// The slots are checked against the size that was read with them, so a slot outside its own grid
// fails just like a grid that is too large.
bool FitsTheField(const LevelPattern& pattern)
{
    const auto isInside = [&](const auto& slot) { return pattern.CanSlotExist(slot->coordinate); };
    return pattern.width() > 0 && pattern.width() <= LevelPattern::maxWidth && pattern.height() > 0 &&
           pattern.height() <= LevelPattern::maxHeight && std::ranges::all_of(pattern.slots, isInside);
}

}

std::shared_ptr<LevelPattern> LevelPattern::Load(const std::string& raw, bool preview)
{
    if (raw.empty())
        return nullptr;
    return Serializator::FromTextData<LevelPattern>(raw, [&](LevelPattern& pattern) {
        pattern.preview = preview;
        pattern.raw = preview ? raw : "";
    });
}

bool LevelPattern::CanSlotExist(hexa coordinate) const
{
    // With a width of 11 an even row takes X from 0 to 10, an odd one from 0 to 9.
    const int columns = coordinate.even() ? width() : width() - 1;
    return coordinate.X >= 0 && coordinate.X < columns && coordinate.Y >= 0 && coordinate.Y < height();
}

void LevelPattern::LoadCompletely()
{
    if (!preview)
        return;
    // The exchange empties raw, so a kept text serves once and a later try reads the file.
    const std::string text = raw.empty() ? TextData::LoadText(folder, FileName()) : std::exchange(raw, {});
    if (text.empty())
        throw NullReference("The design doesn't have raw data for loading");

    // Half a level would play as a free one, or hang from nothing.
    const Reader reader(text);
    // Made before Deserialize can overwrite levelID, so that both throws name the file that was
    // asked for.
    const FormatError damaged("The level file '" + FileName() + "' is damaged");
    if (!reader.IsIntact() || !reader.FindEntry("bubbles"))
        throw damaged;

    // Deserialize skips the slots while this is set, so it has to be cleared first.
    preview = false;
    Deserialize(reader);
    if (reader.IsIntact() && FitsTheField(*this))
        return;
    preview = true;
    slots.clear();
    throw damaged;
}

void LevelPattern::Serialize(Writer& writer) const
{
    writer.Write("size", fieldSize);
    writer.Write("id", levelID);
    if (preloadMode)
        return;
    writer.Write("bubbles", Where(slots, [this](const auto& slot) {
                     return slot->HasContent() && CanSlotExist(slot->coordinate);
                 }));
}

void LevelPattern::Deserialize(const Reader& reader)
{
    reader.Read("id", levelID);
    reader.Read("size", fieldSize);
    if (!preview)
        slots = NotNull(reader.ReadCollection<HexaSlotDesign>("bubbles"));
}

std::string LevelPattern::ToString() const
{
    return NameFormat(TypeName(typeid(*this)));
}

}
