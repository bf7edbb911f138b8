/*
 * Lists the kit's runtime types in two tables of descriptors, one for components and one for
 * serializable types.
 */
#include "kit/runtime/RuntimeTables.h"

#include "kit/runtime/haptics/VibratorSettings.h"
#include "kit/runtime/legacy/Content.h"
#include "kit/runtime/legacy/SDSMask.h"
#include "kit/runtime/spaces/SpaceMonitor.h"
#include "kit/runtime/spaces/SpaceMonitorObject.h"

namespace Zerith::Runtime
{

ComponentTable Components()
{
    return {
        ComponentType::Of<Behaviour>(),         ComponentType::Of<ContextedBehaviour>(),
        ComponentType::Of<SpaceMonitor>(),      ComponentType::Of<SpaceMonitorObject>(),
        ComponentType::Of<GameCore::Content>(), ComponentType::Of<GameCore::ILiveContent>(),
        ComponentType::Of<GameCore::SDSMask>(),
    };
}

SerializableTable Serializables()
{
    // The name is written out rather than derived from the class, so renaming the class leaves it
    // as it is.
    return {SerializableType::Of<VibratorSettings>("Zerith.VibratorSettings")};
}

}
