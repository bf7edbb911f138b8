/*
 * Keeps the designs of one slot sorted into layers by base type, and reads and writes them as one
 * flat list. AddContent is where the rules are enforced: it lets in only slot contents, finds or
 * adds their layer, and replaces or appends. Deserialize goes through it too, so a slot that was
 * read obeys the same rules. Searches run over the flat list, so the layer order decides which
 * match comes first.
 */
#include "game/level/design/HexaSlotDesign.h"

#include "game/field/anchors/Anchor.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/BubbleModifier.h"
#include "game/level/design/HexaValuePacker.h"
#include "game/meta/powerups/PowerUp.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

namespace
{

// The test looks at the prototype's colour, not the designed one: a Red prototype designed as
// Unknown is judged as Red, yet its variable says Unknown. The result is null when nothing matches
// or the match has no colour variable.
std::shared_ptr<ColoredVariable> ColorOf(const HexaSlotDesign& slot, bool (*accepts)(ItemColor))
{
    const auto design = slot.GetContent([accepts](const ContentDesign& candidate) {
        const auto prototype = CastPointer<HexaSlotContent>(candidate.Reference);
        // The cast can be used unchecked because AddContent has refused designs that are not of
        // slot content.
        return prototype->colored() && accepts(prototype->color());
    });
    return design ? design->GetVariable<ColoredVariable>() : nullptr;
}

}

HexaSlotDesign::HexaSlotDesign(hexa coordinate) : coordinate(coordinate), layers(EmptyLayers()) {}

std::vector<HexaSlotDesign::ContentDesignContainer> HexaSlotDesign::EmptyLayers()
{
    // This order is the building order, and the four layers exist even when empty, so contents may
    // be added in any sequence.
    return {{typeid(Bubble)}, {typeid(BubbleModifier)}, {typeid(Anchor)}, {typeid(PowerUp)}};
}

std::vector<HexaSlotDesign::Design> HexaSlotDesign::Content() const
{
    std::vector<Design> designs;
    for (const auto& layer : layers)
        designs.insert(designs.end(), layer.content.begin(), layer.content.end());
    return designs;
}

void HexaSlotDesign::AddContent(const Design& contentDesign)
{
    const auto prototype = contentDesign ? CastPointer<HexaSlotContent>(contentDesign->Reference) : nullptr;
    if (!prototype || !prototype->IsAlive())
        return;

    auto layer = std::ranges::find(layers, contentDesign->BaseType(), &ContentDesignContainer::BaseType);
    // A base type without a layer gets one at the end. The iterator is taken anew from insert, as
    // the old one is no longer valid.
    if (layer == layers.end())
        layer = layers.insert(layer, {contentDesign->BaseType()});

    // A unique content pushes out what its layer held, so adding a second one leaves just the
    // second. Otherwise the design is appended, unless it is there already.
    if (prototype->IsUniqueContent())
        layer->content = {contentDesign};
    else if (!Contains(layer->content, contentDesign))
        layer->content.push_back(contentDesign);
}

void HexaSlotDesign::AddContent(const std::shared_ptr<HexaSlotContent>& slotContent)
{
    AddContent(std::make_shared<ContentDesign>(slotContent));
}

void HexaSlotDesign::RemoveContent(const Design& contentDesign)
{
    // Compares by identity: another design of the same prototype stays, and null removes nothing.
    RemoveContent([unwanted = contentDesign.get()](const ContentDesign& design) { return &design == unwanted; });
}

void HexaSlotDesign::RemoveContent(const Filter& filter)
{
    // Emptied layers are kept, so a base type added later returns to its old place in the order.
    for (auto& layer : layers)
        std::erase_if(layer.content, [&](const Design& design) { return filter(*design); });
}

HexaSlotDesign::Design HexaSlotDesign::GetContent(const HexaSlotContent& slotContent) const
{
    return GetContent([&](const ContentDesign& design) { return design.ID() == slotContent.ID; });
}

HexaSlotDesign::Design HexaSlotDesign::GetContent(const Filter& filter) const
{
    // Content() returns a new list of shared pointers, so the design found stays valid if the slot
    // changes later.
    return FirstOrDefault(Content(), [&](const Design& design) { return filter(*design); });
}

ItemColor HexaSlotDesign::GetCurrentColor() const
{
    const auto variable = ColorOf(*this, IsColored);
    return variable ? variable->color : ItemColor::Uncolored;
}

void HexaSlotDesign::SetCurrentColor(ItemColor color)
{
    // This uses another test than GetCurrentColor, so the two may settle on different contents of
    // the slot. Without a match nothing changes.
    if (const auto variable = ColorOf(*this, IsMatchableColor))
        variable->color = color;
}

void HexaSlotDesign::Serialize(Writer& writer) const
{
    writer.Write("coordinate", coordinate);
    writer.Write("content", Content());
}

void HexaSlotDesign::Deserialize(const Reader& reader)
{
    reader.Read("coordinate", coordinate);
    // Starting from empty layers drops the former contents, which would otherwise mix with those
    // read.
    layers = EmptyLayers();
    for (const Design& design : reader.ReadCollection<ContentDesign>("content"))
        AddContent(design);
}

}
