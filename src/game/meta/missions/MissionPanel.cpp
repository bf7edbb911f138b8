/*
 * Shows the session's mission: a title with its number, a label for each task, and a help line
 * once all are complete. Refresh blanks the cloned labels, applies the language's font and then
 * writes the texts. Without a session it changes nothing; without a mission it empties the title
 * and the help. GetTaskLabel supplies the labels, cloning the scene's own when a mission has more
 * than one task.
 */
#include "game/meta/missions/MissionPanel.h"

#include "engine/ui/Text.h"
#include "game/level/session/LevelSpace.h"
#include "game/meta/missions/Mission.h"
#include "game/meta/missions/MissionTask.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/localization/MyGameAssistant.h"
#include "kit/utilities/text/Strings.h"

namespace Hexpop
{

namespace
{

constexpr const char* titleKey = "Missions/Panel/title";
constexpr const char* restartKey = "Missions/Panel/restartHelp";

// An open task that shows no progress leaves the label's style as it was.
void WriteTask(Text& label, const MissionTask& task)
{
    std::string text = task.GetDescription();
    if (task.IsComplete())
        label.SetStrikethrough(true);
    else if (const auto progress = task.GetProgress())
    {
        // A progress of "3/10", for example, adds " (3/10)" to the description. A completed task
        // is struck through instead.
        text += " (" + *progress + ")";
        label.SetStrikethrough(false);
    }
    WriteText(label, text);
}

}

std::vector<std::string> MissionPanel::GetLocalizationKeys()
{
    return {titleKey, "Missions/Panel/allMissionsComplete", restartKey};
}

Ref<Text> MissionPanel::GetTaskLabel(int index)
{
    // Index 0 is the scene's own label, and index n is clone n - 1. With no clones yet, index 2
    // makes two and returns the second.
    if (index < 1)
        return taskLabel;

    const SceneObject& first = taskLabel->object();
    while (std::ssize(taskLabels) < index)
        taskLabels.push_back(first.Clone(first.parent())->Get<Text>());
    return taskLabels[index - 1];
}

void MissionPanel::Refresh()
{
    const auto session = LevelSpace::Current();
    if (!session)
        return;

    // Clones are kept between refreshes, so one that the present mission does not need would
    // otherwise go on showing an old task.
    for (const auto& label : taskLabels)
        label->SetText("");
    // Also with no mission, so that the first task label, which then keeps its words, is in the language's font.
    for (const auto& label : {help, title, taskLabel})
        ApplyLanguageFont(*label);

    const auto mission = session->context()->GetArgument<Mission>();
    if (!mission)
    {
        title->SetText("");
        help->SetText("");
        return;
    }

    for (int i = 0; i < std::ssize(mission->tasks); ++i)
        WriteTask(*GetTaskLabel(i), *mission->tasks[i]);

    const bool done = mission->IsComplete();
    // The star behind a completed mission's title refers to the help line, which begins with the
    // same sign.
    WriteText(*title, FormatText(Localization::Get(titleKey), mission->order) + (done ? " *" : ""));
    WriteText(*help, done ? "* " + Localization::Get(restartKey) : "");
}

void MissionPanel::Describe(Fields& fields)
{
    ContextedBehaviour::Describe(fields);
    // The clones in taskLabels are not described, since GetTaskLabel makes them when they are
    // needed.
    fields("title", title);
    fields("help", help);
    fields("taskLabel", taskLabel);
}

}
