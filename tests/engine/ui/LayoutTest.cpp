/*
 * Loads small canvases from inline scene text and checks where their rectangles lie in world
 * space, how layout components share out room, and which parts of the screen an image lights.
 * Anchors and cameras are expected to take effect as soon as a position is read. Layout components
 * do their work during frames, so those tests run frames between a change and its check.
 */
#include "engine/ui/layout/Layout.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/engine/EngineTest.h"

namespace Vantra
{
namespace
{

class Layouts : public EngineTest
{
protected:
    // Without a camera, world units are the pixels of the 540 x 960 screen.
    static Ref<SceneObject> LoadCanvas(const std::string& children)
    {
        return LoadScene("- {name: Canvas, rect: {}, components: {Canvas: {}}, children: [" + children + "]}");
    }

    // Compares two opposite corners, bottom left and top right, and allows 0.01 for both distances
    // together. On failure it prints the rectangle actually found.
    static testing::AssertionResult Covers(const Ref<SceneObject>& object, const Rect& expected)
    {
        const auto corners = RectTransform::Of(*object)->WorldCorners();
        if (Distance(corners[0], expected.min()) + Distance(corners[2], expected.max()) < 0.01f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << FieldCodec<Rect>::Print(Rect::FromCorners(corners[0], corners[2]));
    }
};

TEST_F(Layouts, AuthoredRectanglesLieWhereTheySayAndSurviveCloningAndWrites)
{
    // The screen is 540 x 960, so a centred 100 x 60 starts at (220, 450). Without a pivot of its
    // own a rectangle hangs by its anchor: top-right gives 540 - 10 - 100 = 430 and 960 - 20 - 60
    // = 880. Four margins run left, top, right, bottom, and two are horizontal and vertical.
    const std::pair<std::string, Rect> cases[] = {
        {"size: [100, 60]", {220, 450, 100, 60}},
        {"anchor: top-right, size: [100, 60], position: [-10, -20]", {430, 880, 100, 60}},
        {"pivot: 0.5, anchor: bottom, size: 40", {250, -20, 40, 40}},
        {"margins: [10, 20, 30, 40], anchor: stretch", {10, 40, 500, 900}},
        {"anchor: stretch-top, size: [0, 80], margins: [10, 5]", {10, 875, 520, 80}},
        {"anchor: [0.5, 0, 1, 0.25]", {270, 0, 270, 240}},
    };
    for (const auto& [fields, expected] : cases)
    {
        const auto canvas = LoadCanvas("{name: A, rect: {" + fields + "}}");
        const auto copy = canvas->Find("A")->Clone(canvas);
        EXPECT_TRUE(Covers(copy, expected)) << fields;
        RectTransform& rect = *RectTransform::Of(*copy);
        // Moving only the lower left offset must leave the opposite corner where it was, so the
        // rectangle gets 5 narrower.
        rect.SetOffsetMin(rect.offsetMin() + Vector2{5, 0});
        EXPECT_TRUE(Covers(copy, Rect::FromCorners(expected.min() + Vector2{5, 0}, expected.max()))) << fields;
    }
    EXPECT_THROW(LoadCanvas("{name: A, rect: {anchor: north}}"), ContentError);
}

TEST_F(Layouts, AnInactiveElementFollowsTheCameraAndTheScreenAtOnce)
{
    const auto camera = LoadScene("- {name: Camera, components: {Camera: {orthographicSize: 8}}}")->Get<Camera>();
    const auto canvas = LoadCanvas("{name: Corner, active: false, rect: {anchor: top-right}}");
    canvas->Get<Canvas>()->worldCamera = camera;
    canvas->SetActive(false);
    Transform& corner = canvas->Find("Corner")->transform();

    // No frame is run from here on, and both canvas and corner are inactive, so the positions must
    // be right when read. The view is 16 high and 540 / 960 of that wide, which puts the right
    // edge at 1 + 4.5.
    camera->transform().SetPosition({1, 100});
    EXPECT_LT(Distance(corner.position(), {5.5f, 108}), 1e-3f);
    Screen::SetResolution(1280, 720);
    // The view is now 12 wide and 16 high, a shape of 3:4 and not the 16:9 of the screen, so the
    // right edge is at 1 + 6.
    EXPECT_LT(Distance(corner.position(), {7, 108}), 1e-3f);
    corner.SetPosition({1, 100});
    EXPECT_LT(Distance(RectTransform::Of(corner).anchoredPosition(), {-360, -480}), 0.01f);
}

TEST_F(Layouts, AColumnSharesItsRoomAndFollowsEveryChange)
{
    // Padding leaves 80 x 180 inside the column. A takes 30 at the top, C takes 20 at the bottom,
    // and B gets the rest: 180 - 30 - 20 - 2 * 5 = 120, starting at 10 + 20 + 5 = 35. Free is left
    // out and stays centred.
    const auto column = LoadCanvas(R"(
      {name: Column, rect: {anchor: bottom-left, size: [100, 200]},
       components: {VerticalLayout: {padding: 10, spacing: 5}},
       children: [{name: A, rect: {size: 30}},
                  {name: B, rect: {}, components: {LayoutElement: {flexibleHeight: 1}}},
                  {name: C, rect: {}, components: {LayoutElement: {preferredHeight: 20}}},
                  {name: Free, rect: {size: 2}, components: {LayoutElement: {ignoreLayout: true}}}]})")
                            ->Find("Column");
    RunFrames();
    EXPECT_TRUE(Covers(column->Find("A"), {10, 160, 80, 30}));
    EXPECT_TRUE(Covers(column->Find("B"), {10, 35, 80, 120}));
    EXPECT_TRUE(Covers(column->Find("Free"), {49, 99, 2, 2}));
    EXPECT_FALSE(column->Get<LayoutController>()->IsDirty());

    // The changes add up, so their order matters. With C at 50, B has 180 - 30 - 50 - 10 = 90;
    // without A it has 125; once C is first, B drops to the bottom. Resetting B by hand is undone
    // by the layout. At 50 x 100 the inside is 30 x 80, which leaves B 25, and all 80 once C is
    // gone.
    const std::pair<std::function<void()>, Rect> changes[] = {
        {[&] { column->Find("C")->Get<LayoutElement>()->preferredHeight = 50; }, {10, 65, 80, 90}},
        {[&] { column->Find("A")->SetActive(false); }, {10, 65, 80, 125}},
        {[&] { column->Find("C")->SetSiblingIndex(0); }, {10, 10, 80, 125}},
        {[&] { column->Find("B")->transform().ResetLocal(); }, {10, 10, 80, 125}},
        {[&] { RectTransform::Of(*column)->SetSize({50, 100}); }, {10, 10, 30, 25}},
        {[&] { column->Find("C")->Destroy(); }, {10, 10, 30, 80}},
    };
    for (const auto& [change, expected] : changes)
    {
        change();
        RunFrames();
        EXPECT_TRUE(Covers(column->Find("B"), expected));
    }
}

TEST_F(Layouts, ADialogGrowsWithATextDeepInside)
{
    const auto dialog = LoadCanvas(R"(
      {name: Dialog, rect: {size: [200, 0]}, components: {VerticalLayout: {padding: 10}, ContentFitter: {}},
       children: [{name: Row, rect: {}, components: {HorizontalLayout: {}},
                   children: [{name: Icon, rect: {size: 40}}, {name: Text, rect: {}, components: {Text: {text: a}}}]}]})")
                            ->Find("Dialog");
    RunFrames();
    // The icon's 40 plus twice the padding of 10.
    EXPECT_FLOAT_EQ(RectTransform::Of(*dialog)->size().y, 60);

    const auto text = dialog->GetInChildren<Text>();
    text->SetText("A text that needs a good many lines in so narrow a dialog");
    RunFrames();
    // 200 less 20 of padding and 40 of icon. The height asked for at this width exceeds the
    // icon's, so it is the text that sets the dialog's height.
    EXPECT_NEAR(text->rectTransform().size().x, 140, 0.01f);
    EXPECT_GT(text->PreferredHeight(140), 75);
    EXPECT_NEAR(RectTransform::Of(*dialog)->size().y, text->PreferredHeight(140) + 20, 0.01f);
}

TEST_F(Layouts, FillsMasksAndGroupsShapeWhatIsDrawn)
{
    // A tenth of the usual size, so the mask covers 40 pixels and the image 52. Pixel (3, 48) is
    // inside the image but outside the mask, and only the mask can keep it dark.
    Screen::SetResolution(54, 96);
    const auto image = LoadCanvas(R"(
      {name: Mask, rect: {size: 400}, components: {RectMask: {}, CanvasGroup: {alpha: 0.5}},
       children: [{name: Image, rect: {size: 520}, components: {Image: {}}}]})")
                           ->GetInChildren<Image>();
    // Clockwise from the top right.
    const auto quadrants = [] {
        const Bitmap picture = Rendering::Screenshot();
        EXPECT_EQ(picture.At(3, 48).r, 0) << "Outside the mask";
        // Half the alpha over black turns white into about 128, so a fill that ignored the group
        // would not count as lit.
        std::string lit;
        for (const auto& [x, y] : {std::pair{37, 38}, {37, 58}, {17, 58}, {17, 38}})
            lit += std::abs(picture.At(x, y).r - 128) < 3 ? '#' : '.';
        return lit;
    };

    using enum Image::Fill;
    for (const auto& [fill, amount, expected] : {std::tuple{Radial, 1.f, "####"},
                                                 {Radial, 0.25f, "#..."},
                                                 {Radial, 0.75f, "###."},
                                                 {Radial, 0.f, "...."},
                                                 {Horizontal, 0.5f, "..##"},
                                                 {Vertical, 0.5f, ".##."}})
    {
        image->fill = fill;
        image->fillAmount = amount;
        EXPECT_EQ(quadrants(), expected);
    }
}

}
}
