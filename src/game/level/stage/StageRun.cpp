/*
 * Builds a stage over many frames, as a coroutine of ordered phases. Content is cloned from the
 * pattern and registered in `allContent`, with its bubbles also in `bubbles` by coordinate, and
 * the reactions of anchors join the same collections. Only then are neighbours jointed and chunks
 * gathered from the joints. The last phase pins the bubbles again and notifies the content. Phases
 * after the placing skip references that have died between frames.
 */
#include "game/level/stage/StageRun.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/anchors/Anchor.h"
#include "game/field/anchors/AnchorReactor.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/BubbleModifier.h"
#include "game/field/bubbles/Chunk.h"
#include "game/level/stage/FieldManager.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

namespace
{

void Pin(const Bubble& bubble)
{
    if (const auto& body = bubble.rigidbody2D)
        body->SetBodyType(BodyType::Static);
}

}

StageRun::StageRun(Ref<Space> space, std::shared_ptr<const EndlessLevelPattern> pattern, float Y, bool invert)
    : space(std::move(space)), pattern(std::move(pattern)), Y(Y), invert(invert)
{
}

Coroutine StageRun::Build()
{
    co_yield PlaceContent();
    // Reactions go through InitializeNewContent too, so a bubble among them has to be in `bubbles`
    // before the neighbours are joined.
    Guarded([this] { ReactOnAnchors(); });
    co_yield JoinNeighbours();
    co_yield FormChunks();
    Finish();
}

Coroutine StageRun::PlaceContent()
{
    // The sort needs a copy, as the pattern is const. Lower Y goes first, then lower X: (2, 0) is
    // placed before (0, 1).
    auto slots = pattern->slots;
    Sort(slots, [](const auto& slot) { return std::pair(slot->coordinate.Y, slot->coordinate.X); });
    for (const auto& slot : slots)
    {
        for (const auto& design : slot->Content())
        {
            Guarded([&] { Place(*design, slot->coordinate); });
            co_yield nextFrame;
        }
    }
}

void StageRun::Place(const ContentDesign& design, hexa coordinate)
{
    const auto content = Serializator::Clone(design.Reference);
    if (const auto slotContent = CastPointer<HexaSlotContent>(content))
        slotContent->coordinate = coordinate;
    content->ApplyDesign(design);
    space->AddItem(content);

    const Vector2 offset = FieldManager::SlotPosition(coordinate, pattern->width());
    // Inverting mirrors x about 0. With Y at 10, a slot at (1.5, 2) lands at (1.5, 12), or at
    // (-1.5, 12) when inverted.
    content->SetPosition({invert ? -offset.x : offset.x, Y + offset.y});
    InitializeNewContent(content);
}

void StageRun::InitializeNewContent(const Ref<BubbleLevelContent>& content)
{
    allContent.push_back(content);
    content->stageContent = true;

    if (const auto bubble = content.As<Bubble>())
    {
        bubbles[bubble->coordinate] = bubble;
        Pin(*bubble);
    }
    else if (const auto modifier = content.As<BubbleModifier>())
    {
        // The host is looked up among the bubbles registered so far, so a modifier has to be
        // placed after its bubble. Without a host it is killed.
        if (const auto host = Get(bubbles, modifier->coordinate))
            modifier->OnAttachToBubble(*host);
        else
            modifier->Kill();
    }
}

void StageRun::ReactOnAnchors()
{
    const auto anchors = CastIfPossible<Anchor>(allContent);
    if (anchors.empty())
        return;

    Ref<AnchorReactor> reactor = space->context()->Get<AnchorReactor>();
    if (!reactor)
        reactor = space->Spawn<AnchorReactor>();
    for (const auto& content : reactor->GetReactions(anchors))
        InitializeNewContent(content);
}

Coroutine StageRun::JoinNeighbours()
{
    // Nothing adds to `bubbles` once the anchors have reacted, so this iteration can go on across
    // the yields.
    for (const auto& [coordinate, bubble] : bubbles)
    {
        for (const hexa side : coordinate.AllSides())
        {
            if (const auto neighbour = Get(bubbles, side); bubble && neighbour)
                bubble->JointWith(*neighbour);
        }
        co_yield nextFrame;
    }
}

Coroutine StageRun::FormChunks()
{
    for (const auto& [coordinate, bubble] : bubbles)
    {
        // A bubble that already has a chunk was taken in along with an earlier one. Skipping it
        // costs no frame, as the yield follows only a new chunk.
        if (!bubble || bubble->chunk())
            continue;
        std::make_shared<Chunk>()->AddWithJoints(*bubble);
        co_yield nextFrame;
    }
}

void StageRun::Finish()
{
    // Joining a chunk has made them dynamic.
    for (const auto& [coordinate, bubble] : bubbles)
    {
        if (bubble)
            Pin(*bubble);
    }
    for (const auto& content : allContent)
    {
        if (content)
            Guarded([&] { content->OnAllContentIsCreated(); });
    }
}

}
