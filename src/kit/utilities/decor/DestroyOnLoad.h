#pragma once

#include "engine/scene/SceneObject.h"
#include "kit/Kit.h"

namespace Zerith
{

// Marks an object that is there for the author of a scene, not for the player.
class DestroyOnLoad : public Component
{
    void Awake() override { object().Destroy(); }
};

}
