/*
 * Reads a level's drawing into a pattern. The header comes first, then the grid, cell by cell
 * through the legend, and last the colours, which are counted over the finished slots. The parsed
 * document is kept, so that a check made after the reading can still name the line at fault. The
 * pattern and the lookup by coordinate share the same slots, and a change to one shows in both.
 */
#include "content/levels/LevelSource.h"

#include "game/level/content/HexaSlotContent.h"
#include "game/level/design/DesignVariables.h"
#include "kit/utilities/text/Strings.h"

#include <fmt/core.h>

namespace Hexpop::Content
{

namespace
{

constexpr std::string_view playedWorld = "Release";

std::vector<std::string_view> CellsOf(const DataNode& row)
{
    auto cells = Split(row.AsText(), ' ');
    // Drops the empty strings that double or leading spaces give, so a row may be indented.
    std::erase(cells, "");
    return cells;
}

LevelMask ReadUse(const DataNode& use)
{
    if (use.AsText() == "Regular")
        return LevelMask::Regular;
    if (use.AsText() == "Tutorial")
        return LevelMask::Tutorial;
    if (use.AsText() == "Fallback")
        return LevelMask::Error;
    if (use.AsText() == "Debug")
        return LevelMask::Debug;
    use.Fail("needs one of Regular Tutorial Fallback Debug");
}

}

LevelSource::LevelSource(const std::filesystem::path& file, Legend legend) : document(DataNode::ParseFile(file))
{
    document.AllowOnly({"name", "use", "from", "to", "biome", "colors", "mirror", "legend", "grid"});
    pattern->levelID = file.stem();
    ReadHeader();
    if (const DataNode* const symbols = document.Find("legend"))
        legend.Add(*symbols);
    ReadGrid(legend);
    CountColors();
}

const HexaSlotDesign* LevelSource::Slot(hexa coordinate) const
{
    const auto found = slots.find(coordinate);
    return found == slots.end() ? nullptr : found->second.get();
}

void LevelSource::Fail(std::string_view key, std::string_view problem) const
{
    document[key].Fail(problem);
}

void LevelSource::Fail(hexa coordinate, std::string_view problem) const
{
    // The drawing starts with the top row, while Y counts from the bottom. At a height of 20, row
    // 17 is item 20 - 1 - 17 = 2, the third line. Empty rows added below the drawing have no item,
    // so the coordinate has to be a drawn one.
    const DataNode& row = document["grid"].Items().at(static_cast<std::size_t>(pattern->height() - 1 - coordinate.Y));
    row.Fail(fmt::format("cell {} {}", coordinate.X + 1, problem));
}

void LevelSource::ReadHeader()
{
    pattern->worldName = playedWorld;
    pattern->name = document["name"].AsText();
    if (const DataNode* const use = document.Find("use"))
        pattern->mask = ReadUse(*use);
    if (const DataNode* const biome = document.Find("biome"))
        FieldCodec<Biome>::Load(pattern->biome, *biome, nullptr);

    const DataNode* const last = document.Find("to");
    pattern->levelRange = {document["from"].AsInt(), last ? last->AsInt() : lastLevelNumber};
    if (pattern->levelRange.min < 1 || pattern->levelRange.min > pattern->levelRange.max)
        Fail("from", "needs a level number from 1 up to \"to\"");

    // The tutorial's finger points to one side.
    const DataNode* const mirror = document.Find("mirror");
    // Has to follow the reading of "use", since the default depends on the mask.
    pattern->allowToInvert = mirror ? mirror->AsBool() : !pattern->Has(LevelMask::Tutorial);
}

void LevelSource::ReadGrid(const Legend& legend)
{
    const auto& rows = document["grid"].Items();
    if (rows.empty() || std::ssize(rows) > LevelPattern::maxHeight)
        Fail("grid", fmt::format("needs 1 to {} rows", LevelPattern::maxHeight));

    // Empty rows go below the drawing, until the grid is high enough and its row 0 is a wide one.
    const bool startsWide = std::ssize(CellsOf(rows.front())) >= pattern->width();
    int height = std::max(static_cast<int>(rows.size()), LevelPattern::minHeight);
    // Wide and narrow rows alternate, so one more row below the drawing swaps which of its rows
    // are wide.
    if (hexa{0, height - 1}.even() != startsWide)
        ++height;
    if (height > LevelPattern::maxHeight)
        Fail("grid", "has to end in a wide row to be that high");
    pattern->fieldSize = {pattern->width(), height};

    for (int y = height - 1; const DataNode& row : rows)
    {
        const auto cells = CellsOf(row);
        const int columns = hexa{0, y}.even() ? pattern->width() : pattern->width() - 1;
        if (std::ssize(cells) != columns)
            row.Fail(fmt::format("has {} cells in a row of {}", cells.size(), columns));
        for (int x = 0; const std::string_view cell : cells)
            ReadCell({x++, y}, cell, legend);
        --y;
    }
    // Waits for the last row, since a symbol's second end may be anywhere after its first.
    for (const auto& [symbol, end] : ends)
    {
        if (!end.isTied)
            Fail(end.coordinate, fmt::format("is the only end of '{}'", symbol));
    }
    // The drawing was read from the top, but SlotsWith and CheckBubbles count on the lowest row
    // first. A stable sort keeps each row from left to right.
    std::ranges::stable_sort(pattern->slots, {}, [](const auto& slot) { return slot->coordinate.Y; });
}

void LevelSource::ReadCell(hexa coordinate, std::string_view cell, const Legend& legend)
{
    // Only a lone dot is empty. A dot beside other symbols is looked up and fails, as no legend
    // can hold it.
    if (cell == std::string{Legend::emptySymbol})
        return;

    const auto slot = std::make_shared<HexaSlotDesign>(coordinate);
    const auto add = [&](const std::shared_ptr<ContentDesign>& design) {
        // AddContent can leave a design out without an error; an unchanged count shows it.
        const auto count = slot->Content().size();
        slot->AddContent(design);
        if (slot->Content().size() == count)
            Fail(coordinate, fmt::format("has no room for \"{}\" beside its like", design->ID()));
    };

    std::optional<ItemColor> color;
    for (const char symbol : cell)
    {
        if (const auto named = Legend::ColorOf(symbol))
        {
            // The same colour twice fails too, and so does a random one beside a named one.
            if (std::exchange(color, named))
                Fail(coordinate, "has two colours");
            continue;
        }
        const auto design = legend.NewDesign(symbol);
        if (!design)
            Fail(coordinate, fmt::format("has '{}', which is not in the legend", symbol));
        if (design->GetVariable<BubbleTargetVariable>())
            Tie(symbol, coordinate, design, *slot);
        else
            add(design);
    }

    const auto takesColor = [](const ContentDesign& design) { return !!design.GetVariable<ColoredVariable>(); };
    // Waits until all symbols are read, so a colour may stand before or after its design. A cell
    // "a" becomes a plain bubble of that colour; if the cell has a design that takes a colour, the
    // letter colours that and adds no bubble.
    if (color && !slot->GetContent(takesColor))
        add(legend.NewPlainBubble());
    if (const auto colored = slot->GetContent(takesColor))
    {
        if (!color)
            Fail(coordinate, fmt::format("needs a colour for \"{}\"", colored->ID()));
        colored->GetVariable<ColoredVariable>()->color = *color;
    }

    slots[coordinate] = slot;
    pattern->slots.push_back(slot);
}

// The first end is only remembered, and each later one is tied to the one seen before it. A symbol
// in three cells, in reading order, ties the second to the first and the third to the second, so
// one symbol can draw a chain.
void LevelSource::Tie(char symbol, hexa coordinate, const std::shared_ptr<ContentDesign>& tie, HexaSlotDesign& slot)
{
    const auto [end, isFirst] = ends.try_emplace(symbol, coordinate);
    if (isFirst)
        return;
    if (end->second.coordinate == coordinate)
        Fail(coordinate, "is tied to itself");
    tie->GetVariable<BubbleTargetVariable>()->target = end->second.coordinate;
    slot.AddContent(tie);
    end->second = {coordinate, true};
}

void LevelSource::CountColors()
{
    constexpr int colorCount = physiscalColors.size();
    const DataNode* const colors = document.Find("colors");
    pattern->colors = colors ? colors->AsInt() : 1;
    // Fails only for a written number, since the default of 1 is in range.
    if (pattern->colors < 1 || pattern->colors > colorCount)
        Fail("colors", fmt::format("needs a number from 1 to {}", colorCount));
    if (colors)
        return;

    for (const auto& slot : pattern->slots)
    {
        const ItemColor color = slot->GetCurrentColor();
        if (IsUnknown(color))
            Fail(slot->coordinate, "takes a random colour, so the level needs \"colors\"");
        // The highest colour decides, not how many there are: a single colour of value 3 gives 4.
        if (IsPhysicalColor(color))
            pattern->colors = std::max(pattern->colors, static_cast<int>(color) + 1);
    }
}

}
