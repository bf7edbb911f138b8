/*
 * Queues messages on one thread of routines and plays each as show, pause and hide. The first
 * message creates and starts the thread, later ones reuse it, and killing the banner clears it.
 */
#include "game/meta/missions/MissionsNotification.h"

#include "engine/text/Label.h"
#include "kit/runtime/routines/CoroutineThread.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/localization/MyGameAssistant.h"

namespace Hexpop
{

namespace
{

constexpr float readingSeconds = 3;

}

void MissionsNotification::Show(std::string message, Type)
{
    if (!thread)
    {
        thread = std::make_shared<CoroutineThread>("Notifictions");
        GlobalCoroutine::Run(thread);
    }
    thread->AddInQueue(Showing(std::move(message)));
}

void MissionsNotification::Initialize()
{
    Behaviour::Initialize();
    animator = object().Get<ContentAnimator>();
}

void MissionsNotification::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("label", label);
}

void MissionsNotification::OnKill()
{
    // Queued routines use this banner's label and animator, so none may be left to run once it is
    // gone.
    Behaviour::OnKill();
    if (thread)
        thread->Clear();
}

// The message is taken by value because the routine can outlive the call that queued it.
Coroutine MissionsNotification::Showing(std::string message)
{
    WriteText(*label, std::move(message));
    co_yield animator->PlayAndWait("Show");
    co_yield Wait(readingSeconds);
    co_yield animator->PlayAndWait("Hide");
}

}
