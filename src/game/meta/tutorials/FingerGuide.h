#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "game/meta/tutorials/AimPointers.h"

namespace Hexpop
{

class Finger;

// Shows the player what to do with a pointing finger, until the player does it.
class FingerGuide : public Object
{
public:
    explicit FingerGuide(Ref<LiveContext> context) : context(std::move(context)) {}

    // Demonstrates an aim whenever the player is idle, until a bubble is hit.
    Coroutine AimingHint(AimPointer (*getPointer)(const Ref<LiveContext>&));

    // Lets only the swap button take input, and taps on it until it is clicked.
    Coroutine SwitchHint();

    // Takes the finger and every handler away at once.
    void Dismiss();

private:
    Coroutine ShowFinger(Vector2 position);
    void FingerSetPosition(Vector2 position) const;
    Coroutine HideFinger();

    Ref<LiveContext> context;
    Handle<Finger> finger;

    // The player has done what the present hint asks for.
    bool followed = false;
};

}
