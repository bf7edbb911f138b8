/*
 * Keeps a list of stocks, one for each content ID, and chooses the next design to load from those
 * that have a positive count. Add both gains and spends, and a spent stock stays in the list, so
 * it keeps its design and its place when it is refilled.
 */
#include "game/meta/Inventory.h"

#include "game/level/content/BubbleLevelContent.h"
#include "game/level/design/ContentDesign.h"
#include "kit/utilities/collections/Collections.h"
#include "kit/utilities/math/Saturating.h"

namespace Hexpop
{

std::shared_ptr<ContentDesign> Inventory::Add(const std::shared_ptr<BubbleLevelContent>& content, int count)
{
    if (!content)
        throw NullReference("There is no content to add to the inventory");

    auto stock = std::ranges::find_if(info, [&](const Stock& entry) { return entry.design->ID() == content->ID; });
    if (stock == info.end())
        stock = info.insert(stock, {std::make_shared<ContentDesign>(content)});
    stock->count = SaturatingAdd(stock->count, count);
    return stock->design;
}

int Inventory::GetCount(const BubbleLevelContent* content) const
{
    // The null check sits inside the predicate, so a null content matches no stock and gets the
    // default one, whose count is 0.
    const auto holdsIt = [content](const Stock& stock) { return content && stock.design->ID() == content->ID; };
    return std::max(FirstOrDefault(info, holdsIt).count, 0);
}

int Inventory::GetCount() const
{
    int total = 0;
    for (const Stock& stock : info)
        total = SaturatingAdd(total, stock.count);
    return total;
}

std::shared_ptr<ContentDesign> Inventory::GetNextDesign() const
{
    std::shared_ptr<ContentDesign> first;
    for (const auto& [design, count] : info)
    {
        if (count <= 0)
            continue;
        // A default kind wins over stocks added before it. With 2 of an ordinary kind added first
        // and 1 default, the default is returned, and the ordinary one only once that is spent.
        if (CastPointer<IDefault>(design->Reference))
            return design;
        if (!first)
            first = design;
    }
    return first;
}

}
