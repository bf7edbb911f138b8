#include "game/level/design/HexaValuePacker.h"

#include "kit/serialization/Writer.h"

namespace Hexpop
{

void HexaValuePacker::PackValue(const hexa& value, Writer& writer)
{
    writer.AddScreenedFew(value.X, separator, value.Y);
}

hexa HexaValuePacker::UnpackValue(const TextEntry& entry)
{
    // The same form as a pair of integers.
    const int2 pair = Int2Packer::UnpackValue(entry).value();
    return {pair.X(), pair.Y()};
}

}
