/*
 * Builds one crowded scene and checks that all of it is drawn in a single batch at three window
 * sizes. Most of it comes from the YAML text; code adds the bubbles, the rope's mesh and the text
 * of the input field, which it finds by their paths. Each size then runs for a second before its
 * draw list is built, and the same picture can be saved for viewing.
 */
#include "engine/platform/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/InputField.h"
#include "support/engine/EngineTest.h"

namespace Vantra
{
namespace
{

// Covers many kinds of drawing at once: gradient, mesh, world text, particles, several scripts,
// radial fill, layouts and a disabled button. The sorting layers put the backdrop behind (-1) and
// the dialog in front (1) of the rest. The test looks up Rope and Pages/Dialog/Name, so these
// names and their nesting must stay. The dialog's height of 0 is only a start, since ContentFitter
// sizes it to its children; the ribbon ignores the layout and sits across the top edge.
constexpr char showcase[] = R"(
- {name: Camera, components: {Camera: {orthographicSize: 5.6}}}
- name: Backdrop
  rect: {}
  components: {Canvas: {sortingLayer: -1, worldCamera: /Camera}}
  children:
    - name: Sky
      rect: {anchor: stretch}
      components: {Image: {}, ColorGradient: {startColor: "#120a38", endColor: "#a0308a"}}
    - {name: Pillars, rect: {anchor: stretch-bottom, size: [0, 220]}, components: {Image: {sprite: backdrop-pillars-near}}}
- {name: Rope, components: {MeshFilter: {}, MeshRenderer: {texture: rope, sortingOrder: 1}}}
- name: Score
  position: [-1.7, -4.7]
  rotation: 10
  components: {WorldText: {text: "+1250", fontSize: 0.5, color: "#ffd033", outline: 0.04, outlineColor: "#1a1147"}}
- name: Confetti
  position: [1.7, -5]
  components:
    ParticleSystem:
      {sprite: particle-star, loop: true, rate: 60, spread: 70, startSpeed: [2, 4], gravity: [0, -5], spin: [-200, 200],
       palette: ["#ffd033", "#ff4fa3", "#22dcc0"]}
- name: Pages
  rect: {}
  components: {Canvas: {sortingLayer: 1, worldCamera: /Camera}}
  children:
    - name: Dialog
      rect: {size: [470, 0], position: [0, -50]}
      components: {Image: {sprite: panel}, VerticalLayout: {padding: [30, 52, 30, 34], spacing: 10}, ContentFitter: {}}
      children:
        - name: Ribbon
          rect: {anchor: top, pivot: 0.5, size: [360, 74]}
          components: {Image: {sprite: ribbon-pink}, LayoutElement: {ignoreLayout: true}}
          children:
            - name: Title
              rect: {anchor: stretch, margins: [50, 6, 50, 18]}
              components: {Text: {text: Einstellungen, fontSize: 32, shadow: [0, -2]}}
        - name: Latin
          rect: {}
          components:
            Text:
              alignment: Justified
              text: >-
                Pop <b>three</b> or <i>more</i> bubbles of a <color=#FFD033FF>colour</color>, and all that hangs from
                them falls. <size=60%>Größe, façade, İğş, jÅ, <oops></size>
        - {name: Cyrillic, rect: {}, components: {Text: {alignment: Left, fontSize: 16, text: "Собери три пузыря одного цвета, и всё, что под ними, упадёт."}}}
        - {name: Japanese, rect: {}, components: {Text: {text: "同じ色のバブルを<b>3つ</b>そろえると、ぶら下がっているものが全部落ちます。"}}}
        - {name: Korean, rect: {}, components: {Text: {alignment: Right, text: "같은 색 버블 세 개를 맞추면 매달린 버블이 모두 떨어집니다. 🙂"}}}
        - name: Gauges
          rect: {}
          components: {HorizontalLayout: {spacing: 16}}
          children:
            - {name: Timer, rect: {size: 48}, components: {Image: {sprite: ring, fill: Radial, fillAmount: 0.7}}}
            - name: Slider
              rect: {size: [0, 20]}
              components:
                Image: {sprite: bar-track}
                LayoutElement: {flexibleWidth: 1}
                Slider: {value: 0.6, fill: Fill, handle: Knob}
              children:
                - {name: Fill, rect: {anchor: stretch}, components: {Image: {sprite: bar-fill}}}
                - {name: Knob, rect: {}, components: {Image: {sprite: knob}}}
            - {name: Price, rect: {}, components: {Text: {text: "4.99", strikethrough: true}}}
        - name: Name
          rect: {size: [0, 48]}
          components: {Image: {sprite: panel-inset}, InputField: {label: Label}}
          children: [{name: Label, rect: {anchor: stretch, margins: [16, 0]}, components: {Text: {alignment: Left}}}]
        - name: Buttons
          rect: {}
          components: {HorizontalLayout: {spacing: 12, justify: Stretch}}
          children:
            - name: Play
              rect: {size: [0, 64]}
              components: {Image: {sprite: button-green}, Button: {}}
              children:
                - name: Label
                  rect: {anchor: stretch, margins: [14, 4, 14, 10]}
                  components: {Text: {text: Play, fontSize: 24, outline: 2, outlineColor: "#0a5c2c", shadow: [0, -2]}}
            - name: Restore
              rect: {size: [0, 64]}
              components: {Image: {sprite: button-orange}, Button: {interactable: false}}
              children:
                - name: Label
                  rect: {anchor: stretch, margins: [14, 4, 14, 10]}
                  components: {Text: {text: Käufe wiederherstellen, fontSize: 24}}
)";

void AddBubbles()
{
    // 330 bubbles make 22 rows of 15.
    for (int i = 0; i < 330; ++i)
    {
        const auto bubble = SceneObject::Create("Bubble")->Add<SpriteRenderer>();
        bubble->SetSprite(Sprite::Find(i % 2 ? "bubble-white" : "bubble-blue"));
        // Odd bubbles get many different tints, to show that colour does not split a batch. Bubble
        // 3 has green 3 / 6 = 0.5 and blue 3 / 4 = 0.75.
        bubble->SetColor(i % 2 ? Color{1, i % 7 / 6.f, i % 5 / 4.f} : Color::white);
        // The integer division i / 15 gives the row and must come before the float factors. Odd
        // rows shift by half a bubble, as in a honeycomb. Bubble 16 is column 1 of row 1: x = (1 -
        // 7 + 0.5) * 0.57 = -3.135 and y = 5.6 - 0.395 = 5.205.
        bubble->transform().SetPosition({(i % 15 - 7 + i / 15 % 2 * 0.5f) * 0.57f, 5.6f - i / 15 * 0.494f * 0.8f});
    }
}

// Makes a strip along a parabola through 11 points, from x = -3 to 3. The ends hang at 25 * 0.03 -
// 5.35 = -4.6 and the middle at -5.35.
std::shared_ptr<Mesh> SaggingRope()
{
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i <= 10; ++i)
    {
        const Vector2 point{i * 0.6f - 3, (i - 5) * (i - 5) * 0.03f - 5.35f};
        // Each point adds its upper vertex, then its lower one, so point i owns the indices 2i and
        // 2i + 1. The triangles below depend on this order.
        mesh->vertices.insert(mesh->vertices.end(), {point + Vector2{0, 0.07f}, point - Vector2{0, 0.07f}});
        // The second coordinate climbs to 33 at the far end, so the texture has to repeat along
        // the rope.
        mesh->uvs.insert(mesh->uvs.end(), {{0, i * 3.3f}, {1, i * 3.3f}});
        // k is the upper vertex of the point before. It would be -2 for the first point, which has
        // nothing to join to and is skipped. For i = 1 the triangles are 2, 1, 0 and 1, 2, 3.
        if (const int k = 2 * i - 2; i > 0)
            mesh->triangles.insert(mesh->triangles.end(), {k + 2, k + 1, k, k + 1, k + 2, k + 3});
    }
    return mesh;
}

using Showcase = EngineTest;

// To look at the pictures, name a folder in HEXPOP_SCREENSHOTS.
TEST_F(Showcase, OneOfEverythingGoesOutInOneDrawCall)
{
    LoadScene(showcase);
    AddBubbles();
    Scene::Find("Rope")->Get<MeshFilter>()->mesh = SaggingRope();
    const auto field = Scene::Find("Pages/Dialog/Name")->Get<InputField>();
    field->SetText("Type a name");

    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 1920}, {1280, 720}})
    {
        Screen::SetResolution(width, height);
        // A second of running lets the confetti fill the air, about 60 stars at its rate, and the
        // layouts adapt to the new size.
        RunSeconds(1);
        field->Focus();
        RunFrames();

        DrawList list;
        Rendering::BuildScreen(list);
        // A second batch would mean that something in the scene needs another texture or blend
        // than the rest.
        EXPECT_EQ(list.batches().size(), 1u);
        if (const char* folder = std::getenv("HEXPOP_SCREENSHOTS"))
            Rendering::Screenshot().SavePng(fmt::format("{}/showcase-{}x{}.png", folder, width, height));
    }
}

}
}
