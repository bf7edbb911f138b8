/*
 * Builds the table of component types that the engine itself provides, from general ones through
 * physics and rendering to user interface. Each entry is made from the concrete class, which is
 * why the header of every listed component is included here. The table is returned by value and
 * nothing is kept between calls.
 */
#include "engine/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorGradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Vantra
{

ComponentTable Engine::Components()
{
    // A new engine component needs its own line here, along with its include. The entries name
    // concrete classes: listing one, such as BoxCollider, does not bring in its relatives, so each
    // collider, joint and layout stands by itself. No type is listed twice, and the blank lines
    // only group the entries for the reader.
    return {
        ComponentType::Of<Transform>(),
        ComponentType::Of<Animation>(),
        ComponentType::Of<AudioSource>(),

        ComponentType::Of<Rigidbody>(),
        ComponentType::Of<CircleCollider>(),
        ComponentType::Of<BoxCollider>(),
        ComponentType::Of<PolygonCollider>(),
        ComponentType::Of<FixedJoint>(),
        ComponentType::Of<TargetJoint>(),
        ComponentType::Of<SpringJoint>(),
        ComponentType::Of<DistanceJoint>(),

        ComponentType::Of<Camera>(),
        ComponentType::Of<SpriteRenderer>(),
        ComponentType::Of<MeshFilter>(),
        ComponentType::Of<MeshRenderer>(),
        ComponentType::Of<TrailRenderer>(),
        ComponentType::Of<ParticleSystem>(),
        ComponentType::Of<CustomRenderer>(),
        ComponentType::Of<WorldText>(),

        ComponentType::Of<RectTransform>(),
        ComponentType::Of<Canvas>(),
        ComponentType::Of<CanvasGroup>(),
        ComponentType::Of<RectMask>(),
        ComponentType::Of<Image>(),
        ComponentType::Of<Text>(),
        ComponentType::Of<Shadow>(),
        ComponentType::Of<ColorGradient>(),
        ComponentType::Of<Button>(),
        ComponentType::Of<Toggle>(),
        ComponentType::Of<Slider>(),
        ComponentType::Of<InputField>(),
        ComponentType::Of<ScrollView>(),
        ComponentType::Of<LayoutElement>(),
        ComponentType::Of<ContentFitter>(),
        ComponentType::Of<VerticalLayout>(),
        ComponentType::Of<HorizontalLayout>(),
    };
}

}
