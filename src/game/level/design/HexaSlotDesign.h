#pragma once

#include "game/field/Hexa.h"
#include "game/level/colors/ItemColor.h"
#include "game/level/design/ContentDesign.h"

namespace Hexpop
{

class HexaSlotContent;

// What a level puts into one slot. The contents lie in layers, one for each base type: the bubble first, so that it is
// built before what attaches to it, then modifiers, the anchor, the power-up, and the rest as it was first added.
class HexaSlotDesign : public ISerializable
{
public:
    using Design = std::shared_ptr<ContentDesign>;
    using Filter = std::function<bool(const ContentDesign&)>;

    explicit HexaSlotDesign(hexa coordinate = {});

    // In layer order.
    std::vector<Design> Content() const;

    // Where the layer holds only one, it replaces that. A design that is not of slot content is ignored.
    void AddContent(const Design& contentDesign);
    void AddContent(const std::shared_ptr<HexaSlotContent>& slotContent);
    void RemoveContent(const Design& contentDesign);
    void RemoveContent(const Filter& filter);

    // The first match; by ID for a slot content.
    Design GetContent(const HexaSlotContent& slotContent) const;
    Design GetContent(const Filter& filter) const;
    template <class SC>
    Design GetContent() const
    {
        return GetContent([](const ContentDesign& design) { return CastPointer<SC>(design.Reference) != nullptr; });
    }

    bool HasContent() const { return !Content().empty(); }
    bool HasContent(const HexaSlotContent& slotContent) const { return GetContent(slotContent) != nullptr; }

    // The designed colour of the first coloured content; Uncolored when there is none.
    ItemColor GetCurrentColor() const;
    void SetCurrentColor(ItemColor color);

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    hexa coordinate;

private:
    struct ContentDesignContainer
    {
        std::type_index BaseType;
        std::vector<Design> content;
    };

    static std::vector<ContentDesignContainer> EmptyLayers();

    std::vector<ContentDesignContainer> layers;
};

}
