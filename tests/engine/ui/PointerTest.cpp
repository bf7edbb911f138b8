/*
 * Feeds mouse, touch, wheel and key events and checks which control reacts, and how often. Load
 * builds the canvas and hooks the click counter to the buttons it finds at that moment. Click and
 * Swipe then feed a gesture and run frames, because input is acted on during frames and not when
 * it is fed. Positions are screen pixels, and elements given just a size are centred on middle.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/engine/EngineTest.h"

namespace Vantra
{
namespace
{

using namespace Input::Feed;

constexpr Vector2 middle{270, 480};

class Pointing : public EngineTest
{
protected:
    // Loads the children of a canvas, and counts the clicks of its buttons.
    void Load(const std::string& children)
    {
        canvas = LoadScene("- {name: Canvas, rect: {}, components: {Canvas: {}, CanvasGroup: {}}, children: [" +
                           children + "]}");
        for (const auto& button : canvas->GetAllInChildren<Button>())
            button->onClick.Add([this] { ++clicks; });
        RunFrames();
    }

    // Press and release are both fed before a frame runs, so a click must register even when it
    // begins and ends at once.
    static void Click(Vector2 position)
    {
        MouseMove(position);
        MouseDown(MouseButton::Left);
        MouseUp(MouseButton::Left);
        RunFrames();
    }

    // Moves in six steps, the first at the starting point, with frames after each. Controls thus
    // see a gradual drag and not a jump.
    static void Swipe(Vector2 from, Vector2 to)
    {
        TouchDown(0, from);
        for (int step = 0; step <= 5; ++step)
        {
            TouchMove(0, Lerp(from, to, step / 5.f));
            RunFrames();
        }
        TouchUp(0, to);
        RunFrames();
    }

    Ref<SceneObject> canvas;
    int clicks = 0;
};

TEST_F(Pointing, AClickNeedsAPressAndAReleaseOnALiveButton)
{
    Load("{name: Button, rect: {size: 100}, components: {Button: {}}}");
    // The button reaches 50 from the middle, so this is just inside its corner. The swipe of 30
    // also stays on it, and both count.
    Click(middle + Vector2{49, 49});
    Swipe(middle, middle + Vector2{30, 0});
    EXPECT_EQ(std::exchange(clicks, 0), 2);

    Swipe(middle, {});
    Swipe({}, middle);
    EXPECT_EQ(clicks, 0) << "Only one end on the button";

    TouchDown(0, middle);
    MouseDown(MouseButton::Left);
    RunFrames();
    CancelAll();
    Application::SetFocused(false);
    RunFrames();
    Application::SetFocused(true);
    EXPECT_EQ(clicks, 0) << "Cancelled";

    // A group that isn't interactable ignores the click but still catches the pointer. Only
    // switching off blocksRaycasts lets the pointer through.
    canvas->Get<CanvasGroup>()->interactable = false;
    Click(middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Pointers::IsOverUI());
    canvas->Get<CanvasGroup>()->blocksRaycasts = false;
    RunFrames();
    EXPECT_FALSE(Pointers::IsOverUI());
}

TEST_F(Pointing, ATapIsOverTheUIInItsOwnFrameEvenIfItClosesThePage)
{
    Load(R"({name: Backdrop, rect: {anchor: stretch}, components: {Image: {}, Text: {text: a}}},
            {name: Close, rect: {size: 100},
             components: {Button: {onClick: [{target: .., action: SetActive, argument: false}]}}})");
    // All three taps are complete before a frame runs. One click closes the page, so the other tap
    // on the button does nothing, yet both must still be reported as over the UI. The third
    // touches only the backdrop, which catches no pointer.
    for (const auto& [id, position] : {std::pair{3, middle}, {4, middle}, {5, Vector2{10, 10}}})
    {
        TouchDown(id, position);
        TouchUp(id, position);
    }
    RunFrames();
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Pointers::IsOverUI(3) && Pointers::IsOverUI(4));
    EXPECT_FALSE(Pointers::IsOverUI(5));
}

TEST_F(Pointing, TheFrontmostCatcherWins)
{
    // Lifted comes first but wins through its sortingOrder. Cover reaches 100 from the middle, but
    // the mask cuts it at 50, so 40 finds Cover and 70 finds Back. Flat is last and largest, but a
    // scale of 0 leaves nothing to hit.
    Load(R"({name: Lifted, rect: {size: 20}, components: {Canvas: {sortingOrder: 1}, Button: {}}},
            {name: Back, rect: {size: 300}, components: {Button: {}}},
            {name: Mask, rect: {size: 100}, components: {RectMask: {}},
             children: [{name: Cover, rect: {size: 200}, components: {Image: {raycastTarget: true}}}]},
            {name: Flat, rect: {size: 500, scale: 0}, components: {Button: {}}})");
    for (const auto& [x, name] : {std::pair{0.f, "Lifted"}, {40.f, "Cover"}, {70.f, "Back"}})
        EXPECT_EQ(Canvas::Raycast(middle + Vector2{x, 0})->name, name);
    // Several pointers in one walk find what each would find alone, nothing included.
    std::vector<Vector2> pixels;
    for (const float x : {70.f, 0.f, 400.f, 40.f, 0.f})
        pixels.push_back(middle + Vector2{x, 0});
    const auto hits = Canvas::Raycast(pixels);
    ASSERT_EQ(hits.size(), pixels.size());
    EXPECT_FALSE(hits[2]);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        EXPECT_EQ(hits[i], Canvas::Raycast(pixels[i])) << i;

    // A view 9.6 high on 960 pixels makes 100 pixels per unit. The sign is 100 * 0.01 = 1 unit
    // wide and lies 2 units to the right, so it spans 150 to 250 pixels from the middle.
    LoadScene(R"(
- {name: Camera, position: [0, 50], components: {Camera: {orthographicSize: 4.8}}}
- {name: Sign, rect: {position: [2, 50], size: 100, scale: 0.01}, components: {Canvas: {mode: World}, Button: {}}}
)");
    EXPECT_EQ(Canvas::Raycast(middle + Vector2{240, 40})->name, "Sign");
}

TEST_F(Pointing, DraggingAListScrollsItInsteadOfClicking)
{
    Load(R"({name: View, rect: {size: 200}, components: {ScrollView: {content: List}},
             children: [{name: List, rect: {anchor: stretch-top, size: [0, 1000]}, components: {Button: {}}}]})");
    const auto view = canvas->GetInChildren<ScrollView>();
    // A movement of 4 pixels is still a click and doesn't scroll. The 80 below is a drag, and adds
    // no click.
    Swipe(middle, middle + Vector2{0, 4});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->offset(), 0);

    Swipe(middle, middle + Vector2{0, 80});
    EXPECT_EQ(clicks, 1);
    const float atRelease = view->offset();
    EXPECT_NEAR(atRelease, 90, 10);
    RunSeconds(3);
    EXPECT_GT(view->offset(), atRelease + 50) << "It glides on";

    MouseMove(middle);
    // Far more than the list can scroll, so the offset stops at 1000 - 200 = 800, with the bottom
    // of the list on the bottom of the view.
    Wheel(-100);
    RunSeconds(1);
    EXPECT_EQ(view->offset(), 800);
    EXPECT_NEAR(view->content->WorldCorners()[0].y, middle.y - 100, 0.01f);

    view->followEnd = true;
    view->content->SetSizeDelta({0, 1200});
    RunFrames();
    EXPECT_EQ(view->offset(), 1000);
}

TEST_F(Pointing, TogglesAndSlidersReportEachChangeOnce)
{
    Load(R"({name: Toggle, rect: {anchor: bottom-left, size: 50}, components: {Toggle: {checkmark: Tick}},
             children: [{name: Tick, rect: {}}]},
            {name: Slider, rect: {size: [200, 40]},
             components: {Slider: {maxValue: 4, wholeNumbers: true, handle: Knob}},
             children: [{name: Knob, rect: {size: 20}}]})");
    // Both controls report into one list, where 100 and -100 mark the toggle. Setting it on again
    // adds nothing. The slider starts at 2 under the finger, passes 2.8 and 3.6, which round to 3
    // and 4, and stays at 4 beyond its end. The new range then cuts 4 down to 1, which is reported
    // as well.
    std::vector<float> reports;
    canvas->GetInChildren<Toggle>()->onValueChanged.Add([&](bool on) { reports.push_back(on ? 100 : -100); });
    canvas->GetInChildren<Slider>()->onValueChanged.Add([&](float value) { reports.push_back(value); });

    Click({10, 10});
    canvas->GetInChildren<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(canvas->Find("Toggle/Tick")->activeSelf());
    Swipe(middle, middle + Vector2{200, 100});
    EXPECT_EQ(canvas->Find("Slider/Knob")->transform().position(), (middle + Vector2{100, 0}));
    canvas->GetInChildren<Slider>()->SetRange(0, 1, false);
    EXPECT_EQ(reports, (std::vector<float>{100, 2, 3, 4, 1}));
}

TEST_F(Pointing, AnInputFieldEditsWholeCharactersWhileItHasTheFocus)
{
    Load(R"({name: Field, rect: {size: [120, 40]}, components: {InputField: {label: Label}},
             children: [{name: Label, rect: {anchor: stretch}, components: {Text: {alignment: Left}}}]})");
    const auto field = canvas->GetInChildren<InputField>();
    const auto type = [](const std::string& text, std::initializer_list<Key> keys = {}) {
        Input::Feed::Text(text);
        RunFrames();
        for (const Key key : keys)
        {
            KeyDown(key);
            KeyUp(key);
            RunFrames();
        }
    };

    type("unheard");
    Click(middle);
    // The line break is not kept. Left and Backspace remove ж whole, Home and Delete remove the a,
    // and the last Backspace has nothing before it. That leaves 語 with the caret in front, where
    // the tag is then typed as plain characters.
    type("aж語\n", {Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Backspace});
    type("<b>", {Key::End, Key::Delete});
    EXPECT_EQ(field->text(), "<b>語");

    // The caret is at the end, and the label must show the tail of the text within the field's
    // 120.
    type("and far more than fits");
    EXPECT_TRUE(field->label->text().ends_with("fits"));
    EXPECT_LE(field->label->PreferredWidth(), 120);

    Click({});
    type("unheard");
    EXPECT_TRUE(field->text().ends_with("fits"));
}

}
}
