#pragma once

#include "game/Game.h"
#include "kit/runtime/spaces/GameEntity.h"

#include <vector>

namespace Hexpop
{

class BubbleLevelContent;
class ContentDesign;

// Marks the kind of bubble that is loaded before any other.
class IDefault
{
public:
    virtual ~IDefault() = default;
};

// The bubbles that the player can still shoot in this session. Contents with the same ID share one stock.
class Inventory : public GameEntity
{
public:
    // A negative count spends. Throws NullReference without a content.
    std::shared_ptr<ContentDesign> Add(const std::shared_ptr<BubbleLevelContent>& content, int count);

    // Never negative; 0 without a content.
    int GetCount(const BubbleLevelContent* content) const;
    // The plain sum of all stocks.
    int GetCount() const;

    // What to load next. Null when nothing is left.
    std::shared_ptr<ContentDesign> GetNextDesign() const;

private:
    struct Stock
    {
        std::shared_ptr<ContentDesign> design;
        int count = 0;
    };

    // In the order in which the kinds were first added.
    std::vector<Stock> info;
};

}
