#pragma once

#include "game/field/Hexa.h"
#include "game/level/colors/ItemColor.h"
#include "game/level/design/ContentDesignVariable.h"

#include <string>

// The values given here are those of a new variable. A key that a level leaves out reads as 0.
namespace Hexpop
{

class HexaSlotDesign;

struct ColoredVariable final : ContentDesignVariable
{
    explicit ColoredVariable(ItemColor color = ItemColor::Unknown, bool mask = true) : color(color), mask(mask) {}

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    ItemColor color;
    // Whether the stage's palette turns the colour into another. Not stored.
    bool mask;
};

struct LayeredVariable final : ContentDesignVariable
{
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    int count = 1;
};

// Multiplies a balloon's lift.
struct PowerVariable final : ContentDesignVariable
{
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    float power = 1;
};

struct RopeLengthVariable final : ContentDesignVariable
{
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    float length = 1;
};

struct AnchorVariable final : ContentDesignVariable
{
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    float accessLevel = 1;
};

struct PolygonParametersVariable final : ContentDesignVariable
{
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    float direction = 0;
    float scale = 1;
};

struct HintVariable final : ContentDesignVariable
{
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::string tag;
    float delay = 0;
};

// The slot that a rope or a beam ties to.
struct BubbleTargetVariable final : ContentDesignVariable
{
    // What is written then follows the slot when it moves.
    void SetSlot(const std::shared_ptr<const HexaSlotDesign>& value);

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    hexa target = hexa::none;
    std::weak_ptr<const HexaSlotDesign> slot;
};

}
