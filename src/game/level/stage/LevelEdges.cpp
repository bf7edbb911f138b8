/*
 * Keeps two rectangles: the whole stage, with walls and a ceiling round it, and the visible edge,
 * which follows the lowest active liner. BuildWalls must come first, because it creates the
 * colliders that SetEdge moves. RefreshBodyTypes freezes what lies well above the visible edge.
 * Contacts with the walls and ceiling become bounce effects, and a bubble that touches the bottom
 * edge during play is counted as fallen and removed.
 */
#include "game/level/stage/LevelEdges.h"

#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/bubbles/Bubble.h"
#include "game/level/catalogue/EndlessLevelPattern.h"
#include "game/level/content/PlaceEffect.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/level/stage/FieldManager.h"
#include "game/level/stage/UIAreaRect.h"
#include "game/meta/boosters/BoosterEffector.h"
#include "kit/runtime/physics/Collision2DEvent.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/colors/Repaint.h"
#include "kit/utilities/effects/IEffect.h"

namespace Hexpop
{

namespace
{

// How far the walls reach beyond the stage at either end.
constexpr float wallOverhang = 13;
// Three bubbles above the view.
constexpr float freezeMargin = 1.71f;

// The powers from which a bounce is heard and seen.
constexpr float audiblePower = 0.02f;
constexpr float visiblePower = 0.5f;

void Fit(BoxCollider& collider, const Rect& rect)
{
    collider.SetSize(rect.size());
    collider.transform().SetPosition(rect.center());
}

Ref<Bubble> BubbleOf(const Collision& collision)
{
    return collision.other.object ? BubbleBody::BubbleOf(*collision.other.object) : nullptr;
}

}

void LevelEdges::BuildWalls()
{
    const auto pattern = context->GetArgument<EndlessLevelPattern>();
    if (!pattern)
        throw NullReference("There is no stage to build walls around");
    const float width = static_cast<float>(pattern->width()) * slotPitch;
    const float height = FieldManager::SlotPosition({0, pattern->height() - 1}, pattern->width()).y + slotPitch;
    // The bottom lies one bubble radius below the centres of row 0, and the height is the distance
    // between the first and last rows plus one pitch.
    _globalRect = {-width / 2, offset - bubbleRadius, width, height};

    // The colliders are made once, and later stages only refit them.
    if (!ceilCollider)
        CreateColliders();

    // The gun may still be far below the new stage, and a shot that left the field would fly for ever.
    const float top = _globalRect.yMax() + wallOverhang;
    const float stageBottom = _globalRect.y - wallOverhang;
    // The walls reach down to whichever is lower, the stage's end or the view's. With the stage's
    // end at 27 and the visible edge starting at 5, they begin one wall size below 5.
    const float bottom = edgeIsSet ? std::min(stageBottom, _edge.y - wallSize) : stageBottom;
    Fit(*leftWall, {_globalRect.x - wallSize, bottom, wallSize, top - bottom});
    Fit(*rightWall, {_globalRect.xMax(), bottom, wallSize, top - bottom});
    Fit(*ceilCollider, {_globalRect.x, _globalRect.yMax(), width, wallSize});
    // The two edge colliders take only their size here. Their height follows the view and is set
    // by SetEdge.
    topEdgeCollider->SetSize(ceilCollider->size());
    bottomEdgeCollider->SetSize(ceilCollider->size());
}

void LevelEdges::CreateColliders()
{
    leftWall = CreateCollider("Wall Left", &LevelEdges::OnCollideWithBubble);
    rightWall = CreateCollider("Wall Right", &LevelEdges::OnCollideWithBubble);
    ceilCollider = CreateCollider("Ceil", &LevelEdges::OnCollideWithBubble);
    // Without a handler, and on a layer for raycasts only, this one does not report contacts.
    topEdgeCollider = CreateCollider("Edge Top");
    topEdgeCollider->object().SetLayer(Layer::RaycastOnly);
    bottomEdgeCollider = CreateCollider(std::string(bottomEdgeName), &LevelEdges::OnFallOut);
    // A provisional place just under the stage, until the first SetEdge. BuildWalls has set the
    // stage's rectangle by then.
    bottomEdgeCollider->transform().SetPosition({0, _globalRect.y - wallSize / 2});
}

Ref<BoxCollider> LevelEdges::CreateCollider(std::string name, ContactHandler onContact)
{
    const auto object = SceneObject::Create(std::move(name), space->root);
    object->Add<Rigidbody>()->SetBodyType(BodyType::Static);
    if (onContact)
        object->Add<Collision2DEvent>()->onEnter.Add(this, onContact);
    return object->Add<BoxCollider>();
}

std::optional<Rect> LevelEdges::GetActualEdge() const
{
    std::optional<float> lowest;
    context->ForEach<IEdgeLiner>([&](const IEdgeLiner& liner) {
        // The first liner is compared with itself, so the minimum needs no starting value.
        if (liner.IsActualLiner())
            lowest = std::min(liner.GetLiner(), lowest.value_or(liner.GetLiner()));
    });
    if (!lowest)
        return std::nullopt;

    const UIAreaRect& area = UIAreaRect::FieldRect();
    // Gives the edge the proportions of the field area: a stage 10 wide and an area of 300 by 450
    // make it 15 high.
    const float height = _globalRect.width * area.size().y / area.size().x;
    // The lowest liner gets free space beneath it, but the view does not rise past the top of the
    // stage. With the top at 50 and a height of 15, the bottom is at most 35.
    const float bottom = std::min(*lowest - freeAreaY * height, _globalRect.yMax() - height);
    return Rect{_globalRect.x, bottom, _globalRect.width, height};
}

void LevelEdges::SetEdge(const Rect& rect)
{
    _edge = rect;
    edgeIsSet = true;
    topEdgeCollider->transform().SetPosition({0, rect.yMax() + wallSize / 2});
    bottomEdgeCollider->transform().SetPosition({0, rect.y - wallSize / 2});
    _trimY = rect.y + trimAreaY * rect.height;
    // Called last, so that listeners find the colliders and the trim height already moved.
    onEdgesChanged(rect);
}

void LevelEdges::UpdateEdges()
{
    // Without an active liner the last edge stays in force.
    if (const auto actual = GetActualEdge())
        SetEdge(*actual);
}

void LevelEdges::RefreshBodyTypes()
{
    // A width of zero means that no edge has been set yet, and without one the freezing height
    // would be meaningless.
    if (_edge.width == 0)
        UpdateEdges();
    // The test runs both ways: items above the height are frozen, and those at or below it are
    // released once the view has risen to them.
    for (const auto& item : context->GetAll<IEdgeSensitive>(std::mem_fn(&IEdgeSensitive::IsEdgeSensitive)))
        item->FreezByEdge(item.As<SpacePhysicalItem>()->position().y > freezY());
}

float LevelEdges::freezY() const
{
    return _edge.yMax() + freezeMargin;
}

void LevelEdges::BounceEffect(Vector2 position, float angle, float power, Color color, const Bubble* bubble) const
{
    // The two thresholds make three kinds of bounce: below 0.02 nothing happens, at 0.1 there is
    // only the sound, and from 0.5 on the effect shows as well.
    if (power >= audiblePower && bubble && bubble->sound)
        bubble->sound->Play("Collision");

    const auto effect = power >= visiblePower ? PlaceEffect<IEffect>(*space, "BounceEffect", position) : nullptr;
    if (!effect)
        return;
    // Power may exceed 1 for very fast hits, so the opacity and scale are clamped.
    Zerith::Repaint(effect->object(), color.WithAlpha(Clamp01(power)), true);
    effect->transform().SetRotation(angle);
    effect->transform().SetLocalScale(Clamp01(power));
    effect->Play(context);
}

void LevelEdges::OnCollideWithBubble(const Collision& collision)
{
    Bubble* const bubble = BubbleOf(collision).Get();
    // Raised for whatever hits the wall, so listeners get null when it is not a bubble. It also
    // comes before the check for contact points, which only the effect needs.
    LevelEvents::Of(context).onWallBounce(bubble);
    if (collision.points.empty())
        return;
    // Half of fullPowerSpeed gives a power of 0.5, just enough to be seen.
    BounceEffect(collision.points.front(), (-collision.normal).angle(),
                 collision.relativeVelocity.magnitude() / fullPowerSpeed, bubble ? bubble->GetColor() : Color::gray,
                 bubble);
}

void LevelEdges::OnFallOut(const Collision& collision)
{
    const auto rule = context->Get<LevelRule>();
    const auto bubble = BubbleOf(collision);
    // Outside the Playing state a contact here changes nothing, and the bubble is left as it is.
    if (!bubble || !rule || !rule->Has(LevelRule::State::Playing))
        return;

    // Whatever fails, the bubble must go: one that lay on the edge would hold the level up for ever.
    LevelEvents& events = LevelEvents::Of(context);
    // Each step has its own guard, so a listener that throws does not keep the following steps
    // from running.
    Guarded([&] { events.onBubbleFell(*bubble); });
    Guarded([&] { events.onStartDestroying(*bubble); });
    if (bubble->IsShot())
    {
        // Set before the event, so that its listeners already see the loss in the rule.
        rule->bubbleLost = true;
        Guarded(events.onLostBubble);
    }

    Guarded([&] {
        bubble->BreakJoints();
        bubble->ToCoins(false);
        if (context->Contains<BoosterEffector>())
            bubble->ToCoins(true);
        if (bubble->bubbleBody)
            bubble->bubbleBody->SetupForDestroying();
    });
    // Outside the guards, so it is reached even if all the steps before it have failed.
    bubble->Hide();
}

}
