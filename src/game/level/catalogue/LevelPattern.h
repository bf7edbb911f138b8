#pragma once

#include "game/level/design/HexaSlotDesign.h"
#include "kit/utilities/math/int2.h"

namespace Hexpop
{

// A level's grid. The catalogue holds only previews, without slots; those are read when the level is chosen.
class LevelPattern : public ISerializable
{
public:
    static constexpr int minWidth = 11;
    static constexpr int maxWidth = 11;
    static constexpr int minHeight = 11;
    static constexpr int maxHeight = 300;
    static constexpr std::string_view folder = "Levels";

    // A pattern of the class that the text names. Null for an empty text.
    static std::shared_ptr<LevelPattern> Load(const std::string& raw, bool preview);

    int width() const { return fieldSize.X(); }
    int height() const { return fieldSize.Y(); }
    // An odd row has one slot fewer.
    bool CanSlotExist(hexa coordinate) const;

    // Within `folder`.
    std::string FileName() const { return "level_" + levelID + ".json"; }

    bool IsPreview() const { return preview; }
    void MarkAsPreview() { preview = true; }
    // Reads the level's file over the preview. When that is missing or damaged it throws, and this stays a preview.
    void LoadCompletely();

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;
    virtual std::string ToString() const;

    std::string levelID;
    // Columns and rows.
    int2 fieldSize{minWidth, 13};
    std::vector<std::shared_ptr<HexaSlotDesign>> slots;
    // While it is set, only the header is written.
    bool preloadMode = false;

private:
    bool preview = false;
    std::string raw;
};

}
