#pragma once

#include "content/audio/Song.h"
#include "content/audio/SoundEffect.h"
#include "engine/core/DataNode.h"

// docs/content.md describes both formats. A mistake throws a ContentError.
namespace Hexpop::Synthesis
{

SoundEffect ReadSoundEffect(const Vantra::DataNode& root);
Song ReadSong(const Vantra::DataNode& root);

}
