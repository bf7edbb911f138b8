/*
 * Draws three random values and uses them either as speeds, applied every frame, or as one fixed
 * angle, after which the component removes itself. Awake or OnEnable makes the draw, depending on
 * onEnable, so the first enabling does not draw twice.
 */
#include "kit/utilities/decor/RandomRotation.h"

#include "engine/core/Time.h"
#include "kit/utilities/math/Vectors.h"
#include "kit/utilities/random/ZRandom.h"

namespace Zerith
{

void RandomRotation::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("X", X);
    fields("Y", Y);
    fields("Z", Z);
    fields("destroyOnAwake", destroyOnAwake);
    fields("update", update);
    fields("onEnable", onEnable);
}

void RandomRotation::Awake()
{
    if (!onEnable)
        Refresh();
}

void RandomRotation::OnEnable()
{
    if (onEnable)
        Refresh();
}

void RandomRotation::Update()
{
    if (!Spins())
        return;
    // At 90 degrees a second, a frame of 0.02 seconds turns it by 1.8.
    const Vector3 turn = rotation * Time::deltaTime();
    transform().SetTilt(transform().tilt() + To2D(turn));
    transform().SetLocalRotation(transform().localRotation() + turn.z);
}

void RandomRotation::Refresh()
{
    ZRandom& random = ZRandom::main();
    rotation = {random.Range(X), random.Range(Y), random.Range(Z)};
    // When spinning, the draw is kept as the speed for Update. Otherwise it is an angle, and with
    // the component gone a later enabling draws nothing.
    if (Spins())
        return;
    transform().SetTilt(To2D(rotation));
    transform().SetRotation(rotation.z);
    Destroy();
}

}
