/*
 * Hooks onto the button in Start, which requires one on the object, and reads `soundClip` anew at
 * each click.
 */
#include "kit/ui/behaviours/ButtonSound.h"

#include "engine/ui/controls/Button.h"
#include "kit/ui/audio/AudioAssistant.h"

namespace Zerith
{

void ButtonSound::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("soundClip", soundClip);
}

void ButtonSound::Start()
{
    object().Get<Button>()->onClick.Add(this, [this] { AudioAssistant::Shot(soundClip); });
}

}
