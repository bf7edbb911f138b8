/*
 * Turns legend entries into designs that a level can place. Adding an entry builds its design once
 * as a test and keeps only the node; each later request builds a new design from that node. Slots
 * therefore do not share a design, and a level can set the colour, the tie or the power of one
 * without touching another. Colour letters are fixed and stay out of the entries.
 */
#include "content/levels/Legend.h"

#include "game/field/gun/BubbleGun.h"
#include "game/level/content/HexaSlotContent.h"
#include "game/level/design/DesignVariables.h"
#include "game/meta/powerups/PowerUp.h"

#include <fmt/core.h>

namespace Hexpop::Content
{

namespace
{

constexpr std::string_view colorSymbols = "abcdef";
constexpr char randomColorSymbol = 'x';

// False when the design has no such variable.
template <class Variable, class Value>
bool Assign(const ContentDesign& design, Value Variable::* field, Value value)
{
    const auto variable = design.GetVariable<Variable>();
    if (variable)
        (*variable).*field = std::move(value);
    return variable != nullptr;
}

float Positive(const DataNode& value)
{
    if (value.AsFloat() <= 0)
        value.Fail("needs a number above 0");
    return value.AsFloat();
}

// False for an unknown key as well as for a setting that the design has no variable for;
// ReadDesign reports both alike. The value is read before the variable is looked up, so a length
// of 0 fails as a number even on a design without a rope.
bool AssignByKey(const ContentDesign& design, const DataNode& value)
{
    const std::string& key = value.key();
    return (key == "length" && Assign(design, &RopeLengthVariable::length, Positive(value))) ||
           (key == "power" && Assign(design, &PowerVariable::power, Positive(value))) ||
           (key == "access" && Assign(design, &AnchorVariable::accessLevel, value.AsFloat())) ||
           (key == "dir" && Assign(design, &PolygonParametersVariable::direction, value.AsFloat())) ||
           (key == "scl" && Assign(design, &PolygonParametersVariable::scale, Positive(value))) ||
           (key == "tag" && Assign(design, &HintVariable::tag, value.AsText())) ||
           (key == "delay" && Assign(design, &HintVariable::delay, value.AsFloat()));
}

}

void Legend::Add(const DataNode& symbols)
{
    for (const DataNode& entry : symbols.Entries())
    {
        // Colours and the lone dot are refused because ReadCell handles them before it asks the
        // legend, so such an entry would have no effect.
        if (entry.key().size() != 1 || entry.key()[0] == emptySymbol || ColorOf(entry.key()[0]))
            entry.Fail("cannot be a symbol: that is one character, and neither a colour nor a dot");
        // A mistake shows even while no level uses the symbol.
        ReadDesign(entry);
        entries.insert_or_assign(entry.key()[0], entry);
    }
}

std::shared_ptr<ContentDesign> Legend::NewDesign(char symbol) const
{
    const auto found = entries.find(symbol);
    return found == entries.end() ? nullptr : ReadDesign(found->second);
}

std::shared_ptr<ContentDesign> Legend::NewPlainBubble() const
{
    // The gun names its bubble by ID, so both have to be among the prototypes.
    const auto gun = CastOne<BubbleGun>(prototypes);
    const auto bullet = gun ? FindPrototype(gun->originalBulletID) : nullptr;
    if (!bullet)
        throw ContentError("The level content has no gun, or not the bubble that it shoots");
    return std::make_shared<ContentDesign>(bullet);
}

std::optional<ItemColor> Legend::ColorOf(char symbol)
{
    // Unknown counts as a colour here, unlike the empty result for a character that is none.
    if (symbol == randomColorSymbol)
        return ItemColor::Unknown;
    const auto index = colorSymbols.find(symbol);
    // 'c' is at index 2 and gives the third physical colour.
    return index == std::string_view::npos ? std::nullopt : std::optional(physiscalColors.at(index));
}

std::shared_ptr<BubbleLevelContent> Legend::FindPrototype(std::string_view ID) const
{
    return FirstOrDefault(prototypes, [&](const auto& prototype) { return prototype->ID == ID; });
}

std::shared_ptr<ContentDesign> Legend::ReadDesign(const DataNode& entry) const
{
    const std::string& ID = entry["ID"].AsText();
    const auto prototype = FindPrototype(ID);
    if (!prototype)
        entry.Fail(fmt::format("names \"{}\", which is not in the level content", ID));
    if (!CastPointer<HexaSlotContent>(prototype) || CastPointer<PowerUp>(prototype))
        entry.Fail(fmt::format("names \"{}\", which a level cannot place", ID));

    auto design = std::make_shared<ContentDesign>(prototype);
    // Set before the entry's own values, so that a written power replaces it. For a design without
    // a power this does nothing.
    Assign(*design, &PowerVariable::power, unsetPower);
    for (const DataNode& value : entry.Entries())
    {
        if (value.key() != "ID" && !AssignByKey(*design, value))
            value.Fail(fmt::format("is no setting of \"{}\"", ID));
    }
    return design;
}

}
