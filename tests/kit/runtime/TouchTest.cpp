/*
 * Feeds raw mouse and finger input to a camera operator and checks the taps, pans, pinches and
 * flings that come out. The fixture opens a space with an operator and a camera and collects each
 * finished touch in ended. Input is noticed only when a frame runs, so gestures are built from a
 * feed call followed by frames. PointerTest repeats the same gestures for both kinds of pointer,
 * while tests that need one kind use the fixture directly.
 */
#include "RuntimeTest.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "kit/runtime/controls/CameraOperator.h"
#include "kit/runtime/spaces/SpaceCamera.h"
#include "kit/runtime/time/GameTime.h"

namespace Zerith
{

namespace
{

using namespace Input::Feed;

struct Target : SpacePhysicalItem, IClickable
{
    Vector2 position() const override { return SpacePhysicalItem::position(); }
    void OnClick(ControlMode) override { ++clicks; }
    bool IsAvaliableForClick(ControlMode) const override { return true; }

    int clicks = 0;
};

// The view may not go right of x = 1, nor be larger than 8, and at rest it is no larger than 6.
struct Fence : CameraOperatorLimiter
{
    // The result tells whether the position was past the limit; cropped is filled in either case.
    // It keeps y, so a stop on x leaves the other axis free. At exactly 1 nothing is cropped.
    bool CropPosition(Vector2 position, Vector2& cropped, Vector2) override
    {
        cropped = {1, position.y};
        return position.x > 1;
    }
    Vector2 GetOffset(Vector2, Vector2) override { return {}; }
    float CropZoom(float size) override { return std::min(size, 8.f); }
    float GetZoomTarget(float size) override { return std::min(size, 6.f); }
    void SetupCamera(SpaceCamera&) override {}
};

// The view is 10 units high, at 100 pixels to the unit.
class TouchTest : public RuntimeTest
{
protected:
    // The centre of the screen set below, which shows the world's origin while the camera is at
    // zero.
    static constexpr Vector2 middle{250, 500};

    TouchTest()
    {
        Screen::SetResolution(500, 1000);
        GameTime::Initialize();
        hands->controls->onTouchEnd.Add([this](const TouchStory& story) { ended.push_back(story); });
        RunSeconds(0.3f);
    }

    // Off a phone only the mouse is followed.
    static void OnPhone() { Application::SetPlatform(Platform::Android); }

    // These initializers run in this order and before the constructor's body. The space must come
    // first, since the other two are spawned in it, and the body can already subscribe to hands.
    Ref<EmptySpace> space = OpenSpace();
    std::shared_ptr<CameraOperator> hands = space->Spawn<CameraOperator>();
    std::shared_ptr<SpaceCamera> camera = space->Spawn<SpaceCamera>("Eye");
    std::vector<TouchStory> ended;
};

// The same gestures with a finger on a phone and with the mouse.
class PointerTest : public TouchTest, public testing::WithParamInterface<bool>
{
protected:
    PointerTest()
    {
        // The parameter is true for the mouse. The platform changes only after the base fixture
        // has run its first frames.
        if (!GetParam())
            OnPhone();
    }

    void Press(Vector2 at)
    {
        // With a finger the mouse is parked in a corner, so a result at the finger's place cannot
        // come from the mouse.
        MouseMove(GetParam() ? at : Vector2::zero);
        GetParam() ? MouseDown(MouseButton::Left) : TouchDown(3, at);
        RunFrames();
    }

    void Move(Vector2 to)
    {
        last = to;
        GetParam() ? MouseMove(to) : TouchMove(3, to);
        RunFrames();
    }

    void Release()
    {
        GetParam() ? MouseUp(MouseButton::Left) : TouchUp(3, last);
        RunFrames();
    }

    // Release lifts the finger here, and only Move changes it. A press away from the middle
    // therefore needs a Move before its Release.
    Vector2 last = middle;
};

}

INSTANTIATE_TEST_SUITE_P(, PointerTest, testing::Bool(), [](auto& test) { return test.param ? "Mouse" : "Finger"; });

TEST_P(PointerTest, OnlyAShortStillPressTapsTheNearestItem)
{
    hands->allowToMove = false;
    const auto far = space->Spawn<Target>();
    const auto near = space->Spawn<Target>();
    // At 100 pixels to the unit the items lie 40 and 30 pixels from the press. Both are close, and
    // only the nearer one may be clicked.
    far->SetPosition({0.4f, 0});
    near->SetPosition({0, 0.3f});

    Press(middle);
    Release();
    EXPECT_EQ(ended.at(0).beginScreenPosition, middle);

    // Held too long for a tap. The press after it is short but slides 60 pixels, so it is no tap
    // either, although it ends on the item. One click of three remains.
    Press(middle);
    RunSeconds(0.2f);
    Release();
    Press(middle - Vector2{60, 0});
    Move(middle);
    Release();
    EXPECT_EQ(near->clicks, 1);
    EXPECT_EQ(far->clicks, 0);
    EXPECT_EQ(camera->position(), Vector2::zero);
}

TEST_P(PointerTest, ADragPansTheView)
{
    Press(middle);
    Move(middle + Vector2{100, 0});
    Move(middle + Vector2{100, 200});
    // A frame without movement before the release, so that no fling carries the view on during the
    // half second that follows.
    RunFrames();
    Release();
    RunSeconds(0.5f);
    // The view moves against the finger: 100 pixels right and 200 up shift it by -1 and -2 units.
    EXPECT_EQ(camera->position(), (Vector2{-1, -2}));
}

TEST_P(PointerTest, APressThatEndsDuringAPauseIsCancelledAndOneThatLastsGoesOn)
{
    for (const bool releasedInPause : {true, false})
    {
        Press(middle);
        Time::SetTimeScale(0);
        if (releasedInPause)
            Release();
        // Frames go on during the pause although the time scale is 0, and the press must outlast
        // them.
        RunFrames(3);
        Time::SetTimeScale(1);
        RunSeconds(0.3f);
        if (!releasedInPause)
            Release();
        EXPECT_EQ(hands->controls->TouchCount(), 0);
    }
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_TRUE(ended[0].IsCanceled);
    EXPECT_FALSE(ended[1].IsCanceled);
}

TEST_P(PointerTest, APressThatBeginsOverTheUIIsIgnored)
{
    LoadScene(R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - {name: Cover, rect: {size: [50, 50]}, components: {Image: {raycastTarget: true}}}
)");
    Press(middle);
    // Leaves the cover, which is only 50 pixels wide. What counts is where the press began.
    Move({10, 10});
    Release();
    EXPECT_THAT(ended, testing::IsEmpty());
}

TEST_F(TouchTest, APinchZoomsAndTwistsAndSurvivesFingersThatMeet)
{
    OnPhone();
    TouchDown(0, middle - Vector2{50, 0});
    TouchDown(1, middle + Vector2{50, 0});
    RunFrames();
    // The distance grows from 100 to 200 pixels, which halves the view size from 5 to 2.5. The
    // line between the fingers turns by 90 degrees, and the camera turns the other way, to 270.
    TouchMove(0, middle - Vector2{0, 100});
    TouchMove(1, middle + Vector2{0, 100});
    RunFrames();
    EXPECT_FLOAT_EQ(camera->viewSize(), 2.5f);
    EXPECT_FLOAT_EQ(camera->direction(), 270);

    // Both fingers end on one point, where their distance is zero and gives no usable ratio. The
    // size has to stay as it was, while the direction eases back to 0.
    TouchUp(0, middle);
    TouchUp(1, middle);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(camera->viewSize(), 2.5f);
    EXPECT_EQ(camera->position(), Vector2::zero);
    EXPECT_EQ(camera->direction(), 0);
}

TEST_F(TouchTest, AViewLeftTurnedStraightensOnceRotationIsAllowedAgain)
{
    hands->allowToRotate = false;
    // Turned by code, not by a gesture. While rotation is not allowed, a press and release leave
    // it alone; once it is allowed, it straightens without a new touch.
    camera->SetDirection(90);
    MouseMove(middle);
    MouseDown(MouseButton::Left);
    RunFrames();
    MouseUp(MouseButton::Left);
    RunSeconds(0.5f);
    EXPECT_EQ(camera->direction(), 90);

    hands->allowToRotate = true;
    RunSeconds(0.5f);
    EXPECT_EQ(camera->direction(), 0);
}

TEST_F(TouchTest, ALimiterStopsAFlingOnOneAxisAndEasesTheZoomBack)
{
    OnPhone();
    hands->SetLimiter(std::make_shared<Fence>());
    TouchDown(0, middle);
    RunFrames();
    // The finger moves 10 pixels, which is 0.1 units, in the frame of its release. All movement
    // beyond that is the fling: x stops at 1 while y goes on past 1.2.
    TouchUp(0, middle - Vector2{10, 10});
    RunSeconds(2);
    EXPECT_FLOAT_EQ(camera->position().x, 1);
    EXPECT_GT(camera->position().y, 1.2f);

    hands->Zoom(20);
    // A size of 20 is cut to the hard limit at once, and only then eases to the limit for rest.
    EXPECT_EQ(camera->viewSize(), 8);
    RunSeconds(2);
    EXPECT_NEAR(camera->viewSize(), 6, 0.01f);
}

TEST_F(TouchTest, TheViewGlidesToAPlaceUnlessAFingerTakesOver)
{
    OnPhone();
    hands->ShowPosition({4, 0}, 3, 1);
    RunSeconds(0.5f);
    // Half of the one second has passed, so the view is about halfway to 4.
    EXPECT_NEAR(camera->position().x, 2, 0.15f);
    RunSeconds(0.6f);
    EXPECT_EQ(camera->position(), (Vector2{4, 0}));
    EXPECT_EQ(camera->viewSize(), 3);

    hands->ShowPosition({}, CameraOperator::keepSize, 1);
    // The finger lands before the glide back has run a frame. Without it the view would be at 0
    // after this second.
    TouchDown(0, middle);
    RunSeconds(1);
    EXPECT_GT(camera->position().x, 3.5f);
}

TEST_F(TouchTest, TheWheelZoomsAndAReleaseOutsideThePictureCancels)
{
    Wheel(1);
    MouseMove(middle);
    MouseDown(MouseButton::Left);
    RunFrames();
    MouseMove({-5, 500});
    MouseUp(MouseButton::Left);
    RunFrames();
    EXPECT_EQ(camera->viewSize(), 6);
    EXPECT_TRUE(ended.at(0).IsCanceled);
}

TEST_F(TouchTest, AQuickClickReleasedJustPastTheEdgeStillTaps)
{
    hands->allowToMove = false;
    const auto target = space->Spawn<Target>();
    // The picture is 5 units wide, so this is its left edge. The press at pixel 10 is at -2.4,
    // only 0.1 units away.
    target->SetPosition({-2.5f, 0});
    MouseMove({10, 500});
    MouseDown(MouseButton::Left);
    RunFrames();
    MouseMove({-5, 500});
    MouseUp(MouseButton::Left);
    RunFrames();
    ASSERT_TRUE(ended.at(0).IsCanceled);
    EXPECT_EQ(target->clicks, 1);
}

TEST_F(TouchTest, OffAPhoneFingersAreNotFollowedAndTheRawStateIsTheMouses)
{
    for (const bool phone : {false, true})
    {
        Application::SetPlatform(phone ? Platform::Android : Platform::Desktop);
        // Made after the platform is set, in each round anew, and never spawned, so it shows the
        // input without the operator.
        const auto raw = std::make_shared<TouchControl>(camera->camera);
        MouseMove({10, 20});
        TouchDown(1, {100, 200});
        TouchDown(2, {300, 400});
        RunFrames();
        EXPECT_EQ(hands->controls->TouchCount(), phone ? 2 : 0);
        EXPECT_EQ(raw->isBegan(), phone);
        EXPECT_EQ(raw->isPress(), phone);
        EXPECT_EQ(raw->isMulitouch(), phone);
        EXPECT_EQ(raw->getPoint(), (phone ? Vector2{100, 200} : Vector2{10, 20}));
        // Lifted in both rounds, so that the phone's round starts without fingers left from the
        // desktop's.
        TouchUp(1, {100, 200});
        TouchUp(2, {300, 400});
        RunFrames();
    }
}

}
