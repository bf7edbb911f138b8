#include "kit/utilities/UtilitiesTables.h"

#include "kit/utilities/decor/DestroyOnLoad.h"
#include "kit/utilities/decor/DowngradeShader.h"
#include "kit/utilities/decor/LinearAnimator.h"
#include "kit/utilities/decor/LockRotation.h"
#include "kit/utilities/decor/RandomRotation.h"
#include "kit/utilities/decor/RandomTransform.h"
#include "kit/utilities/decor/SetRandomColor.h"
#include "kit/utilities/decor/SetRandomSprite.h"
#include "kit/utilities/decor/SetSortingLayer.h"
#include "kit/utilities/decor/SpriteMotionBlur.h"
#include "kit/utilities/decor/StepRotationAnimator.h"
#include "kit/utilities/decor/TransformConnector.h"
#include "kit/utilities/effects/AnimationEffect.h"
#include "kit/utilities/effects/AnimationEvent.h"
#include "kit/utilities/effects/NodeEffect.h"
#include "kit/utilities/effects/ParticleEffect.h"
#include "kit/utilities/math/Shape2D.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Zerith::Utilities
{

ComponentTable Components()
{
    return {
        ComponentType::Of<ObjectTag>(),

        ComponentType::Of<AnimationEffect>(),
        ComponentType::Of<AnimationEvent>(),
        ComponentType::Of<NodeEffect>(),
        ComponentType::Of<ParticleEffect>(),

        ComponentType::Of<DestroyOnLoad>(),
        ComponentType::Of<DowngradeShader>(),
        ComponentType::Of<LinearAnimator>(),
        ComponentType::Of<LockRotation>(),
        ComponentType::Of<RandomRotation>(),
        ComponentType::Of<RandomTransform>(),
        ComponentType::Of<SetRandomColor>(),
        ComponentType::Of<SetRandomSprite>(),
        ComponentType::Of<SetSortingLayer>(),
        ComponentType::Of<SpriteMotionBlur>(),
        ComponentType::Of<StepRotationAnimator>(),
        ComponentType::Of<TransformConnector>(),
    };
}

SerializableTable Serializables()
{
    return {SerializableType::Of<Shape2D>("Zerith.Utilities.Shape2D")};
}

}
