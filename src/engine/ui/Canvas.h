#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Vertex.h"
#include "engine/ui/CanvasState.h"
#include "engine/ui/RectTransform.h"

#include <span>
#include <vector>

namespace Vantra
{

// Draws the graphics below it, parents behind children, at its own place among the world's renderers. A canvas inside
// another keeps its rectangle and only takes another place in that order.
class Canvas final : public Drawable
{
public:
    enum class Mode
    {
        // Covers the screen, and sets its own rectangle and pose.
        Screen,
        // Stands in the world like any other object.
        World
    };

    // A screen canvas is at least this large. The side that the screen has to spare grows.
    static constexpr Vector2 referenceSize{540, 960};

    Mode mode = Mode::Screen;
    // A screen canvas covers this camera's view of the world. Without one its world units are screen pixels.
    Ref<Camera> worldCamera;

    // Screen pixels to the unit, and size in units, of every screen canvas.
    static float ScaleFactor();
    static Vector2 ScreenSize();

    // The outermost canvas that the object is in, active or not; null when there is none.
    static Canvas* RootOf(const SceneObject& object);
    // From the local space of any object to screen pixels.
    static Affine LocalToScreen(const SceneObject& object);
    // The frontmost element that catches a pointer at that screen position.
    static Ref<SceneObject> Raycast(Vector2 pixel);
    // The same for several positions, in one walk over the canvases.
    static std::vector<Ref<SceneObject>> Raycast(std::span<const Vector2> pixels);

    // Tells what lies below the screen canvases when the camera or the screen has moved them. The frame loop calls it.
    static void AnnounceMoves();

    void Describe(Fields& fields) override;

private:
    friend class RectTransform;

    struct Pose
    {
        Vector2 position;
        float rotation = 0;
        float scale = 1;

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    bool CoversScreen() const;
    Pose WorldPose() const;
    void DrawBranch(const SceneObject& branch, const CanvasState& state, DrawList& list);

    Pose announcedPose;
    Vector2 announcedSize;
    VertexStream stream;
};

EnumNames<Canvas::Mode> NamesOf(Canvas::Mode);

}
