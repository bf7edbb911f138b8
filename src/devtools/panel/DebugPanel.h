#pragma once

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "kit/runtime/routines/DelayedAccess.h"

#include <map>

namespace Zerith
{

// An overlay of named values and action buttons, in categories that can be shown and hidden. It also mirrors the log.
// While locked it is see-through and lets touches pass. Main thread only.
class DebugPanel final : public Component
{
public:
    // Made on first use. Empty outside a debug build, where the functions below do nothing.
    static Ref<DebugPanel> Instance();
    // False for good once the panel has been closed.
    static bool isActive();

    // There is one row for each name and category.
    static void Log(const std::string& name, const std::string& category, const std::string& message);
    static void Log(const std::string& name, const std::string& message) { Log(name, "N/A", message); }
    static void Log(const std::string& name, const std::string& category, const std::string& stackTrace,
                    const std::string& message);
    // Adds a button, or gives the one of that name another action.
    static void AddDelegate(const std::string& name, std::function<void()> action);
    // Removes the rows. Categories and buttons stay.
    static void Clear();

    bool lockOnStart = true;
    // Only in an editor.
    bool ignoreDefLogOnStart = true;
    bool hideNewCategories = true;
    bool onlyInDebugMode = true;

    Ref<SceneObject> textItemTemplate;
    Ref<SceneObject> buttonItemTemplate;
    Ref<SceneObject> categoryItemTemplate;

    // Holds the rows and the action buttons.
    Ref<SceneObject> logContent;
    Ref<SceneObject> categoryContent;
    Ref<SceneObject> controlPanel;
    Ref<CanvasGroup> group;
    // Outside `group`, so that it takes touches while the panel is locked.
    Ref<SceneObject> unlockPanel;

    Ref<Button> lockButton;
    Ref<Button> unlockButton;
    Ref<Button> clearButton;
    // Switches the mirror of the log off and on.
    Ref<Button> deflogButton;
    Ref<Button> showAllButton;
    Ref<Button> hideAllButton;
    Ref<Button> closeButton;

    void Describe(Fields& fields) override;

private:
    struct Message
    {
        std::string name;
        std::string category;
        Ref<Text> display;
    };

    struct Category
    {
        // Whether it is shown.
        bool state = false;
        Ref<Button> button;
    };

    struct LogLine
    {
        LogType type;
        std::string text;
    };

    void Awake() override;
    void Update() override;

    void ShowMessage(const std::string& name, const std::string& category, const std::string& text);
    Message RegisterNewMessage(const std::string& name, const std::string& category);
    Ref<Button> RegisterNewDelegate(const std::string& name);
    void RegisterNewCategory(const std::string& name);

    bool IsShown(const std::string& category) const;
    void SetShown(const std::string& category, bool shown);
    void SetAllShown(bool shown);
    void SetLocked(bool value);
    void UpdateButtons();
    void SetIgnoreDefLog(bool value);

    void HandleLog(LogType type, const std::string& logString);
    void MirrorLog();

    static constexpr float systemRowSeconds = 0.5f;

    std::map<std::string, Category> categories;
    // By name + "_" + category: the name "a_b" in "c" shares its row with "a" in "b_c".
    std::map<std::string, Message> messages;
    std::map<std::string, Ref<Button>> buttons;
    std::vector<LogLine> unmirrored;
    DelayedAccess updateAccess{systemRowSeconds};
    bool ignoreDefLog = false;
    bool locked = false;
};

}
