#pragma once

#include "engine/core/DataNode.h"
#include "game/level/colors/ItemColor.h"
#include "game/level/design/ContentDesign.h"

#include <map>

namespace Hexpop::Content
{

using Prototypes = std::vector<std::shared_ptr<BubbleLevelContent>>;

// What the symbols of a level's drawing stand for: each a prototype, and the values that it is placed with.
class Legend
{
public:
    static constexpr char emptySymbol = '.';
    // Stands for the power of a balloon whose entry gives none.
    static constexpr float unsetPower = 0;

    explicit Legend(Prototypes prototypes) : prototypes(std::move(prototypes)) {}

    // A symbol that is known already takes its new meaning.
    void Add(const DataNode& symbols);

    // Null for an unknown symbol.
    std::shared_ptr<ContentDesign> NewDesign(char symbol) const;
    // What a colour means by itself: the bubble that the gun shoots.
    std::shared_ptr<ContentDesign> NewPlainBubble() const;

    // 'a' to 'f', and 'x' for a random one.
    static std::optional<ItemColor> ColorOf(char symbol);

private:
    std::shared_ptr<BubbleLevelContent> FindPrototype(std::string_view ID) const;
    std::shared_ptr<ContentDesign> ReadDesign(const DataNode& entry) const;

    Prototypes prototypes;
    std::map<char, DataNode> entries;
};

}
