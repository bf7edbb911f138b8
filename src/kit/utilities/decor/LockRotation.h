#pragma once

#include "kit/runtime/content/BaseBehaviour.h"

namespace Zerith
{

// Keeps its object upright however the parent turns.
class LockRotation : public BaseBehaviour
{
    void Update() override { transform().SetRotation(0); }
};

}
