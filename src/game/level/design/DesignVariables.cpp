/*
 * Stores the settings that a level can give a placed content, each under its own short keys.
 * ContentDesign hands all variables of one content the same writer or reader, so two kinds that
 * can meet in one content must not share a key. Numbers that reach the physics are checked against
 * a range as they are read, and a bad one stops the reading with a FormatError.
 */
#include "game/level/design/DesignVariables.h"

#include "game/level/design/HexaSlotDesign.h"
#include "game/level/design/HexaValuePacker.h"
#include "kit/serialization/Serializator.h"

#include <fmt/core.h>

namespace Hexpop
{

namespace
{

// A number that overflows in the physics would spoil every body that it is joined to.
float ReadMeasure(const Reader& reader, std::string_view key, float min, float max)
{
    const float value = reader.Read<float>(key);
    // Written as a negated "inside" test so that NaN is refused: it fails both comparisons, while
    // a test for value < min or value > max would let it pass. The ends belong to the range, so a
    // power of 10000 is accepted and 10001 throws.
    if (!(value >= min && value <= max))
        throw FormatError(fmt::format("'{}' is {}, and not from {} to {}", key, value, min, max));
    return value;
}

constexpr float maxPower = 10'000;
constexpr float maxRopeLength = 300;
constexpr float maxDegrees = 3600;
constexpr float maxScale = 100;

}

void ColoredVariable::Serialize(Writer& writer) const
{
    writer.WriteEnum("colored", color);
}

void ColoredVariable::Deserialize(const Reader& reader)
{
    // The mask keeps its value, which is true in a variable made by default, so a colour read from
    // a level goes through the palette.
    reader.ReadEnum("colored", color);
}

void LayeredVariable::Serialize(Writer& writer) const
{
    writer.Write("layers", count);
}

void LayeredVariable::Deserialize(const Reader& reader)
{
    reader.Read("layers", count);
}

void PowerVariable::Serialize(Writer& writer) const
{
    writer.Write("power", power);
}

void PowerVariable::Deserialize(const Reader& reader)
{
    power = ReadMeasure(reader, "power", 0, maxPower);
}

void RopeLengthVariable::Serialize(Writer& writer) const
{
    writer.Write("length", length);
}

void RopeLengthVariable::Deserialize(const Reader& reader)
{
    length = ReadMeasure(reader, "length", 0, maxRopeLength);
}

void AnchorVariable::Serialize(Writer& writer) const
{
    writer.Write("access", accessLevel);
}

void AnchorVariable::Deserialize(const Reader& reader)
{
    reader.Read("access", accessLevel);
}

void PolygonParametersVariable::Serialize(Writer& writer) const
{
    writer.Write("dir", direction);
    writer.Write("scl", scale);
}

void PolygonParametersVariable::Deserialize(const Reader& reader)
{
    // Both ranges run below zero, so negative directions and scales are valid.
    direction = ReadMeasure(reader, "dir", -maxDegrees, maxDegrees);
    scale = ReadMeasure(reader, "scl", -maxScale, maxScale);
}

void HintVariable::Serialize(Writer& writer) const
{
    writer.Write("tag", tag);
    writer.Write("delay", delay);
}

void HintVariable::Deserialize(const Reader& reader)
{
    reader.Read("tag", tag);
    reader.Read("delay", delay);
}

void BubbleTargetVariable::SetSlot(const std::shared_ptr<const HexaSlotDesign>& value)
{
    // The link is weak and does not keep the slot alive. Its coordinate is copied as well, to have
    // something to write once the slot is gone; a null slot drops the link but keeps the last
    // target.
    slot = value;
    if (value)
        target = value->coordinate;
}

void BubbleTargetVariable::Serialize(Writer& writer) const
{
    const auto linked = slot.lock();
    // A living slot wins over the copy: if it was linked at one coordinate and has since moved,
    // the new one is written.
    writer.Write("targetCoord", linked ? linked->coordinate : target);
}

void BubbleTargetVariable::Deserialize(const Reader& reader)
{
    // A link left from before would override the coordinate read here at the next Serialize.
    slot.reset();
    reader.Read("targetCoord", target);
}

}
