/*
 * Hands each layer's tables of components and serializable classes to the registry, then registers
 * the one space type. The boot calls it before it loads the settings, the templates and the main
 * scene, so the names are known by then.
 */
#include "app/Types.h"

#include "devtools/DevTools.h"
#include "engine/Engine.h"
#include "game/field/FieldTables.h"
#include "game/level/LevelTables.h"
#include "game/level/session/LevelSpace.h"
#include "game/meta/MetaTables.h"
#include "kit/runtime/RuntimeTables.h"
#include "kit/serialization/SerializationTables.h"
#include "kit/ui/UITables.h"
#include "kit/utilities/UtilitiesTables.h"
#include "services/ServiceTables.h"

namespace Hexpop
{

void RegisterTypes()
{
    // Both lists run from the lower layers up to the tools. They differ at one point: Engine has
    // only components and Serialization has only serializable classes, so a new layer may need a
    // line in either or both.
    RegisterComponents(Engine::Components());
    RegisterComponents(Utilities::Components());
    RegisterComponents(Runtime::Components());
    RegisterComponents(UI::Components());
    RegisterComponents(Services::Components());
    RegisterComponents(Level::Components());
    RegisterComponents(Field::Components());
    RegisterComponents(Meta::Components());
    RegisterComponents(DevTools::Components());

    RegisterSerializables(Utilities::Serializables());
    RegisterSerializables(Serialization::Serializables());
    RegisterSerializables(Runtime::Serializables());
    RegisterSerializables(UI::Serializables());
    RegisterSerializables(Services::Serializables());
    RegisterSerializables(Level::Serializables());
    RegisterSerializables(Field::Serializables());
    RegisterSerializables(Meta::Serializables());
    RegisterSerializables(DevTools::Serializables());

    SpaceType::Register(SpaceType::Of<LevelSpace>());
}

}
