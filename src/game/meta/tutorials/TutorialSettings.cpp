/*
 * Keeps the hints switch and the IDs of seen tutorials in a module of the game settings. A setter
 * that changes something calls SetDirty; one that would change nothing returns early.
 */
#include "game/meta/tutorials/TutorialSettings.h"

#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/collections/Collections.h"

namespace Hexpop
{

TutorialSettings& TutorialSettings::Current()
{
    return *GameSettings::Load().GetModule<TutorialSettings>();
}

void TutorialSettings::SetHints(bool value)
{
    if (value == _hintsEnabled)
        return;
    // Turning the hints back on forgets what was seen, so the tutorials can be offered again.
    if (value)
        tutorials.clear();
    _hintsEnabled = value;
    SetDirty();
}

bool TutorialSettings::IsSawTutorial(const std::string& id) const
{
    return Contains(tutorials, id);
}

void TutorialSettings::SawTutorial(const std::string& id)
{
    if (IsSawTutorial(id))
        return;
    tutorials.push_back(id);
    SetDirty();
}

void TutorialSettings::Serialize(Writer& writer) const
{
    writer.Write("hints", _hintsEnabled);
    writer.Write("tutorials", tutorials);
}

void TutorialSettings::Deserialize(const Reader& reader)
{
    reader.Read("hints", _hintsEnabled);
    reader.Read("tutorials", tutorials);
}

}
