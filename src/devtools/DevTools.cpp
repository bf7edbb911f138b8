/*
 * Joins the developer tools to the rest of the program. The two tables make their types known in
 * every build, but Start does its work only in a debug build: it puts the panel and the profiler
 * behind Diagnostics, creates the profiler's object and fills the console with commands.
 */
#include "devtools/DevTools.h"

#include "devtools/Test.h"
#include "devtools/ToolObjects.h"
#include "devtools/console/Commands.h"
#include "devtools/console/ZConsole.h"
#include "devtools/panel/DebugPanel.h"
#include "devtools/profiler/Profiler.h"
#include "devtools/selftest/SerializatorTest.h"
#include "devtools/selftest/TestSerializable.h"
#include "engine/platform/Application.h"
#include "kit/runtime/diagnostics/Diagnostics.h"

namespace Hexpop::DevTools
{

namespace
{

// Lets the lower layers log, add buttons and measure through IDiagnostics, without including
// anything of the tools.
class PanelAndProfiler final : public IDiagnostics
{
public:
    void Log(const std::string& name, const std::string& category, const std::string& message) override
    {
        DebugPanel::Log(name, category, message);
    }

    void AddDelegate(const std::string& title, std::function<void()> action) override
    {
        DebugPanel::AddDelegate(title, std::move(action));
    }

    std::function<void()> BeginArea(std::string_view name) override
    {
        // The returned function owns the area and completes it when called. The result is empty
        // when the profiler gives no area, so it has to be tested before the call.
        if (auto area = Profiler::Area(name))
            return [area = std::move(area)] { area->CompleteArea(); };
        return nullptr;
    }
};

}

ComponentTable Components()
{
    return {
        ComponentType::Of<DebugConsoleUpdater>(),
        ComponentType::Of<DebugPanel>(),
        ComponentType::Of<Profiler>(),
        ComponentType::Of<Test>(),
        ComponentType::Of<ZConsole>(),
    };
}

SerializableTable Serializables()
{
    // These names are independent of the C++ ones: the nested TestSerializableChild::A is
    // registered without its outer class.
    return {
        SerializableType::Of<TestSerializable>("Zerith.Serialization.TestSerializable"),
        SerializableType::Of<TestSerializableChild>("Zerith.Serialization.TestSerializableChild"),
        SerializableType::Of<TestSerializableChild::A>("Zerith.Serialization.A"),
    };
}

void Start(const QuickCommandTable& quickCommands)
{
    if (!Application::isDebugBuild())
        return;

    Diagnostics::Connect(std::make_shared<PanelAndProfiler>());
    ToolObjects::FindOrCreate<Profiler>("Profiler");

    // The console tries quick commands in the order of registration, so one of the lower layers
    // wins over one of the self-test that accepts the same line.
    Commands::Register(quickCommands);
    Commands::Register(SerializatorTest::Commands());
    ZConsole::InitializeOnLoad();
}

}
