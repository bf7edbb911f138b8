#include "engine/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Vantra
{

ComponentTable Engine::Components()
{
    return {
        ComponentType::Of<Transform>(),   ComponentType::Of<Rigidbody>(),       ComponentType::Of<CircleCollider>(),
        ComponentType::Of<BoxCollider>(), ComponentType::Of<PolygonCollider>(), ComponentType::Of<FixedJoint>(),
        ComponentType::Of<TargetJoint>(), ComponentType::Of<SpringJoint>(),     ComponentType::Of<DistanceJoint>(),
        ComponentType::Of<Transform>(),   ComponentType::Of<Animation>(),       ComponentType::Of<AudioSource>(),
    };
}

}
