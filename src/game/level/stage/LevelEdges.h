#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "game/Game.h"
#include "kit/runtime/spaces/GameEntity.h"

namespace Vantra
{
class BoxCollider;
struct Collision;
}

namespace Hexpop
{

class Bubble;

// The frame of the playfield: walls and a ceiling that bounce, a top edge that only queries see, and a bottom edge
// through which bubbles fall out.
class LevelEdges : public GameEntity
{
public:
    static constexpr float wallSize = 3;
    // The heights of the lowest bubble and of the trim line, as shares of the edge's.
    static constexpr float freeAreaY = 0.4f;
    static constexpr float trimAreaY = 0.2f;
    // The relative speed of a bounce of power 1.
    static constexpr float fullPowerSpeed = 10;
    static constexpr std::string_view bottomEdgeName = "Edge Bottom";

    // Fits the walls and the ceiling to the stage that has just been built.
    void BuildWalls();

    // Where the edge should be now. Nothing when there is nothing left to look at.
    std::optional<Rect> GetActualEdge() const;
    void SetEdge(const Rect& rect);
    void UpdateEdges();

    // Freezes the bodies above the freeze line, and frees the others.
    void RefreshBodyTypes();

    // The part of the field that is in view.
    const Rect& edge() const { return _edge; }
    // The whole of the newest stage.
    const Rect& globalRect() const { return _globalRect; }
    float trimY() const { return _trimY; }
    float freezY() const;

    // The sound and the flash of a bounce. `angle` points away from the wall; `power` is 1 at full strength.
    void BounceEffect(Vector2 position, float angle, float power, Color color, const Bubble* bubble) const;

    // The height of row 0 of the newest stage.
    float offset = 0;
    Event<const Rect&> onEdgesChanged;

private:
    using ContactHandler = void (LevelEdges::*)(const Collision&);

    void CreateColliders();
    Ref<BoxCollider> CreateCollider(std::string name, ContactHandler onContact = nullptr);
    void OnCollideWithBubble(const Collision& collision);
    void OnFallOut(const Collision& collision);

    Ref<BoxCollider> leftWall;
    Ref<BoxCollider> rightWall;
    Ref<BoxCollider> ceilCollider;
    Ref<BoxCollider> topEdgeCollider;
    Ref<BoxCollider> bottomEdgeCollider;

    Rect _globalRect;
    // Until the first SetEdge it is so large that nothing is frozen.
    Rect _edge{-150, -150, 300, 300};
    bool edgeIsSet = false;
    float _trimY = 0;
};

}
