// Reads any bytes as a level file, builds that stage in a running session, lets it move and draws it. Exceptions are
// fine; what must not happen is a crash, an endless loop, or a number that Box2D aborts on.

#include "Require.h"
#include "autoplay/driver/Driver.h"
#include "autoplay/player/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Rendering.h"
#include "game/field/bubbles/Bubble.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/stage/StageRun.h"
#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/routines/GlobalCoroutine.h"

#include <random>

using namespace Hexpop;

namespace
{

constexpr int framesInMotion = 3;
// In view, and below the session's own stage.
constexpr float stageHeight = 0;

struct Session
{
    Session()
    {
        PrepareHeadless({.dataFolder = scratch.path()}, 1);
        Application::SetDebugBuild(false);
        Require(LaunchHeadless({}, SkipTutorials) && Driver::WaitForPage("Launcher") &&
                Driver::TapButton("Bind.Start") && Driver::WaitForPage("Field"));
    }

    const TemporaryFolder scratch;
    DrawList picture;
};

std::shared_ptr<EndlessLevelPattern> Read(const std::string& text)
{
    std::shared_ptr<LevelPattern> pattern;
    const bool isRead = Guarded([&] {
        // First the header, as from the catalogue.
        pattern = LevelPattern::Load(text, true);
        if (pattern)
            pattern->LoadCompletely();
    });
    return isRead ? CastPointer<EndlessLevelPattern>(pattern) : nullptr;
}

}

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

// Random bytes mostly break the syntax, so every other mutation puts an awkward number in place of an ordinary one.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    constexpr std::string_view awkward[] = {"0",    "-1",    "299",  "99999", "2147483647", "-2147483648",
                                            "1e-4", "1e-30", "1e15", "3e38",  "NaN",        "Infinity"};
    std::minstd_rand random(seed);
    std::string text(data, size);
    const std::size_t begin = text.find_first_of("0123456789", random() % (size + 1));
    if (begin == std::string::npos || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    text.replace(begin, text.find_first_not_of(".0123456789", begin) - begin, awkward[random() % std::size(awkward)]);
    return text.copy(data, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static Session session;
    const auto pattern = Read({data, size});
    if (!pattern)
        return 0;

    const auto space = LevelSpace::Current();
    const auto stageContent = [&]() -> std::vector<Ref<BubbleLevelContent>> {
        return space->context()->GetAll<BubbleLevelContent>(std::mem_fn(&BubbleLevelContent::stageContent)).Snapshot();
    };
    const auto before = stageContent();
    const auto added = [&] { return Where(stageContent(), [&](const auto& item) { return !Contains(before, item); }); };

    const auto run = std::make_shared<StageRun>(space, pattern, stageHeight, size % 2 == 0);
    GlobalCoroutine::Run(Complete(run->Build()));
    for (const auto& bubble : CastIfPossible<Bubble>(added()))
    {
        if (bubble->rigidbody2D)
            bubble->rigidbody2D->SetBodyType(BodyType::Dynamic);
    }
    Driver::RunFrames(framesInMotion);
    Rendering::BuildScreen(session.picture);

    for (const auto& item : added())
    {
        if (item)
            item->Kill();
    }
    Driver::RunFrames();
    return 0;
}
