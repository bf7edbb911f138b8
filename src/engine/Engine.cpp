/*
 * Runs one frame in a fixed order and holds the hooks that other code attaches to it. Time and
 * input are set first, then come physics, pointers, updates, routines and animation, and late
 * updates follow once those have moved things. Destruction, layout and the release of dead objects
 * close the frame.
 */
#include "engine/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/layout/Layout.h"

#include <malloc.h>
#include <utility>

namespace Vantra::Engine
{

namespace
{

struct Hooks
{
    Event<> onUpdate;
    Event<> onLateUpdate;
    bool returnsMemory = false;
};

}

void Step(float seconds)
{
    if (Clock::IsVirtual())
        Clock::Advance(seconds);
    Time::BeginFrame(seconds);
    Input::Latch();
    Log::Flush();

    Physics::Advance(Time::deltaTime());

    Pointers::Dispatch();

    Scene::Update();
    Guarded([] { onUpdate().Invoke(); });
    Scene::StepRoutines();

    Animation::AdvanceAll();

    ParticleSystem::StepAll();

    Scene::LateUpdate();
    Guarded([] { onLateUpdate().Invoke(); });
    Scene::DestroyPending();
    Layout::Refresh();
    Canvas::AnnounceMoves();
    Object::ReleaseDead();
    // Taking the flag resets it, so several requests in one frame trim once. It comes after
    // ReleaseDead so that memory freed there is included.
    if (std::exchange(ProcessWide<Hooks>().returnsMemory, false))
        malloc_trim(0);
    Prefs::Save();
}

Event<>& onLateUpdate()
{
    return ProcessWide<Hooks>().onLateUpdate;
}

void ReturnFreeMemory()
{
    ProcessWide<Hooks>().returnsMemory = true;
}

Event<>& onUpdate()
{
    return ProcessWide<Hooks>().onUpdate;
}

void Shutdown()
{
    Application::Quit();
    Scene::NotifyQuit();
    Guarded([] { Application::onQuit().Invoke(); });
    Log::Close();
    // Saved last, so that changes made by the quit handlers are written too.
    Prefs::Save();
}

}
