/*
 * Gives each test an engine that behaves the same on every run. The constructor sets the global
 * state, such as the clock, the random seed, the data folder and the language, and starts
 * collecting the log; the Run methods then step frames by hand. The destructor empties the scene
 * and turns errors nobody took into test failures.
 */
#include "support/engine/EngineTest.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

namespace Vantra
{

EngineTest::EngineTest()
{
    Clock::MakeVirtual();
    Time::SetTimeScale(1);
    Random::Seed(1);
    Folders::SetData(dataFolder);
    // Comes after SetData, so that the preferences are those of this test's folder.
    Prefs::Reload();
    Application::SetSystemLanguages({"en"});
    RegisterComponents(Engine::Components());

    listener = Log::onMessage().Add([this](LogType type, const std::string& message) {
        logLines.push_back(message);
        if (type >= LogType::Error)
            errors.push_back(message);
    });
}

EngineTest::~EngineTest()
{
    // The listener is still attached here, so errors logged while objects are destroyed fail the
    // test too.
    Scene::Clear();
    Object::ReleaseDead();
    for (const std::string& error : TakeErrors())
        ADD_FAILURE() << "Logged: " << error;
    Log::onMessage().Remove(listener);
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        Engine::Step(frameSeconds);
}

void EngineTest::RunSeconds(float seconds)
{
    // Rounds to whole frames: 0.01 seconds are 0.6 frames and run one, 0.005 are 0.3 and run none.
    RunFrames(RoundToInt(seconds / frameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float timeoutSeconds)
{
    // The condition is checked before each frame and once after the last, so one that already
    // holds costs no frame. Ten seconds allow 600 frames.
    for (int left = RoundToInt(timeoutSeconds / frameSeconds); !condition(); --left)
    {
        if (left == 0)
            return false;
        RunFrames();
    }
    return true;
}

Ref<SceneObject> EngineTest::LoadScene(const std::string& yaml)
{
    const std::size_t first = Scene::roots().size();
    Scene::Load(DataNode::Parse(yaml, "scene.yaml"));
    return Scene::roots().at(first);
}

void EngineTest::AddTemplates(const std::string& yaml)
{
    Resources::AddTemplates(DataNode::Parse(yaml, "templates.yaml"));
}

std::vector<std::string> EngineTest::TakeErrors()
{
    Log::Flush();
    return std::exchange(errors, {});
}

}
