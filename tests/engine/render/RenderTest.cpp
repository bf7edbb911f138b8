/*
 * Tests drawing from the scene down to single pixels. Most tests place coloured squares before one
 * camera and then either read a pixel from a screenshot or count the vertices and batches of a
 * freshly built draw list. Others watch state that outlives a single picture, such as the shared
 * atlas and the running count of rasterised sprites. Those take a reading first and compare
 * against it, so the order of their steps matters.
 */
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneBuilder.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Vantra
{
namespace
{

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 green{0, 255, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};
constexpr Color32 black{0, 0, 0, 255};

// A world unit is 10 pixels, and the origin is in the middle of a picture of 60 x 100.
class Render : public EngineTest
{
protected:
    Render()
    {
        Screen::SetResolution(60, 100);
        camera = LoadScene("- {name: Camera, components: {Camera: {orthographicSize: 5}}}")->Get<Camera>();
    }

    // A square of two units.
    static Ref<SpriteRenderer> AddSquare(Vector2 position, Color color, int order = 0)
    {
        const auto renderer = SceneObject::Create("Square")->Add<SpriteRenderer>();
        renderer->SetSprite(Sprite::Find("solid"));
        renderer->SetColor(color);
        renderer->sortingOrder = order;
        renderer->transform().SetPosition(position);
        // The scale comes from the sprite's own width, so the square is two units wide whichever
        // size the picture has.
        renderer->transform().SetLocalScale(2 / renderer->sprite()->bounds().width);
        return renderer;
    }

    // Screen points count up from the bottom of the picture, while bitmap rows count down from the
    // top, hence the flip in y. The corner of the picture area is added because a screenshot
    // includes the bars beside it. At 60 x 100, world (0, 3) is screen point (30, 80) and so row
    // 20.
    Color32 PixelAt(Vector2 world) const
    {
        const Vector2 pixel = camera->WorldToScreenPoint(world) + Screen::areaInWindow().min();
        return Rendering::Screenshot().At(FloorToInt(pixel.x), FloorToInt(Screen::size().y - pixel.y));
    }

    static DrawList Build()
    {
        DrawList list;
        Rendering::BuildScreen(list);
        return list;
    }

    Ref<Camera> camera;
};

TEST_F(Render, CameraMapsPixelsRightAfterAMove)
{
    camera->transform().SetPosition({10, 20});
    // The top right pixel lies 3 units right and 5 up from the camera: (10 + 3, 20 + 5). After the
    // quarter turn, the middle of the top edge lies 5 units to the left instead, at (5, 20).
    EXPECT_LT(Distance(camera->ScreenToWorldPoint({60, 100}), {13, 25}), 1e-4f);
    camera->transform().SetRotation(90);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint({30, 100}), {5, 20}), 1e-4f);
    EXPECT_LT(Distance(camera->WorldToScreenPoint({5, 20}), {30, 100}), 1e-3f);
}

TEST_F(Render, AWideWindowShowsAPortraitPictureAndAnEmptyOneNoNaN)
{
    Screen::SetResolution(1280, 720);
    // The picture is 540 wide and centred: (1280 - 540) / 2 = 370. Ten units fill 720 pixels, so
    // it ends 270 / 72 = 3.75 units from the middle. The square reaches from 2.5 to 4.5, which
    // puts 3.6 inside the picture and 4 in the bar.
    EXPECT_EQ(Screen::areaInWindow(), (Rect{370, 0, 540, 720}));
    AddSquare({3.5f, 0}, Color::red);
    EXPECT_EQ(PixelAt({3.6f, 0}), red);
    EXPECT_NE(PixelAt({4, 0}), red) << "The picture spills into the bar";

    // A window without any area counts as one pixel, which keeps the camera's mapping finite.
    Screen::SetResolution(0, 0);
    EXPECT_EQ(Screen::size(), Vector2::one);
    EXPECT_TRUE(std::isfinite(camera->ScreenToWorldPoint({}).magnitude()));
    EXPECT_EQ(Rendering::Screenshot().pixels.size(), 1u);
}

TEST_F(Render, SortsByLayerThenOrderThenAge)
{
    const auto first = AddSquare({}, Color::red);
    const auto second = AddSquare({}, Color::green);
    // Switching an object off and on must not make it newer: the green square, created later,
    // stays on top.
    first->object().SetActive(false);
    first->object().SetActive(true);
    EXPECT_EQ(PixelAt({}), green);
    first->sortingOrder = 1;
    EXPECT_EQ(PixelAt({}), red);
    second->sortingLayer = 1;
    EXPECT_EQ(PixelAt({}), green);
    second->object().DestroyNow();
    EXPECT_EQ(PixelAt({}), red);
}

TEST_F(Render, ACopyMadeAheadAndRenewedIsAsNewAsOnePlacedThen)
{
    const auto original = AddSquare({}, Color::red);
    const auto ahead = SceneBuilder::Copy(original->object());
    const auto aheadToo = SceneBuilder::Copy(original->object());
    // With the original gone, red can only come from a copy. Both copies were made before the
    // green square, and placing one does not change its age; only Renew puts it in front.
    original->object().DestroyNow();
    AddSquare({}, Color::green);
    SceneBuilder::Place(aheadToo, nullptr);
    EXPECT_EQ(PixelAt({}), green) << "older";

    Drawable::Renew(*ahead);
    SceneBuilder::Place(ahead, nullptr);
    EXPECT_EQ(PixelAt({}), red) << "renewed";
}

TEST_F(Render, WhatWasOutOfViewComesBackWithItsParentOrTheCamera)
{
    const auto parent = SceneObject::Create("Parent");
    // The square keeps its world position when it gets its parent, so it stays at y = 50, far
    // above the view, which ends at 5. Moving the parent to -47 then brings it to 3.
    AddSquare({0, 50}, Color::red)->object().SetParent(parent);
    EXPECT_TRUE(Build().vertices().empty());

    parent->transform().SetPosition({0, -47});
    EXPECT_EQ(PixelAt({0, 3}), red);
    EXPECT_EQ(PixelAt({0, -3}), black);

    parent->transform().SetPosition({});
    EXPECT_TRUE(Build().vertices().empty());
    camera->transform().SetPosition({0, 50});
    EXPECT_EQ(camera->TakePicture(20, 20).At(10, 10), red);
}

TEST_F(Render, MaterialsFeedTheTintAndTheBlend)
{
    AddSquare({}, Color::red);
    const auto glow = AddSquare({}, Color::white.WithAlpha(7));
    glow->material = Material::Find("RainbowGlow");
    Material::SetGlobalColor("_Rainbow", Color::blue);
    // The glow is added to the red below it: red plus blue gives (255, 0, 255). Once the material
    // has a colour of its own, that one wins over the global one, and the sum becomes red plus
    // green.
    EXPECT_EQ(PixelAt({}), (Color32{255, 0, 255, 255}));
    glow->material->SetColor("_Rainbow", Color::green);
    EXPECT_EQ(PixelAt({}), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(Build().batches().size(), 2u);
}

TEST_F(Render, EnlargedSpritesHaveNoDarkFringe)
{
    // On a white background with a white disc, a darker pixel can only come from the disc's edge,
    // where enlarging blends in transparent texels that carry a dark colour.
    camera->backgroundColor = Color::white;
    const auto disc = AddSquare({0.03f, 0.04f}, Color::white);
    disc->SetSprite(std::make_shared<Sprite>(
        "disc", R"(<svg width="2" height="2"><circle cx="1" cy="1" r="0.7" fill="#ffffff"/></svg>)"));
    disc->transform().SetLocalScale(250);
    for (const Color32 pixel : Rendering::Screenshot().pixels)
        ASSERT_GE(pixel.r, 250);
}

TEST_F(Render, ARepeatingTextureRepeatsAlongAMesh)
{
    const auto object = SceneObject::Create("Rope");
    // The last triangle names vertex 99 of 4 and must be left out without harm to the others. The
    // texture coordinate v runs from -1 to 1 over 8 units, so the stripes repeat every 4. At y =
    // -3, v is -0.75, which wraps to 0.25, the lower and blue half.
    object->Add<MeshFilter>()->mesh = std::make_shared<Mesh>(Mesh{.vertices = {{-1, -4}, {1, -4}, {1, 4}, {-1, 4}},
                                                                  .triangles = {0, 1, 2, 0, 2, 3, 0, 1, 99},
                                                                  .uvs = {{0, -1}, {1, -1}, {1, 1}, {0, 1}}});
    object->Add<MeshRenderer>()->texture = std::make_shared<Sprite>("stripes", R"(
        <svg width="8" height="8" data-repeat="true">
          <rect width="8" height="4" fill="#ff0000"/><rect y="4" width="8" height="4" fill="#0000ff"/>
        </svg>)");
    for (const auto& [y, expected] : {std::pair{-3.f, blue}, {-1.f, red}, {1.f, blue}, {3.f, red}})
        EXPECT_EQ(PixelAt({0.5f, y}), expected) << y;
}

TEST_F(Render, AFullAtlasStartsOverWithoutLosingAPicture)
{
    AddSquare({-2, 0}, Color::red);
    EXPECT_EQ(PixelAt({-2, 0}), red);
    // Fills the atlas until it refuses a block. The next square then uses another sprite, which
    // needs room of its own and so forces the atlas to start over.
    while (Atlas::Shared().Add(Bitmap::Filled(1000, 1000)))
        Atlas::Shared().TakeUploads();

    AddSquare({2, 0}, Color::green)->SetSprite(Sprite::Find("rounded"));
    EXPECT_EQ(PixelAt({2, 0}), green);
    EXPECT_FALSE(Atlas::Shared().overflowed());
}

TEST_F(Render, MoreHugeSpritesThanTheAtlasHoldsAreAllDrawn)
{
    constexpr int count = 17;
    // Each sprite is a separate object, so none can share another's place in the atlas. Each must
    // still yield its two triangles, 6 vertices.
    for (int i = 0; i < count; ++i)
        AddSquare({}, Color::red)
            ->SetSprite(std::make_shared<Sprite>("huge", R"(<svg width="9000" height="9000"></svg>)"));
    EXPECT_EQ(Build().vertices().size(), count * 6u);
}

TEST_F(Render, SizesPreparedAheadLeaveTheAtlasAloneUntilTheyAreDrawn)
{
    const auto square = AddSquare({}, Color::red);
    square->SetSprite(std::make_shared<Sprite>(
        "fresh", R"(<svg width="20" height="20"><rect width="20" height="20" fill="#fff"/></svg>)"));
    const float rest = square->transform().localScale().x;
    EXPECT_EQ(PixelAt({}), red);
    // Takes away what drawing the square has just queued, so that the check after PrepareScales
    // sees only what preparing adds.
    Atlas::Shared().TakeUploads();

    const std::uint64_t before = Sprite::rasterized();
    square->PrepareScales(square->transform(), 0, rest * 2);
    EXPECT_GT(Sprite::rasterized(), before);
    EXPECT_TRUE(Atlas::Shared().TakeUploads().empty());
    const std::uint64_t prepared = Sprite::rasterized();
    // Both factors lie within the prepared range of 0 to 2, so drawing them must not rasterise
    // anything again.
    for (const float factor : {1.9f, 0.7f})
    {
        square->transform().SetLocalScale(rest * factor);
        EXPECT_EQ(PixelAt({}), red) << factor;
    }
    EXPECT_EQ(Sprite::rasterized(), prepared);
}

TEST_F(Render, SizesPreparedAheadAndDroppedAreRasterisedWhenDrawn)
{
    const auto square = AddSquare({}, Color::red);
    square->SetSprite(Sprite::Find("rounded"));
    const float rest = square->transform().localScale().x;
    square->PrepareScales(square->transform(), rest * 3, rest * 3);
    // Dropping must not leave a gap: the next drawing at that size has to rasterise anew, which
    // the rising count shows.
    Sprite::DropPrepared();
    const std::uint64_t dropped = Sprite::rasterized();
    square->transform().SetLocalScale(rest * 3);
    EXPECT_EQ(PixelAt({}), red);
    EXPECT_GT(Sprite::rasterized(), dropped);
}

TEST_F(Render, EverySpriteCanBeDrawnAndAMissingOneIsReportedOnce)
{
    for (const std::string& name : Sprite::Names())
        EXPECT_THAT(Sprite::Find(name)->Rasterize(24, 24).pixels,
                    testing::Contains(testing::Field(&Color32::a, testing::Gt(0))))
            << name;

    // Two renderers ask for the same missing sprite, yet a single error is expected.
    LoadScene("- {name: A, components: {SpriteRenderer: {sprite: no-such}, SpriteRenderer#2: {sprite: no-such}}}");
    EXPECT_TRUE(Build().vertices().empty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no-such")));
}

TEST_F(Render, ParticlesEndWithinTheDurationAndOneLifetime)
{
    const auto system = LoadScene(R"(
- name: Sparks
  components:
    ParticleSystem: {duration: 0.5, rate: 20, bursts: [{time: 0, count: 5}], startLifetime: 1}
)")
                            ->Get<ParticleSystem>();
    // By 0.9 seconds the burst gave 5 particles and the rate 0.5 x 20 = 10, and none has reached
    // its lifetime of 1 second. The last one ends by 1.5 seconds of scaled time; the two seconds
    // at time scale 0 do not count, and 0.9 + 0.65 = 1.55 is just past it.
    RunSeconds(0.9f);
    EXPECT_NEAR(system->particleCount(), 15, 1);
    Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_TRUE(system->isPlaying());
    Time::SetTimeScale(1);
    RunSeconds(0.65f);
    EXPECT_FALSE(system->isPlaying());

    system->loop = true;
    system->Play();
    RunSeconds(3);
    EXPECT_GT(system->particleCount(), 20);
    system->emissionEnabled = false;
    RunSeconds(1.1f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Render, ParticlesFollowTheirSeedColourAndWorldVelocity)
{
    const auto system = LoadScene(R"(
- name: Sparks
  rotation: 90
  components:
    ParticleSystem: {sprite: solid, playOnEnable: false, bursts: [{count: 4}], radius: 0.5, startLifetime: 9}
)")
                            ->Get<ParticleSystem>();
    // Plays from a clean start, so that equal seeds give equal vertices. Particles live 9 seconds,
    // longer than one play, and any left over would disturb the comparison.
    const auto play = [&](std::uint32_t seed) {
        system->Stop();
        system->Clear();
        system->SetSeed(seed);
        system->Play();
        RunFrames(61);
        return Build().vertices().back();
    };

    const Vector2 first = play(12345).position;
    EXPECT_NE(play(67890).position, first);
    system->SetColor(Color::red);
    system->worldVelocity = {2, 0};
    const Vertex blown = play(12345);
    EXPECT_EQ(blown.color, red);
    // The wind of 2 units a second moves the particle 20 pixels, at 10 pixels a unit, in the one
    // second played. It goes along the world's x axis although the object is turned by 90 degrees.
    EXPECT_LT(Distance(blown.position, first + Vector2{20, 0}), 0.01f);
}

TEST_F(Render, ATrailFollowsItsObjectAndRunsOut)
{
    const auto object = LoadScene("- {name: T, components: {TrailRenderer: {time: 1, startWidth: 1, endWidth: 1}}}");
    for (int frame = 0; frame < 20; ++frame)
    {
        object->transform().SetPosition({0, frame * 0.2f});
        RunFrames();
    }
    // The object passed y = 1 ten frames before y = 3. The width is the same at both ends, so the
    // difference in brightness comes from age alone.
    EXPECT_GT(PixelAt({0, 3}).r, PixelAt({0, 1}).r);
    EXPECT_GT(PixelAt({0, 1}).r, 0);
    RunSeconds(1.1f);
    EXPECT_TRUE(Build().vertices().empty());
}

TEST_F(Render, WithoutOpenGLTheSoftwareRendererDraws)
{
    // Set before the test's first picture, so that no OpenGL library can be loaded for it.
    setenv("SDL_VIDEO_EGL_DRIVER", "no-such-library", true);
    setenv("SDL_VIDEO_GL_DRIVER", "no-such-library", true);
    AddSquare({0, 3}, Color::red);
    EXPECT_EQ(PixelAt({0, 3}), red);
    EXPECT_EQ(PixelAt({0, -3}), black);
}

}
}
