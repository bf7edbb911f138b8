#include "game/level/design/DesignVariables.h"

#include "game/level/design/HexaSlotDesign.h"
#include "game/level/design/HexaValuePacker.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

void ColoredVariable::Serialize(Writer& writer) const
{
    writer.WriteEnum("colored", color);
}

void ColoredVariable::Deserialize(const Reader& reader)
{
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
    reader.Read("power", power);
}

void RopeLengthVariable::Serialize(Writer& writer) const
{
    writer.Write("length", length);
}

void RopeLengthVariable::Deserialize(const Reader& reader)
{
    reader.Read("length", length);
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
    reader.Read("dir", direction);
    reader.Read("scl", scale);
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
    slot = value;
    if (value)
        target = value->coordinate;
}

void BubbleTargetVariable::Serialize(Writer& writer) const
{
    const auto linked = slot.lock();
    writer.Write("targetCoord", linked ? linked->coordinate : target);
}

void BubbleTargetVariable::Deserialize(const Reader& reader)
{
    slot.reset();
    reader.Read("targetCoord", target);
}

}
