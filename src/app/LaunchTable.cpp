#include "app/LaunchTable.h"

#include "game/level/launch/InitialPoint.h"
#include "game/level/launch/Launcher.h"
#include "kit/runtime/content/Behaviour.h"
#include "kit/runtime/content/ContextedBehaviour.h"
#include "kit/runtime/haptics/Vibrator.h"
#include "kit/runtime/jobs/JobSystem.h"
#include "kit/runtime/time/FPSMonitor.h"
#include "kit/runtime/time/GameTime.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/labels/MaskReferences.h"
#include "kit/utilities/ObjectTag.h"

namespace Hexpop
{

namespace
{

void InitializeMaskReferences()
{
    MaskReferences::Initialize({
        {"IsLaunched", [] { return InitialPoint::IsLaunched() ? 1 : 0; }},
    });
}

}

LaunchModifierTable LaunchModifiers()
{
    return {[] { return std::make_shared<Launcher>(); }};
}

LaunchTable LaunchMethods()
{
    using enum LaunchThread;
    return {
        {-1000, "Zerith.UI.MaskReferences:Initialize", Main, InitializeMaskReferences},
        {Behaviour::INITIALIZATION_ORDER, "Zerith.Behaviour:InitializeOnLoad", Main, Behaviour::InitializeOnLoad},
        {ObjectTag::launchOrder, "Zerith.Utilities.ObjectTag:Initialize", Main, ObjectTag::Initialize},
        {0, "GameTime:Initialize", Main, GameTime::Initialize},
        {0, "Zerith.FPSMonitor:Initialize", Main, FPSMonitor::Initialize},
        {0, "Zerith.Jobs.JobSystem:Initialize", Worker, JobSystem::Initialize},
        {0, "Zerith.ContentManager.ContextedBehaviour:InitializeOnLoad", Main, ContextedBehaviour::InitializeOnLoad},
        {100, "Zerith.ComposedPages.ComposedPage:PrepareElements", Main, ComposedPage::PrepareElements},
        {1000, "Zerith.Vibrator:Start", Main, Vibrator::Start},
        {InitialPoint::launchOrder, "Hexpop.InitialPoint:Logic", Worker, InitialPoint::Logic},
    };
}

}
