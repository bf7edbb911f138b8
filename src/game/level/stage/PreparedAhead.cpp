/*
 * Keeps one shared holder for the whole process, whose destruction drops the looks and asset
 * copies made ahead.
 */
#include "game/level/stage/PreparedAhead.h"

#include "engine/core/ProcessWide.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/utilities/effects/PrepareLooks.h"

namespace Hexpop
{

std::shared_ptr<PreparedAhead> PreparedAhead::Hold()
{
    // A strong reference here would outlive the last owner, and the destructor would not run when
    // that owner lets go.
    auto& held = ProcessWide<std::weak_ptr<PreparedAhead>>();
    auto owner = held.lock();
    if (!owner)
        held = owner = std::make_shared<PreparedAhead>();
    return owner;
}

void PreparedAhead::GiveBack()
{
    DropPreparedLooks();
    AssetManager::DropCopiesAhead();
}

PreparedAhead::~PreparedAhead()
{
    GiveBack();
}

}
