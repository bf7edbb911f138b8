#include "game/field/holders/BubbleMount.h"

#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/field/bubbles/Bubble.h"

namespace Hexpop
{

namespace
{

constexpr float pinFrequency = 20;

}

void BubbleMount::OnAttachToBubble(Bubble& carrier)
{
    BubbleModifier::OnAttachToBubble(carrier);
    if (!carrier.rigidbody2D)
        return;
    joint = carrier.body->object().Add<TargetJoint>(carrier.position(), pinFrequency);

    // The body is only the picture of a clasp, which rides on the bubble.
    if (!body)
        return;
    SceneObject& clasp = body->object();
    clasp.transform().SetPosition(carrier.position());
    clasp.SetLayer(Layer::NonPhysical);
    clasp.GetOrAdd<Rigidbody>();
    clasp.Add<FixedJoint>(carrier.rigidbody2D.ref());
}

Coroutine BubbleMount::Destroying()
{
    Release();
    co_return;
}

// Clearing the field kills a mount without destroying it, and then waits for its bubble to fall.
void BubbleMount::OnRemoveFromSpace(Space& space)
{
    Release();
    BubbleModifier::OnRemoveFromSpace(space);
}

void BubbleMount::Release()
{
    if (joint)
        joint->Destroy();
}

}
