/*
 * Carries a typed line to its command and the command's lines back to the output text. OnSubmit
 * echoes the line and starts Execute on the updater's object; Execute steps the routine from
 * Commands::Execute, whose output callback is WriteLine. SetRunning swaps the enter and cancel
 * buttons around a run, and cancelRequest is the flag through which OnCancel reaches the loop.
 */
#include "devtools/console/ZConsole.h"

#include "devtools/ToolObjects.h"
#include "devtools/console/Commands.h"
#include "devtools/panel/DebugPanel.h"
#include "engine/platform/Input.h"
#include "engine/text/RichText.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/utilities/text/Strings.h"

#include <fmt/core.h>

namespace Zerith
{

Ref<ZConsole> ZConsole::Instance()
{
    return ToolObjects::FindOrLoad<ZConsole>("ZConsole");
}

Ref<DebugConsoleUpdater> ZConsole::Updater()
{
    return ToolObjects::FindOrCreate<DebugConsoleUpdater>("DebugConsoleUpdater");
}

void ZConsole::InitializeOnLoad()
{
    DebugPanel::AddDelegate("ZConsole", [] {
        // Invoking the click does what a press would: the panel locks, and so lets touches pass to
        // the console.
        DebugPanel::Instance()->lockButton->onClick.Invoke();
        if (const auto console = Instance())
            console->object().SetActive(true);
    });
}

void ZConsole::WriteLine(const std::string& line)
{
    // Lines repeat what was typed, markup and all.
    entries.push_back(WithTagsClosed(line));

    std::string builder = Join(entries, "\n");
    // Each dropped entry takes its newline with it: "abc" and "de" join to 6 bytes, and dropping
    // "abc" erases 4, which leaves "de". The newest entry stays however long it is.
    for (; builder.size() > maxOutputBytes && entries.size() > 1; entries.pop_front())
        builder.erase(0, entries.front().size() + 1);
    output->SetText(std::string(Trim(builder)));
}

void ZConsole::Clear()
{
    entries.clear();
    Hello();
}

void ZConsole::OnSubmit()
{
    const std::string typed = input->text();
    input->SetText("");
    input->Focus();
    OnSubmit(typed);
}

void ZConsole::OnSubmit(std::string_view command)
{
    command = Trim(command);
    if (command.empty())
        return;
    WriteLine(fmt::format("<i>> {}</i>", command));
    // The routine outlives this call, so it gets a string of its own instead of the view.
    Updater()->StartCoroutine(Execute(std::string(command)));
}

void ZConsole::OnCancel()
{
    cancelRequest = true;
    input->Focus();
}

void ZConsole::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("output", output);
    fields("input", input);
    fields("enter", enter);
    fields("cancel", cancel);
}

void ZConsole::Awake()
{
    enter->onClick.Add(this, [this] { OnSubmit(); });
    cancel->onClick.Add(this, &ZConsole::OnCancel);
    output->SetText("");
    input->SetText("");
}

void ZConsole::OnEnable()
{
    SetRunning(false);
    Hello();
    input->Focus();
}

// Late, so that the field has taken what was typed in the same frame as the Return key.
void ZConsole::LateUpdate()
{
    // Uses the focus seen a frame ago, so Return still counts if the field gives up its focus on
    // that key.
    if (wasFocused && Input::WasPressed(Key::Enter))
        OnSubmit();
    wasFocused = input->isFocused();
}

void ZConsole::Hello()
{
    WriteLine(ConsoleText::ColorizeText("Write 'help' to see the command list.", Color::gray));
    WriteLine(ConsoleText::ColorizeText("Write 'hide' to close the console.", Color::gray));
}

Coroutine ZConsole::Execute(std::string command)
{
    SetRunning(true);
    const Coroutine run = Commands::Execute(std::move(command), [this](const std::string& line) { WriteLine(line); });
    // What a step yields after a cancel is dropped, not waited for.
    while (run.MoveNext() && !cancelRequest)
        co_yield run.Current();
    SetRunning(false);
}

void ZConsole::SetRunning(bool running)
{
    // Cleared at both ends of a run, or an old request would stop the next command.
    cancelRequest = false;
    enter->object().SetActive(!running);
    cancel->object().SetActive(running);
}

}
