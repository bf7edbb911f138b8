/*
 * Plays the real game and pairs what it costs with a yardstick taken close by. Play and avalanches
 * are set against a bare lattice of the same stage, building against a lower stage, and memory
 * against an earlier reading. The work happens in callbacks that run while a level is open, and a
 * frame there means one engine step plus its drawing. Order matters throughout, since the atlas,
 * the pools and the heap keep what earlier frames left in them.
 */
#include "bench/Measurements.h"

#include "autoplay/driver/Driver.h"
#include "autoplay/player/DrawnLevel.h"
#include "autoplay/player/Player.h"
#include "bench/BareLattice.h"
#include "bench/Gauges.h"
#include "bench/Stages.h"
#include "engine/Engine.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Rendering.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/Chunk.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/stage/FieldManager.h"
#include "game/level/stage/LevelEdges.h"
#include "kit/runtime/content/Reserve.h"
#include "kit/runtime/spaces/Space.h"

#include <malloc.h>

namespace Hexpop::Bench
{

namespace
{

constexpr int framesPerSecond = 60;
// Enough to keep every bubble moving, and little enough to leave the view where it is.
constexpr float swayImpulse = 0.02f;
// The last coin has landed by then.
constexpr int avalancheFrames = 5 * framesPerSecond;

DrawList& Picture()
{
    // One list serves the whole process. After a frame it still holds that frame's batches, which
    // is where the draw calls are counted.
    return ProcessWide<DrawList>();
}

// All of drawing but the graphics device's share, which includes keeping the atlas's pixels.
void Draw()
{
    Rendering::BuildScreen(Picture());
    Atlas::Shared().TakeUploads();
}

double FrameCost()
{
    return CostOf([] {
        Engine::Step(Driver::frameSeconds);
        Draw();
    });
}

// Once to and fro in a second.
float Swing()
{
    // Frame 15 of a second gives 1 and frame 45 gives -1. The pushes of a whole second cancel out,
    // so the bubbles sway without drifting.
    return std::sin(2 * pi * static_cast<float>(Time::frameCount() % framesPerSecond) / framesPerSecond);
}

double StepCost(BareLattice& lattice)
{
    // The same push that a free bubble of the game gets, given outside the measured part.
    lattice.Push({swayImpulse * Swing(), 0});
    return CostOf([&] { lattice.Step(); });
}

bool IsFree(const Bubble& bubble)
{
    return bubble.chunk() && bubble.rigidbody2D->bodyType() == BodyType::Dynamic;
}

void Sway(const LiveContext& context)
{
    // Only the free ones are visited: a walk over thousands would empty the processor's caches.
    const float freezeLine = context.Get<LevelEdges>()->freezY();
    // The search serves as a walk that can stop early: the test pushes each free bubble it meets,
    // and its answer ends the walk at the first one more than a row's pitch above the freeze line.
    // A free bubble that came after that one would get no push, so this relies on the lower
    // bubbles coming first.
    std::ignore = context.Contains<Bubble>([&](const Bubble& bubble) {
        if (IsFree(bubble))
        {
            bubble.rigidbody2D->WakeUp();
            bubble.rigidbody2D->AddImpulse({swayImpulse * Swing(), 0});
        }
        return bubble.position().y > freezeLine + slotPitch;
    });
}

int FreeRows(const LiveContext& context)
{
    // Counts the free bubbles of column 0, one for each row, so it gives the number of rows only
    // on a stage where that column is filled.
    return context.Count<Bubble>([](const Bubble& bubble) { return bubble.coordinate.X == 0 && IsFree(bubble); });
}

// Sweeps from wall to wall, so that the aiming line bounces.
Vector2 AimingPixel()
{
    // The pixel moves between 0.1 and 0.9 of the screen's width, at a constant height.
    return Screen::size() * Vector2{0.5f + 0.4f * Swing(), 0.35f};
}

double BuildingCost(Player& player, const Stage& stage)
{
    double cost = 0;
    PlayOn(DrawnLevel("one-bubble", {"A"}), player, [&](LiveContext& context) {
        Reserve::Root()->DestroyNow();
        Driver::RunFrames();
        // Else the smaller stage would pay for tidying the heap after the larger.
        malloc_trim(0);

        Order(stage);
        const auto field = context.GetArgument<FieldManager>();
        const float bottom = context.Get<LevelEdges>()->edge().yMax() + 1;
        // What the order itself sets going is counted too, not only the frames that follow.
        cost = CostOf([&] { field->space->coroutine.Run(field->BuildStage(bottom)); });
        for (int frames = 0; field->failed(); ++frames)
        {
            Require(frames < framesPerSecond, "the stage is built");
            cost += FrameCost();
        }
        cost += FrameCost();
    });
    // The share of one bubble, so that stages of different heights can be compared: 30 ms for 600
    // bubbles are 0.05 ms each.
    return cost / static_cast<double>(stage->slots.size());
}

}

void Comparison::Add(double measured, double yardstick)
{
    measurements.push_back(measured);
    yardsticks.push_back(yardstick);
    // Kept for each pair, because the median of the ratios is not the ratio of the medians. The
    // pairs 2 to 1, 9 to 3 and 4 to 4 have a median ratio of 2, while their medians are 4 and 3.
    ratios.push_back(measured / yardstick);
}

double Comparison::measured() const
{
    return Median(measurements);
}

double Comparison::yardstick() const
{
    return Median(yardsticks);
}

double Comparison::ratio() const
{
    return Median(ratios);
}

double Comparison::firstRatio() const
{
    return ratios.at(0);
}

PlayFigures MeasurePlay(Player& player, int rows, int seconds)
{
    PlayFigures figures;
    const Stage stage = FullStage(rows);
    PlayOn(stage, player, [&](LiveContext& context) {
        // Read from the running level and handed to the lattice, so that both worlds move the same
        // rows.
        figures.freeRows = FreeRows(context);
        BareLattice lattice(*stage, figures.freeRows);
        Driver::TouchDown(AimingPixel());

        // The second before the first lets the bare lattice settle, and fills the atlas.
        for (int second = 0; second <= seconds; ++second)
        {
            double frames = 0;
            double steps = 0;
            for (int frame = 0; frame < framesPerSecond; ++frame)
            {
                Sway(context);
                // Sent before the frame, so that the frame answers it, while the sending itself is
                // not counted.
                Driver::PointerMove(AimingPixel());
                frames += FrameCost();
                steps += StepCost(lattice);
                figures.drawCalls = std::max(figures.drawCalls, static_cast<int>(Picture().batches().size()));
            }
            // Second 0 is played but not kept, so `seconds` pairs remain, each the mean of 60
            // frames and 60 steps.
            if (second > 0)
                figures.frames.Add(frames / framesPerSecond, steps / framesPerSecond);
        }

        // The touch is cancelled, not lifted. The check after it makes sure that no shot changed
        // the bubbles while they were measured.
        Input::Feed::CancelAll();
        Require(Driver::CurrentPage() == "Field" && FreeRows(context) == figures.freeRows &&
                    context.Count<Bubble>(std::mem_fn(&Bubble::stageContent)) == std::ssize(stage->slots),
                "the stage stays as it is");
    });
    return figures;
}

Comparison MeasureAvalanche(Player& player, int repeats)
{
    Comparison worstFrames;
    const Stage stage = AvalancheStage();
    // One lattice serves all the repeats and goes on from where the last one left it.
    BareLattice lattice(*stage, smallRows);
    for (int repeat = 0; repeat < repeats; ++repeat)
    {
        PlayOn(stage, player, [&](LiveContext& context) {
            LevelEvents& events = LevelEvents::Of(&context);
            // The handlers hold the counters as well, so these last as long as the handlers do.
            const auto popped = std::make_shared<int>();
            const auto fallen = std::make_shared<int>();
            events.onBubbleHit.Add([popped](Bubble&) { ++*popped; });
            events.onBubbleFell.Add([fallen](Bubble&) { ++*fallen; });
            const auto struck = context.Get<Bubble>([](Bubble& bubble) { return bubble.coordinate == avalancheSlot; });

            // A player watches the level for a while before the first pop, and so has seen what its frames draw for the
            // first time, and the texts that take two frames to settle.
            for (int frame = 1; frame < framesPerSecond; ++frame)
                FrameCost();
            Sway(context);
            FrameCost();
            // The hit and the frame after it count as one, since both pass before the next
            // picture.
            double worst = CostOf([&] { struck->chunk()->Hit(struck->position()); });
            worst += FrameCost();
            std::vector<double> steps;
            // Starts at 1 because the frame with the hit was number 0. Game and lattice take
            // turns, so a busy machine slows both.
            for (int frame = 1; frame < avalancheFrames; ++frame)
            {
                steps.push_back(StepCost(lattice));
                worst = std::max(worst, FrameCost());
            }
            // The single worst frame is set against a typical step, so one slow step does not
            // flatter the game.
            worstFrames.Add(worst, Median(steps));
            Require(*popped == avalancheSize && *fallen == avalancheSize, "the whole avalanche comes down");
        });
    }
    return worstFrames;
}

Comparison MeasureBuilding(Player& player, int rows, int yardstickRows, int repeats)
{
    Comparison costs;
    for (int repeat = 0; repeat < repeats; ++repeat)
    {
        // Has a statement of its own because C++ leaves open which argument of a call is worked
        // out first.
        const double yardstick = BuildingCost(player, FullStage(yardstickRows));
        costs.Add(BuildingCost(player, FullStage(rows)), yardstick);
    }
    return costs;
}

Comparison MeasureMemory(Player& player, int sessions, int levelLimit)
{
    // Pictures take memory too, in the atlas and for text.
    const EventToken drawing = Driver::afterFrame().Add([] {
        // One frame in sixty is drawn, enough for the atlas and the texts to take their memory.
        if (Time::frameCount() % framesPerSecond == 0)
            Draw();
    });

    double early = 0;
    for (int session = 1; session <= sessions; ++session)
    {
        Require(player.PlaySession(levelLimit), "a session can be played to its end");
        // With 200 sessions this is the 20th. Below ten the division gives 0, and the first
        // session is taken instead, so there is an early figure whenever a session was played.
        if (session == std::max(sessions / 10, 1))
            early = ResidentMegabytes();
    }
    Comparison megabytes;
    // There is only this pair, so its medians are the two readings themselves.
    megabytes.Add(ResidentMegabytes(), early);

    // Otherwise the drawing would go on through the later measurements and add to them.
    Driver::afterFrame().Remove(drawing);
    Require(player.GoToMenu(), "the menu opens");
    return megabytes;
}

}
