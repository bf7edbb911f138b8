/*
 * Passes a change on to the linked settings; an unlinked or dead module does nothing.
 */
#include "kit/serialization/SettingsModule.h"

#include "kit/serialization/GameSettings.h"

namespace Zerith
{

void SettingsModule::SetDirty()
{
    if (settings && IsAlive())
        settings->SetDirty();
}

}
