/*
 * Sets the gun up and connects it to its surroundings. EmitBody ties the body, the swap button and
 * the spot of the next bubble to the clip. OnAddToSpace then brings in the stock, the level
 * events, the camera, the touch controls and the edges, and loads the first bullet last, because
 * loading draws on the stock.
 */
#include "game/field/gun/BubbleGun.h"

#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "game/field/Measures.h"
#include "game/field/Tokens.h"
#include "game/field/bubbles/ColoredBubble.h"
#include "game/field/gun/BubbleGunBody.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/level/stage/LevelCamera.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/Inventory.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/runtime/controls/CameraOperator.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/decor/TransformConnector.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

void BubbleGun::Place(const Rect& edge)
{
    // One slot pitch above the lower edge: with the edge at -5 and a pitch of 1, the gun would
    // stand at -4.
    SetPosition({edge.center().x, edge.yMin() + slotPitch});
    // The clip cannot wait for the linker to move the body: it would trail behind during a lift.
    if (body)
        body->transform().SetPosition(position());
    AlignBubbles();
}

std::shared_ptr<BubbleLevelContent> BubbleGun::originalBullet() const
{
    return GetItem<ColoredBubble>(originalBulletID);
}

void BubbleGun::Serialize(Writer& writer) const
{
    BubbleLevelContent::Serialize(writer);
    // The keys have to match those in Deserialize, or a stored gun loses its values.
    writer.Write("bullet", originalBulletID);
    writer.Write("period", dotsPeriod);
    writer.Write("range", range);
    writer.Write("speed", bubbleSpeed);
}

void BubbleGun::Deserialize(const Reader& reader)
{
    BubbleLevelContent::Deserialize(reader);
    reader.Read("bullet", originalBulletID);
    reader.Read("period", dotsPeriod);
    reader.Read("range", range);
    reader.Read("speed", bubbleSpeed);
}

Ref<SpaceMonitorObject> BubbleGun::EmitBody()
{
    const auto emitted = BubbleLevelContent::EmitBody();
    // Null if the body is of another type, in which case there are no trace dots and no connector
    // for the barrel.
    bubbleGunBody = emitted.As<BubbleGunBody>();
    if (bubbleGunBody)
    {
        traceDots = TraceDots(bubbleGunBody->traceDotOriginal);
        currentBubbleConnector = bubbleGunBody->currentBubbleConnector;
    }

    if (const auto swapButton = Behaviour::GetByID<ButtonBinder>(swapButtonID))
    {
        // Handlers left on the button would run beside this one, and a second swap would undo the
        // first. This also removes those that others have added.
        swapButton->onClick.Clear();
        swapButton->onClick.Add(this, &BubbleGun::SwapBubbles);
    }
    if (const auto nextSpot = Behaviour::GetByID<TransformConnector>(nextBubbleSpotID))
    {
        // The next bubble sits at this spot, so it is aligned again whenever the spot moves or
        // changes size.
        nextSpot->onMove.Add(this, &BubbleGun::AlignBubbles);
        nextSpot->onScale.Add(this, &BubbleGun::AlignBubbles);
        nextBubbleConnector = &nextSpot->transform();
    }
    return emitted;
}

void BubbleGun::OnAddToSpace(Space& space)
{
    // The base makes the gun a listener of the UI's refresh, which reads the stock.
    inventory = space.Spawn<Inventory>();
    BubbleLevelContent::OnAddToSpace(space);
    rule = context->Get<LevelRule>();

    events().onLostBubble.Add(this, [this] { _emittedBubble = nullptr; });
    events().onLevelComplete.Add(this, [this] {
        // The shot is forgotten before it is hit, so whatever the hit sets off finds none in
        // flight.
        if (const auto shot = std::exchange(_emittedBubble, nullptr))
            shot->Hit();
    });

    const auto onCamera = [this](LevelCamera& caught) {
        camera = &caught;
        caught.onMove.Add(this, [this](Vector2) { AlignBubbles(); });
    };
    const auto onOperator = [this](CameraOperator& caught) {
        caught.controls->onTouch.Add(this, &BubbleGun::OnTouch);
        caught.controls->onNonTouch.Add(this, &BubbleGun::OnNonTouch);
        caught.controls->onTouchEnd.Add(this, &BubbleGun::OnTouchEnd);
    };
    const auto onEdges = [this](LevelEdges& caught) {
        edges = &caught;
        // Catching the edges is what first puts the gun in its place here.
        Place(caught.edge());
    };
    space.BlindCatch<LevelCamera>(onCamera, this);
    space.BlindCatch<CameraOperator>(onOperator, this);
    space.BlindCatch<LevelEdges>(onEdges, this);

    counter = ObjectTag::Get("Field.BubbleCount");
    // The label is looked for among inactive children too, so a hidden counter still gets its
    // text.
    counterText = counter ? counter->GetInChildren<Label>(Inactive::Include) : nullptr;
    const auto bullet = originalBullet();
    // The gun then stays in the space with its listeners, but with no charge and nothing loaded.
    if (!bullet)
    {
        Log::Error("The gun's bullet '{}' is not a coloured bubble of the level content", originalBulletID);
        return;
    }
    // The charge must be in stock before SetBullet, which loads from there.
    inventory->Add(bullet, Upgrades::InitialCharge());
    SetBullet(bullet);
}

void BubbleGun::OnEnable()
{
    BubbleLevelContent::OnEnable();
    SetEnable(true);
}

void BubbleGun::OnDisable()
{
    BubbleLevelContent::OnDisable();
    SetEnable(false);
}

void BubbleGun::SetEnable(bool enable) const
{
    // Only the clip follows the gun's state; a shot in flight is left as it is.
    for (const auto& bubble : {_nextBubble, _currentBubble})
    {
        if (bubble)
            bubble->SetEnabled(enable);
    }
}

void BubbleGun::PlayFeedback(const std::string& cue) const
{
    // The animator and the sound are each optional, so a cue may play on one of them alone.
    if (animator)
        animator->Play(cue);
    if (sound)
        sound->Play(cue);
}

}
