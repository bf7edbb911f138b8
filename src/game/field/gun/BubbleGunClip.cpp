/*
 * Keeps the gun's clip filled: a current bubble to shoot and a next one waiting behind it, both
 * cloned from _currentClipContent. BuildBubbles is the centre; it moves the next bubble up,
 * changes to another design when the stock runs out, and fills the empty places. Its work and the
 * swap are coroutines on the space, and the flags building and _swapping keep a second run of
 * either from starting. The stock counts the loaded bubbles too, since only a shot takes from it.
 */
#include "game/field/gun/BubbleGun.h"

#include "engine/core/Time.h"
#include "engine/text/Label.h"
#include "game/field/Measures.h"
#include "game/field/bubbles/ColoredBubble.h"
#include "game/field/colors/ColorDecorator.h"
#include "game/field/gun/BubbleGunBody.h"
#include "game/level/design/ContentDesign.h"
#include "game/level/design/DesignVariables.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/Inventory.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/utilities/MyUtils.h"
#include "kit/utilities/math/EasingFunctions.h"

#include <algorithm>
#include <utility>

namespace Hexpop
{

namespace
{

constexpr float swapSeconds = 0.25f;

// Puts a clip bubble `progress` of the way from one connector to the other, on an arc.
void Put(const Ref<Bubble>& bubble, const Ref<Transform>& from, const Ref<Transform>& to, float progress)
{
    if (!bubble || !bubble->body || !from || !to)
        return;
    // The two bubbles of a swap travel in opposite directions, so they bulge to opposite sides.
    // Halfway the sine is 1 and each is one radius off the middle, which lets them pass side by
    // side.
    const Vector2 sideways = (from->position() - to->position()).Perpendicular().normalized();
    const Vector2 bulge = sideways * (bubbleRadius * std::sin(pi * progress));
    bubble->SetPosition(Lerp(from->position(), to->position(), progress) + bulge);
    bubble->body->transform().SetLocalScale(Lerp(from->localScale(), to->localScale(), progress));
}

void Discard(Ref<Bubble>& bubble)
{
    // The reference is emptied before the kill, so the clip no longer holds a bubble that is going
    // away.
    if (const auto discarded = std::exchange(bubble, nullptr))
        discarded->Kill();
}

// The colours that hang in view; all of them when none does.
std::vector<ItemColor> MatchableColors(const LiveContext& context, const Rect& view)
{
    std::vector<ItemColor> colors(physiscalColors.begin(), physiscalColors.end());
    std::vector<ItemColor> present;
    for (const auto& bubble : context.GetAll<ColoredBubble>(
             [&](const ColoredBubble& each) { return each.chunk() && view.Contains(each.position()); }))
    {
        // A colour moves over the first time it is met, so two red bubbles and a blue one give red
        // and blue once each. If nothing is met, colors is still the full list.
        if (std::erase(colors, bubble->color()) != 0)
            present.push_back(bubble->color());
    }
    return present.empty() ? colors : present;
}

// False when the bubble had one of the colours already.
bool RepaintWithin(ColoredBubble& bubble, const std::vector<ItemColor>& colors)
{
    if (std::ranges::find(colors, bubble.color()) != colors.end())
        return false;
    HexaSlotContent::Repaint(bubble, MyUtils::GetRandom(colors));
    return true;
}

}

void BubbleGun::SetBullet(std::shared_ptr<BubbleLevelContent> bullet)
{
    if (!bullet || (_currentClipContent && _currentClipContent->ID == bullet->ID))
        return;
    _currentClipContent = std::move(bullet);
    // BuildBubbles fills only empty places, so bubbles of the old content would otherwise stay
    // loaded.
    EmptyClip();
    space->coroutine.Run(BuildBubbles());
}

void BubbleGun::SwapBubbles()
{
    // The current place may be empty; the next bubble then simply moves into it.
    if (!_swapping && _nextBubble)
        space->coroutine.Run(SwapingBubbles());
}

void BubbleGun::UpdateFrame(Updater&)
{
    if (camera && repaintAccess.GetAccess())
        RepaintBubbles();
}

void BubbleGun::Refresh()
{
    const int stock = LoadedStock();
    if (counter)
    {
        // The counter leaves out the current bubble: a stock of 5 shows 4, and a stock of 1 hides
        // it.
        counter->SetActive(stock > 1);
        if (counterText && stock > 1)
            counterText->SetText(std::to_string(stock - 1));
    }
    // What has arrived may be of another kind than the one that ran out last.
    const bool canReload = !_currentBubble && inventory && inventory->GetNextDesign();
    if (canReload || (stock > 1 && !_nextBubble))
        space->coroutine.Run(BuildBubbles());
}

Coroutine BubbleGun::BuildBubbles()
{
    if (std::exchange(building, true))
        co_return;

    // After a shot the waiting bubble moves up first. That empties the next place, which is
    // refilled below if the stock allows.
    if (LoadedStock() > 0 && !_currentBubble && _nextBubble)
        co_yield SwapingBubbles();

    // The stock is read again here because the swap above takes several frames. If no other design
    // is on offer, the old content stays, with a stock of 0, and nothing is created.
    if (LoadedStock() == 0)
    {
        EmptyClip();
        if (const auto design = inventory->GetNextDesign())
            _currentClipContent = design->Reference;
    }

    // A stock of 1 is the current bubble alone, so a waiting one has nothing behind it and goes.
    // From 2 on, both places are filled.
    const int stock = LoadedStock();
    if (stock < 2 && _currentBubble)
        Discard(_nextBubble);
    const bool lacksCurrent = stock > 0 && !_currentBubble;
    const bool lacksNext = stock > 1 && !_nextBubble;
    if (lacksCurrent)
        SetCurrentBubble(CreateBubble());
    if (lacksNext)
        _nextBubble = CreateBubble();

    // Still marked as building, so that a bubble that cannot be made is not asked for over and over.
    Refresh();
    building = false;
    // New bubbles need their colours checked against the field; a rebuild that created none leaves
    // the colours alone.
    if (lacksCurrent || lacksNext)
        RepaintBubbles();
    AlignBubbles();
}

Coroutine BubbleGun::SwapingBubbles()
{
    // While this is set, AlignBubbles and TryShoot return at once, so the pair is neither put back
    // nor fired in mid-swap.
    if (std::exchange(_swapping, true))
        co_return;

    for (float time = 0; time < swapSeconds; time += Time::deltaTime())
    {
        const float progress = EasingFunctions::EaseInOutQuad(time / swapSeconds);
        Put(_currentBubble, currentBubbleConnector, nextBubbleConnector, progress);
        Put(_nextBubble, nextBubbleConnector, currentBubbleConnector, progress);
        co_yield nextFrame;
    }

    // They stay where the last frame put them until something aligns them.
    if (_nextBubble)
        SetCurrentBubble(std::exchange(_nextBubble, _currentBubble));
    _swapping = false;
}

Ref<Bubble> BubbleGun::CreateBubble() const
{
    // Content that is not a bubble gives null, and the place in the clip stays empty.
    const auto* const design = dynamic_cast<const Bubble*>(_currentClipContent.get());
    if (!design)
        return nullptr;

    // A clone is loaded, so the content itself stays unchanged as the pattern for later bubbles.
    const auto bubble = Serializator::Clone(*design);
    if (bubble->colored())
        bubble->SetupVariable(ColoredVariable(ItemColor::Unknown, false));
    space->AddItem(bubble);
    bubble->bubbleBody->SetupForClip();
    if (bubble->animator)
        bubble->animator->Play("Show");
    return bubble;
}

// Every change of the current bubble goes through here, because the barrel's tint and the
// decorator must follow it. An empty place turns the barrel gray.
void BubbleGun::SetCurrentBubble(const Ref<Bubble>& bubble)
{
    _currentBubble = bubble;
    if (bubbleGunBody)
        bubbleGunBody->SetColor(bubble ? bubble->GetColor() : Color::gray);
    const auto decorator = context->Get<ColorDecorator>();
    if (const auto source = bubble.As<IDecorator>(); source && decorator)
        decorator->SetDecorator(source);
}

void BubbleGun::EmptyClip()
{
    Discard(_currentBubble);
    Discard(_nextBubble);
    SetCurrentBubble(nullptr);
}

int BubbleGun::LoadedStock() const
{
    return inventory ? inventory->GetCount(_currentClipContent.get()) : 0;
}

// The clip offers only colours that can be matched, and two different ones whenever it can.
void BubbleGun::RepaintBubbles()
{
    if (!edges)
        return;
    std::vector<ItemColor> colors = MatchableColors(*context, edges->edge());
    if (const auto next = _nextBubble.As<ColoredBubble>())
    {
        // The next bubble chooses first, and its colour is then barred to the current one. With
        // red and blue in view and both bubbles red, the next stays red and the current turns
        // blue. With a single colour in view, both share it.
        RepaintWithin(*next, colors);
        if (colors.size() > 1)
            std::erase(colors, next->color());
    }
    if (const auto current = _currentBubble.As<ColoredBubble>(); current && RepaintWithin(*current, colors))
        SetCurrentBubble(current);
}

void BubbleGun::AlignBubbles() const
{
    if (_swapping)
        return;
    // From a connector to itself at progress 0 there is no bulge, so the bubble takes exactly that
    // connector's place and scale.
    Put(_currentBubble, currentBubbleConnector, currentBubbleConnector, 0);
    Put(_nextBubble, nextBubbleConnector, nextBubbleConnector, 0);
}

}
