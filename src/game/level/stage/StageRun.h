#pragma once

#include "engine/core/Coroutine.h"
#include "game/level/catalogue/EndlessLevelPattern.h"
#include "kit/utilities/collections/Dictionary.h"

namespace Zerith
{
class Space;
}

namespace Hexpop
{

class Bubble;

// Turns a pattern into objects, in phases. A phase yields after each piece of work, so that its caller can slice it.
// The bubbles are left static.
class StageRun : public Object
{
public:
    // Row 0 lies at the height Y.
    StageRun(Ref<Space> space, std::shared_ptr<const EndlessLevelPattern> pattern, float Y, bool invert);

    Coroutine Build();

private:
    Coroutine PlaceContent();
    void Place(const ContentDesign& design, hexa coordinate);
    void InitializeNewContent(const Ref<BubbleLevelContent>& content);
    void ReactOnAnchors();
    Coroutine JoinNeighbours();
    Coroutine FormChunks();
    void Finish();

    Ref<Space> space;
    std::shared_ptr<const EndlessLevelPattern> pattern;
    float Y;
    bool invert;

    // The session goes on while a stage is built, so any of these may have died.
    std::vector<Ref<BubbleLevelContent>> allContent;
    Dictionary<hexa, Ref<Bubble>> bubbles;
};

}
