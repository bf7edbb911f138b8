#pragma once

#include "game/meta/store/StoreItem.h"

namespace Hexpop
{

// Sells the levels of the upgrade whose ID it has, for coins.
class Upgrade : public StoreItem
{
public:
    // A launch method: keeps the menu's badge showing how many upgrades the player can afford.
    static void Launch();

    static std::vector<std::string> GetKeys();

    int Level() const;
    int NextCost() const;
    bool IsAtMax() const { return Level() >= count; }
    bool CanBeBought() const;

    // What the upgrade gives at that level, as rich text.
    virtual std::string GetStatsInfoByLevel(int level) const;

    Ref<Transform> EmitBody() override;
    // Buys the next level, if it can be bought.
    void OnClick() override;
    // Shows what every level gives.
    void OnClickInfo() const;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    // The highest level.
    int count = 5;

protected:
    struct Stat
    {
        std::string_view word;
        std::string value;
    };

    // The stats text with each "{word}" replaced by its value, highlighted.
    std::string FillStats(std::initializer_list<Stat> stats) const;
};

}
