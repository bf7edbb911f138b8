#pragma once

#include "engine/core/Coroutine.h"
#include "game/Game.h"
#include "game/field/Hexa.h"
#include "game/field/Measures.h"
#include "kit/runtime/content/LiveContext.h"

namespace Vantra
{
class SceneObject;
class Transform;
struct Vector2;
}

namespace Zerith
{
class Space;
}

namespace Hexpop
{

class PreparedAhead;

// Builds a session's stages and clears them away. It is an argument of the session's context.
class FieldManager : public Object
{
public:
    // The distance between two rows, in slot pitches.
    static constexpr float hexaYScale = 0.866f;

    explicit FieldManager(const Ref<LiveContext>& context);

    // The centre of a slot in a stage that is `columns` wide, centred on x = 0, with row 0 at y = 0.
    static Vector2 SlotPosition(hexa coordinate, int columns);

    // Builds the road's next pattern with its row 0 at height Y, over several frames. The pattern becomes an argument
    // of the context.
    Coroutine BuildStage(float Y);
    // The last BuildStage found no pattern, or broke off.
    bool failed() const { return _failed; }
    // Rasterises ahead the pictures of the stage's effects, and copies those its bubbles burst into, over the next
    // frames, as the camera frames the field now.
    Coroutine PreparingEffects();

    // Ends when everything of the stages so far is gone. What they prepared ahead is given back at once.
    Coroutine ClearField();

    Ref<SceneObject> root() const;

    const Ref<LiveContext> context;
    const Ref<Space> space;

private:
    bool PlaceMissionPanel(float Y);

    // Held as long as the session lasts.
    const std::shared_ptr<PreparedAhead> preparedAhead;
    bool _failed = false;
    // Counts the stages cleared, so that a preparation for one that is gone stops.
    unsigned cleared = 0;
};

}
