/*
 * Explains one kind of level object by pointing the screen hint at an instance of it. Start
 * accepts when the field page is open and an object with `levelContentID` lies in view. Logic then
 * waits for the screen to settle, picks an object, and keeps the hint on it frame by frame until
 * the player closes it. OnEnd takes down whatever hint is left, so Logic can leave early without
 * cleaning up.
 */
#include "game/meta/tutorials/LevelContentTutorial.h"

#include "game/field/Measures.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/session/SessionUI.h"
#include "game/level/stage/LevelCamera.h"
#include "game/level/stage/LevelEdges.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/utilities/math/Vectors.h"

#include <fmt/format.h>

namespace Hexpop
{

namespace
{

constexpr const char* localizationKeyFormat = "Tutorials/LevelContent/{0}";

}

std::vector<std::string> LevelContentTutorial::GetKeys()
{
    std::vector<std::string> keys;
    for (const auto& tutorial : storage().Items<LevelContentTutorial>())
        keys.push_back(tutorial->TextKey());
    return keys;
}

void LevelContentTutorial::Serialize(Writer& writer) const
{
    Tutorial::Serialize(writer);
    writer.Write("contentID", levelContentID);
}

void LevelContentTutorial::Deserialize(const Reader& reader)
{
    Tutorial::Deserialize(reader);
    reader.Read("contentID", levelContentID);
}

bool LevelContentTutorial::Start(Coroutine& logic)
{
    const auto space = LevelSpace::Current();
    const auto edges = space ? space->context()->Get<LevelEdges>() : nullptr;
    if (!edges || !UIManager::Instance()->IsCurrentPage(SessionUI::fieldPage))
        return false;

    // Less half a slot on each side, so that the whole object is in view.
    const Rect view = Resize(edges->edge(), edges->edge().size() - Vector2::one * slotPitch);
    const auto isInView = [&](const BubbleLevelContent& content) {
        return content.ID == levelContentID && view.Contains(content.position());
    };
    // Refusing leaves the tutorial unseen, so a later camera move can offer it again.
    if (!space->context()->Contains<BubbleLevelContent>(isInView))
        return false;

    logic = Logic();
    return true;
}

void LevelContentTutorial::OnEnd()
{
    // Logic may have ended before it found a hint; then there is nothing to undo.
    if (const auto last = std::exchange(hint, std::nullopt))
    {
        last->closeButton->onClick.Clear();
        last->Hide();
    }
}

std::string LevelContentTutorial::TextKey() const
{
    return fmt::format(localizationKeyFormat, ID);
}

Coroutine LevelContentTutorial::Logic()
{
    const auto space = LevelSpace::Current();
    const auto context = space->context();
    const auto rule = context->Get<LevelRule>();
    co_yield UIManager::WaitAnimation();
    while (rule && rule->Has(LevelRule::State::Lifting))
        co_yield nextFrame;

    // The waits above span frames in which the session may end or the page may change, so these
    // are tested afresh.
    const auto view = context.Get() ? context->Get<LevelCamera>() : nullptr;
    if (!space || !view || !UIManager::Instance()->IsCurrentPage(SessionUI::fieldPage))
        co_return;

    // Picks the object nearest to the camera's position; squared distances give the same order as
    // real ones.
    const auto target = GetMin(
        context->GetAll<BubbleLevelContent>([this](const auto& content) { return content.ID == levelContentID; }),
        [&](const auto& content) { return (content->position() - view->position()).sqrMagnitude(); });
    hint = target ? ScreenHint::Find() : std::nullopt;
    if (!hint)
        co_return;

    // Kept outside the loop, so that the hint stays at the last known place if the object goes
    // away.
    Vector2 spot = target->position();
    hint->closeButton->onClick.Clear();
    hint->Show(Localization::Get(TextKey()), spot);
    co_yield UIManager::WaitAnimation();

    const auto closed = std::make_shared<bool>(false);
    // Added after the opening animation, so an earlier click does not count. The flag is shared
    // and not a local captured by reference, because the handler can outlive this coroutine.
    hint->closeButton->onClick.Add([closed] { *closed = true; });
    while (space && hint->IsShown())
    {
        if (target)
            spot = target->position();
        if (!*closed)
            hint->Follow(spot, view->position().y);
        else if (hint->Retract())
        {
            // A closed hint counts as seen once its arrow is fully drawn in. If the hint is hidden
            // before that, the loop ends without this call.
            MarkAsComplete();
            co_return;
        }
        co_yield nextFrame;
    }
}

}
