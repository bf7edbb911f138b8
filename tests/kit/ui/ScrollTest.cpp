/*
 * Checks a scrolling list that shows many records with few row objects, and an outline that copies
 * a graphic's mesh. The list tests hand over plain numbers as records, and each row prints its
 * number, so the visible texts tell which records have a row. Scrolling is driven by touches or by
 * moving the position directly.
 */
#include "kit/ui/UITest.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ui/behaviours/UIOutline2.h"
#include "kit/ui/scroll/VirtualizedScroll.h"

namespace Zerith
{
namespace
{

using testing::UnorderedElementsAre;

struct NumberRow : VirtualizedScrollItemOf<int>
{
    void ShowInfo(const int& number) override { object().Get<Text>()->SetText(std::to_string(number)); }
    // Rows offer no source of their own, so the list shows just what Provide hands over.
    std::optional<ScrollRecords> SourceProvider() override { return std::nullopt; }
};

struct ScrollTest : UITest
{
    ScrollTest()
    {
        // The row type must be registered before the scene that names it is loaded.
        RegisterComponents({ComponentType::Of<NumberRow>("NumberRow")});
        scroll = LoadScene(R"(
            - name: Canvas
              rect: {}
              components: {Canvas: }
              children:
                - name: List
                  rect: {size: [300, 200]}
                  components: {VirtualizedScroll: }
                  children: [{name: Row, base: Label, components: {NumberRow: }}])")
                     ->GetInChildren<VirtualizedScroll>();
    }

    void Provide(int first, int count)
    {
        ScrollRecords records;
        for (int i = 0; i < count; ++i)
            records.emplace_back(first + i);
        scroll->ProvideSource(std::move(records));
    }

    Ref<VirtualizedScroll> scroll;
};

TEST_F(ScrollTest, TenThousandRecordsNeedAScreenfulOfRows)
{
    // There are no records yet, and a refresh must cope with that.
    scroll->Refresh();
    Provide(0, 10'000);
    EXPECT_THAT(Driver::VisibleTexts(), UnorderedElementsAre("0", "1", "2", "3", "4"));

    Driver::Drag({270, 400}, {270, 560});
    EXPECT_GT(scroll->position(), 100);
    // A far too large step stops at the end: 10,000 rows of 60, less the gap of 10 after the last
    // and the view's height of 200, is 599,790. Divided by 60 that is 9996.5, so rows 9996 to 9999
    // are in view.
    scroll->UpdateChilds(1e9f);
    EXPECT_EQ(scroll->position(), 10'000 * 60 - 10 - 200);
    EXPECT_THAT(Driver::VisibleTexts(), UnorderedElementsAre("9996", "9997", "9998", "9999"));
    // The same five row objects served the whole way.
    EXPECT_EQ(scroll->object().children().size(), 5);

    // The new list is far shorter than the current position, so the view has to come back to where
    // its records are.
    Provide(70, 2);
    EXPECT_THAT(Driver::VisibleTexts(), UnorderedElementsAre("70", "71"));
}

TEST_F(ScrollTest, AFlickGlidesOnAndComesToRest)
{
    Provide(0, 10'000);
    Driver::TouchDown({270, 400});
    Driver::TouchMove({270, 440});
    Driver::TouchUp({270, 450});
    const float released = scroll->position();
    RunSeconds(15);
    const float rested = scroll->position();
    RunSeconds(1);
    // The last move is 10 units in one frame, or 600 a second at 60 frames. A speed that decays at
    // the rate of the friction covers speed divided by friction before it rests.
    EXPECT_NEAR(rested - released, 10 * 60 / scroll->friction, 30);
    EXPECT_EQ(scroll->position(), rested);
}

TEST_F(UITest, AnOutlineRingsItsGraphicWithCopies)
{
    const auto object = LoadScene(R"(
        - name: Box
          rect: {size: 10}
          components: {Image: , UIOutline2: {sides: 4, outlineSize: 2, effectDistance: 0}})");
    VertexStream mesh;
    object->Get<Image>()->BuildMesh(mesh, {});

    // Four copies come first and the graphic itself last, so it is drawn over them; the mesh
    // therefore splits into five equal parts.
    const std::size_t count = mesh.size() / 5;
    // With four sides the copies sit a quarter turn apart, each 2 units from the graphic.
    const Vector2 offsets[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
    for (std::size_t side = 0; side < 4; ++side)
        EXPECT_EQ(mesh[side * count].position - mesh[4 * count].position, offsets[side]);
}

}
}
