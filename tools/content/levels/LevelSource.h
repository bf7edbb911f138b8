#pragma once

#include "content/levels/Legend.h"
#include "game/level/catalogue/EndlessLevelPattern.h"

#include <filesystem>

namespace Hexpop::Content
{

// The end of a range of level numbers that is left open.
inline constexpr int lastLevelNumber = 999999;

// A level as its file draws it, together with the lines that it came from.
class LevelSource
{
public:
    LevelSource(const std::filesystem::path& file, Legend legend);

    // Null for a slot without content.
    const HexaSlotDesign* Slot(hexa coordinate) const;

    // The first prototype in the slot that is a C, or null.
    template <class C>
    std::shared_ptr<C> Get(hexa coordinate) const
    {
        const HexaSlotDesign* const slot = Slot(coordinate);
        const auto design = slot ? slot->GetContent<C>() : nullptr;
        return design ? CastPointer<C>(design->Reference) : nullptr;
    }

    // The slots that hold a C, from the bottom up.
    template <class C>
    std::vector<hexa> SlotsWith() const
    {
        std::vector<hexa> found;
        for (const auto& slot : pattern->slots)
        {
            if (slot->GetContent<C>())
                found.push_back(slot->coordinate);
        }
        return found;
    }

    // Both throw a ContentError that names the line.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
    [[noreturn]] void Fail(hexa coordinate, std::string_view problem) const;

    const std::shared_ptr<EndlessLevelPattern> pattern = std::make_shared<EndlessLevelPattern>();

private:
    void ReadHeader();
    void ReadGrid(const Legend& legend);
    void ReadCell(hexa coordinate, std::string_view cell, const Legend& legend);
    void Tie(char symbol, hexa coordinate, const std::shared_ptr<ContentDesign>& tie, HexaSlotDesign& slot);
    void CountColors();

    struct LooseEnd
    {
        hexa coordinate;
        bool isTied = false;
    };

    DataNode document;
    std::map<hexa, std::shared_ptr<HexaSlotDesign>> slots;
    // Where each symbol of a rope or a beam was last seen.
    std::map<char, LooseEnd> ends;
};

}
