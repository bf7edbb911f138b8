/*
 * Checks small decorative components by loading them from a YAML snippet, stepping the engine and
 * comparing the pose, colour or vertices that result. The fixture registers the component table,
 * and Make wraps a list of component settings into a one-object scene, so a test states its
 * settings inline. Where chance is involved, the settings leave a single outcome or a range to
 * check against. Two tests stop the time scale to show that an animator follows unscaled time.
 */
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/runtime/time/FPSMonitor.h"
#include "kit/utilities/UtilitiesTables.h"
#include "kit/utilities/decor/DowngradeShader.h"
#include "kit/utilities/decor/RandomRotation.h"
#include "kit/utilities/decor/SpriteMotionBlur.h"
#include "kit/utilities/decor/TransformConnector.h"
#include "kit/utilities/random/ZRandom.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Zerith
{
namespace
{

class DecorTest : public EngineTest
{
protected:
    // Registration has to come before Make, which names the components in text for the scene
    // loader to resolve.
    DecorTest() { RegisterComponents(Utilities::Components()); }

    static Ref<SceneObject> Make(const std::string& components)
    {
        return LoadScene("- {name: decor, components: {" + components + "}}");
    }
};

TEST_F(DecorTest, LinearAnimatorSwaysAroundTheStartingPose)
{
    // The two phases enter differently: position uses sin(phase + frequency * time), alpha uses
    // sin(frequency * (phase + time)). With phase 1 and frequency 3, time 0 gives sin(1) for the
    // position and sin(3) for alpha.
    const auto object = Make("SpriteRenderer: {color: [1, 1, 1, 0.5]},"
                             "LinearAnimator: {posX: true, posXampl: 2, posXfreq: 3, posXphase: 1, rotZ: true,"
                             "rotZvelocity: 20, alpha: true, alphaAmpl: 0.25, alphaFreq: 3, alphaPhase: 1}");
    object->transform().SetPosition({3, 4});
    object->transform().SetRotation(10);
    Time::SetTimeScale(0);
    RunSeconds(0.5f);
    const float time = Time::unscaledTime();
    EXPECT_EQ(object->transform().position(), (Vector2{3 + 2 * std::sin(1 + 3 * time), 4}));
    EXPECT_NEAR(object->transform().rotation(), 10 + 20 * time, 1e-3f);
    EXPECT_NEAR(object->Get<SpriteRenderer>()->color().a, 0.5f + 0.25f * std::sin(3 * (1 + time)), 1e-5f);
}

TEST_F(DecorTest, StepRotationTurnsAtOnceAndThenEachRealSecond)
{
    // The first 30 degrees come at the start, so 0.9 seconds still show 30 and 1.1 seconds show
    // 60. The child holds its own rotation at 0 while its parent turns.
    const auto object = Make("StepRotationAnimator: {}");
    const auto upright = Make("LockRotation: {}");
    upright->SetParent(object);
    Time::SetTimeScale(0);
    RunSeconds(0.9f);
    EXPECT_EQ(object->transform().rotation(), 30);
    RunSeconds(0.2f);
    EXPECT_EQ(object->transform().rotation(), 60);
    EXPECT_EQ(upright->transform().rotation(), 0);
}

TEST_F(DecorTest, RandomRotationSpinsOrTurnsOnce)
{
    // A single number acts as a range with equal bounds, which fixes the draw at 40: as a speed it
    // gives 80 degrees in two seconds, as a single turn it gives 40.
    const auto spinning = Make("RandomRotation: {Z: 40}");
    const auto turned = Make("RandomRotation: {Z: 40, destroyOnAwake: true}");
    RunSeconds(2);
    EXPECT_NEAR(spinning->transform().rotation(), 80, 0.01f);
    EXPECT_EQ(turned->transform().rotation(), 40);
    EXPECT_FALSE(turned->Get<RandomRotation>());
}

TEST_F(DecorTest, RandomTransformIgnoresARangeWithEqualBounds)
{
    EXPECT_EQ(Make("RandomTransform: {scale: 2, scaleX: 3}")->transform().localScale(), Vector2::one);
    const Vector2 scale = Make("RandomTransform: {scale: [2, 3]}")->transform().localScale();
    EXPECT_TRUE(scale.x == scale.y && scale.x >= 2 && scale.x <= 3);
}

TEST_F(DecorTest, ARandomColourNeedsAListToDraw)
{
    // A copy of the shared generator's state; comparing it afterwards shows that empty lists
    // consumed no draw, so later random results are not shifted.
    const ZRandom before = ZRandom::main();
    const auto plain = Make("SpriteRenderer: {}, SetRandomColor: {}, SetRandomSprite: {}");
    RunFrames();
    EXPECT_EQ(ZRandom::main(), before);

    const auto painted = Make("SpriteRenderer: {}, SetRandomColor: {colors: ['#FF0000']},"
                              "SetSortingLayer: {sorting: {layerID: 1, order: 7}}");
    RunFrames();
    EXPECT_EQ(plain->Get<SpriteRenderer>()->color(), Color::white);
    EXPECT_EQ(painted->Get<SpriteRenderer>()->color(), Color::red);
    EXPECT_EQ(painted->Get<SpriteRenderer>()->sortingOrder, 7);
}

TEST_F(DecorTest, TransformConnectorReportsEachFrameWithARealChange)
{
    const auto object = Make("TransformConnector: {positionContorl: true, scaleContorl: true}");
    std::string heard;
    const auto connector = object->Get<TransformConnector>();
    connector->onMove.Add([&] { heard += "move "; });
    connector->onRotate.Add([&] { heard += "rotate "; });
    connector->onScale.Add([&] { heard += "scale "; });

    // The step to 1e-6 is too small to count as a move and the repeated 1 is no change, which
    // leaves two moves, to 1 and to 2. Rotation changes too but stays silent because its control
    // flag is not set.
    for (const float x : {1e-6f, 1.f, 1.f, 2.f})
    {
        object->transform().SetPosition({x, 0});
        object->transform().SetRotation(x * 10);
        RunFrames();
    }
    EXPECT_EQ(heard, "scale move move ");
}

TEST_F(DecorTest, MotionBlurSpreadsFaintCopiesOverTheFramesMove)
{
    const auto object = Make("SpriteRenderer: {}, Rigidbody: {gravityScale: 0}, SpriteMotionBlur: {shotsCount: 5}");
    object->Get<SpriteRenderer>()->SetSprite(Sprite::Find(Sprite::Names().front()));
    // The vertices are returned by value, since the list they come from ends with the call.
    const auto draw = [] {
        RunFrames();
        DrawList list;
        list.Begin({2000, 2000}, Affine::FromPose({1000, 1000}, 0, {10, 10}));
        Drawable::DrawAll(list);
        return list.vertices();
    };
    const VertexStream still = draw();
    ASSERT_FALSE(still.empty());

    // This speed covers one unit per frame, so five copies spread from -0.5 to 0.5 in steps of
    // 0.25.
    object->Get<Rigidbody>()->SetVelocity({1 / frameSeconds, 0});
    EXPECT_EQ(draw().size(), 5 * still.size());
    EXPECT_THAT(
        object->Get<SpriteMotionBlur>()->ShotOffsets(),
        testing::ElementsAre(Vector2{-0.5f, 0}, Vector2{-0.25f, 0}, Vector2{}, Vector2{0.25f, 0}, Vector2{0.5f, 0}));
}

TEST_F(DecorTest, OnlyALastingLowFrameRateDowngrades)
{
    FPSMonitor::Initialize();
    const auto object = Make("SpriteRenderer: {}, DowngradeShader: {}");
    const auto cheap = object->Get<DowngradeShader>()->material = std::make_shared<Material>("cheap");
    RunSeconds(3);
    // One slow frame between two normal stretches must not trigger the switch; the hundred slow
    // frames below, 20 seconds at 5 frames a second, must.
    Engine::Step(0.2f);
    RunSeconds(3);
    EXPECT_EQ(object->Get<SpriteRenderer>()->material, nullptr);

    for (int frame = 0; frame < 100; ++frame)
        Engine::Step(0.2f);
    EXPECT_EQ(object->Get<SpriteRenderer>()->material, cheap);
    EXPECT_FALSE(object->Get<DowngradeShader>()->enabled());
}

}
}
