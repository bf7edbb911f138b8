/*
 * Lists the level code's component and serializable types in two tables, each put together afresh
 * on every call, for registration elsewhere.
 */
#include "game/level/LevelTables.h"

#include "game/level/catalogue/LevelPatternPreviews.h"
#include "game/level/colors/NewItemColors.h"
#include "game/level/colors/SetSpriteColor.h"
#include "game/level/stage/UIAreaRect.h"
#include "game/level/tasks/CollectionTask.h"
#include "game/level/tasks/ComboTask.h"
#include "game/level/tasks/FallingTask.h"

namespace Hexpop::Level
{

ComponentTable Components()
{
    return {
        ComponentType::Of<SetSpriteColor>(),
        ComponentType::Of<TaskBody>(),
        ComponentType::Of<UIAreaRect>(),
    };
}

SerializableTable Serializables()
{
    // The names are plain strings, so renaming a class leaves them as they are, and they have to
    // keep matching the texts that name them. Both pattern classes have a row because
    // LevelPattern::Load makes whichever class its text names.
    return {
        SerializableType::Of<LevelPatternPreviews>("Hexpop.LevelPatternPreviews"),
        SerializableType::Of<LevelPattern>("Hexpop.LevelPattern"),
        SerializableType::Of<EndlessLevelPattern>("Hexpop.EndlessLevelPattern"),
        SerializableType::Of<HexaSlotDesign>("Hexpop.HexaSlotDesign", "Hexa"),
        SerializableType::Of<ContentDesign>("Hexpop.ContentDesign", "HexaContentDesign"),
        SerializableType::Of<NewItemColor>("Hexpop.NewItemColor", "ItemColor"),
        SerializableType::Of<CollectionTask>("Hexpop.CollectionTask"),
        SerializableType::Of<ComboTask>("Hexpop.ComboTask"),
        SerializableType::Of<FallingTask>("Hexpop.FallingTask"),
    };
}

}
