/*
 * Takes a stage from pattern to playable field and later removes it. BuildStage publishes the
 * road's next pattern in the context, builds its content in slices of time, and only then has
 * LevelEdges fit the walls round it. PreparingEffects spreads the cost of the coming effects over
 * frames, and ClearField stops it by raising a shared counter. ClearField itself ends only when
 * the last item of the old content is gone.
 */
#include "game/level/stage/FieldManager.h"

#include "engine/core/Log.h"
#include "game/field/Measures.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/Chunk.h"
#include "game/field/colors/ColorMask.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/content/BubbleLevelContent.h"
#include "game/level/content/ContentTraits.h"
#include "game/level/launch/InitialPoint.h"
#include "game/level/stage/LevelEdges.h"
#include "game/level/stage/PreparedAhead.h"
#include "game/level/stage/StageRun.h"
#include "game/meta/menu/FieldUI.h"
#include "game/meta/missions/Mission.h"
#include "game/meta/missions/MissionPanelField.h"
#include "game/meta/missions/MissionTask.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/tutorials/Tutorial.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/utilities/effects/IEffect.h"
#include "kit/utilities/effects/PrepareLooks.h"
#include "kit/utilities/random/ZRandom.h"

#include <map>

namespace Hexpop
{

namespace
{

constexpr float buildBudgetSeconds = 0.05f;
constexpr float missionPanelHeight = 7;

// The most bubbles that the frame of a hit bursts: the slots within the wave's head start of the impact, which lies on
// the surface of the bubble hit.
int MostBurstInOneFrame()
{
    const float reach = Chunk::waveHeadStart + bubbleRadius;
    const int rows = CeilToInt(reach / (slotPitch * FieldManager::hexaYScale));
    // The extra column makes up for the half slot by which rows are shifted against each other.
    const int columns = CeilToInt(reach / slotPitch) + 1;
    const hexa hit{columns, 0};
    // In a grid of 2 * columns + 1 the hit slot is the middle one: with 3 columns the grid is 7
    // wide and slot 3 lies at x = 0. The loops below then cover the same distance on either side.
    const Vector2 centre = FieldManager::SlotPosition(hit, 2 * columns + 1);
    int count = 0;
    for (int Y = -rows; Y <= rows; ++Y)
    {
        for (int X = 0; X <= 2 * columns; ++X)
            count += Distance(FieldManager::SlotPosition({X, Y}, 2 * columns + 1), centre) <= reach;
    }
    return count;
}

}

FieldManager::FieldManager(const Ref<LiveContext>& context)
    : context(context), space(context->GetArgument<Space>()), preparedAhead(PreparedAhead::Hold())
{
}

Vector2 FieldManager::SlotPosition(hexa coordinate, int columns)
{
    // In a stage of 5 columns, X = 0 lies at -2 pitches in an even slot and at -1.5 in the others.
    const float column = static_cast<float>(coordinate.X) + (coordinate.even() ? 0 : 0.5f);
    return Vector2{column - static_cast<float>(columns - 1) / 2, static_cast<float>(coordinate.Y) * hexaYScale} *
           slotPitch;
}

Coroutine FieldManager::BuildStage(float Y)
{
    // Set before the first wait and taken back only on the last line, so that an early return or
    // an exception anywhere between leaves the stage marked as failed.
    _failed = true;
    while (!InitialPoint::IsLevelsLoaded())
        co_yield nextFrame;

    const auto pattern = context->Get<LevelRoad>()->GetNextPattern();
    if (!pattern)
        co_return;
    const auto colorMask = context->GetArgument<ColorMask>();
    colorMask->Randomize();
    colorMask->count = pattern->colors;
    // The walls are measured from this argument, so it has to be in place before BuildWalls, which
    // throws without it.
    context->SetArgument(pattern);

    // The panel stands at the given height and the stage moves up above it: with Y = 20, row 0
    // goes to 27. If the panel fails, Y stays as it was and the stage is built all the same.
    Guarded([&] { Y += PlaceMissionPanel(Y) ? missionPanelHeight : 0; });
    const bool invert = pattern->allowToInvert && ZRandom::main().Chance(0.5f);
    co_yield Complete(std::make_shared<StageRun>(space, pattern, Y, invert)->Build(),
                      DelayedAccess(buildBudgetSeconds));
    // The complete content has a frame to itself before the walls are fitted round it.
    co_yield nextFrame;

    for (const auto& bubble : context->GetAll<Bubble>(std::mem_fn(&Bubble::stageContent)))
        bubble->PrepareLook();

    const auto edges = context->Get<LevelEdges>();
    // BuildWalls reads the offset, so it comes first. It includes the height of the mission panel.
    edges->offset = Y;
    edges->BuildWalls();
    edges->RefreshBodyTypes();
    _failed = false;
}

Coroutine FieldManager::PreparingEffects()
{
    // A pop sets off a crowd of effects in one frame, which would otherwise rasterise all their pictures in it. What
    // the code writes into them is a count.
    const Ref<SceneObject> parent = space->root;
    // If ClearField runs during one of the waits below, the counter no longer matches and the
    // preparation ends.
    const unsigned stage = cleared;
    DelayedAccess budget(buildBudgetSeconds);
    if (const auto fieldUI = context->Get<FieldUI>())
        fieldUI->PrepareCounters();
    for (const auto& effect : AssetManager::GetPrefabList<IEffect>())
    {
        if (!parent || cleared != stage)
            co_return;
        PrepareLooks(effect->object(), everyDigit, &parent->transform());
        if (budget.GetAccess())
            co_yield nextFrame;
    }

    // And the frame of a large pop's hit bursts dozens of bubbles, each into a copy of its effect.
    static const int mostBurst = MostBurstInOneFrame();
    std::map<std::string, int> bursts;
    for (const auto& bubble : context->GetAll<Bubble>(std::mem_fn(&Bubble::stageContent)))
    {
        if (!bubble->destroyingEffect.empty())
            ++bursts[bubble->destroyingEffect];
    }
    // An effect needs no more copies than the stage has bubbles that use it, nor more than one hit
    // can burst at once. Copies that are already waiting count towards the number.
    for (const auto& [name, count] : bursts)
    {
        const auto effect = AssetManager::GetPrefab<IEffect>(name);
        while (effect && AssetManager::CopiesAhead(effect) < std::min(count, mostBurst))
        {
            AssetManager::CopyAhead(effect);
            if (budget.GetAccess())
                co_yield nextFrame;
            if (cleared != stage)
                co_return;
        }
    }
}

// Once in a session, under the first stage that is built outside a tutorial.
bool FieldManager::PlaceMissionPanel(float Y)
{
    // The mission set as an argument below is what keeps a second panel from appearing in the same
    // session.
    if (Tutorial::IsPlaying() || context->GetArgument<Mission>())
        return false;

    auto mission = Mission::GetCurrentMission();
    // A finished or absent mission is replaced by the active one, and the profile is told even if
    // that is null.
    if (!mission || mission->IsComplete())
    {
        mission = Mission::GetActiveMission();
        UserProfile::Current().SetCurrentMission(mission);
    }
    if (!mission)
        return false;

    // Set before the tasks start, so that they can already find their mission in the context they
    // are given.
    context->SetArgument(mission);
    for (const auto& task : mission->ActiveTasks())
        task->Start(context);
    space->Spawn<MissionPanelField>()->SetPosition({0, Y});
    return true;
}

Coroutine FieldManager::ClearField()
{
    ++cleared;
    PreparedAhead::GiveBack();
    // The snapshot fixes what is cleared and waited for. Content that appears later does not
    // prolong the wait.
    std::vector<Ref<BubbleLevelContent>> content =
        context->GetAll<BubbleLevelContent>(std::mem_fn(&BubbleLevelContent::stageContent)).Snapshot();
    // What cannot be trimmed, or has been trimmed already, goes at once. The second pass trims the
    // rest, which then leave in their own time.
    for (const auto& item : content)
    {
        if (const auto trimmable = item.As<ITrimmable>(); item && (!trimmable || trimmable->IsTrimmed()))
            item->Kill();
    }
    for (const auto& item : content)
    {
        // An item whose trimming fails is killed, or the wait below might never end.
        if (item && !Guarded([&] { item.As<ITrimmable>()->Trim(); }))
            item->Kill();
    }

    // Each round drops the references whose objects are gone, until none is left.
    while (!(content = NotNull(content)).empty())
        co_yield nextFrame;
}

Ref<SceneObject> FieldManager::root() const
{
    return space->root;
}

}
