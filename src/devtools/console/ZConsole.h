#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "kit/Kit.h"

#include <deque>

namespace Zerith
{

// Runs the console's commands on an object of its own, so that they go on while the window is hidden.
class DebugConsoleUpdater final : public Component
{
};

// The window in which a developer types commands. Runs may overlap; they then share the two buttons.
class ZConsole final : public Component
{
public:
    // Beyond this the oldest entries go, since each new one has the whole output laid out again.
    static constexpr std::size_t maxOutputBytes = 16 * 1024;

    // Both are made on first use, the window hidden. Empty outside a debug build.
    static Ref<ZConsole> Instance();
    static Ref<DebugConsoleUpdater> Updater();

    // Puts the button that opens the console on the debug panel.
    static void InitializeOnLoad();

    Ref<Text> output;
    Ref<InputField> input;
    Ref<Button> enter;
    Ref<Button> cancel;

    void WriteLine(const std::string& line);
    // Leaves only the greeting.
    void Clear();

    // Submits what has been typed.
    void OnSubmit();
    void OnSubmit(std::string_view command);
    // The running command still takes its next step.
    void OnCancel();

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void Hello();
    Coroutine Execute(std::string command);
    void SetRunning(bool running);

    // What the output shows, oldest first.
    std::deque<std::string> entries;
    bool wasFocused = false;
    bool cancelRequest = false;
};

}
