/*
 * Builds an overlay out of cloned templates: text rows, action buttons and one switch for each
 * category. A message goes to ShowMessage, which finds its row by key or makes it, registering the
 * category first. What is visible follows from each category's state and the locked flag; SetShown
 * and SetLocked change these and then bring the scene objects into line. Log lines take a detour:
 * HandleLog only queues them, and MirrorLog turns them into rows on an engine update.
 */
#include "devtools/panel/DebugPanel.h"

#include "devtools/ToolObjects.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "kit/runtime/time/FPSMonitor.h"

namespace Zerith
{

namespace
{

constexpr const char* delegatesCategory = "Delegates";
constexpr const char* systemCategory = "System";
constexpr const char* warningCategory = "Warning";
constexpr const char* errorCategory = "Error";
constexpr const char* logCategory = "Log";

constexpr Color systemColor{0.4f, 1, 0.6f};
constexpr Color warningColor{0.9f, 0.9f, 0.4f};
constexpr Color errorColor{1, 0.4f, 0.4f};
// Of the locked panel, and of the button of a hidden category.
constexpr float dimmedAlpha = 0.5f;

Color ColorOf(const std::string& category)
{
    if (category == systemCategory)
        return systemColor;
    if (category == warningCategory)
        return warningColor;
    return category == errorCategory ? errorColor : Color::white;
}

const char* CategoryOf(LogType type)
{
    // Relies on the order of LogType: Error and whatever ranks above it count as errors.
    if (type >= LogType::Error)
        return errorCategory;
    return type == LogType::Warning ? warningCategory : logCategory;
}

// The template must carry a Button itself and have a Text among its children for the title.
Ref<Button> AddButton(const Ref<SceneObject>& itemTemplate, const Ref<SceneObject>& parent, const std::string& title)
{
    const auto item = itemTemplate->Clone(parent);
    item->GetInChildren<Text>()->SetText(title);
    return item->Get<Button>();
}

void Tint(const Ref<Button>& button, Color color)
{
    button->object().Get<Image>()->SetColor(color);
}

}

Ref<DebugPanel> DebugPanel::Instance()
{
    return ToolObjects::FindOrLoad<DebugPanel>("DebugPanel");
}

bool DebugPanel::isActive()
{
    const auto panel = Instance();
    return panel && panel->object().activeSelf();
}

void DebugPanel::Log(const std::string& name, const std::string& category, const std::string& message)
{
    if (const auto panel = Instance())
        panel->ShowMessage(name, category, message);
}

void DebugPanel::Log(const std::string& name, const std::string& category, const std::string& stackTrace,
                     const std::string& message)
{
    Log(name, category, message + "\n" + stackTrace);
}

void DebugPanel::AddDelegate(const std::string& name, std::function<void()> action)
{
    const auto panel = Instance();
    if (!panel)
        return;
    const auto button = panel->buttons.contains(name) ? panel->buttons.at(name) : panel->RegisterNewDelegate(name);
    // The old action goes first, so a name registered twice runs only its latest action.
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

void DebugPanel::Clear()
{
    const auto panel = Instance();
    if (!panel)
        return;
    // The map is emptied before the displays are destroyed, so no later message can find a dead
    // one. The next message of the same name makes a new row, which follows the state its category
    // still has.
    for (const auto& [key, message] : std::exchange(panel->messages, {}))
        message.display->object().Destroy();
}

void DebugPanel::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("lockOnStart", lockOnStart);
    fields("ignoreDefLogOnStart", ignoreDefLogOnStart);
    fields("hideNewCategories", hideNewCategories);
    fields("onlyInDebugMode", onlyInDebugMode);
    fields("textItemTemplate", textItemTemplate);
    fields("buttonItemTemplate", buttonItemTemplate);
    fields("categoryItemTemplate", categoryItemTemplate);
    fields("logContent", logContent);
    fields("categoryContent", categoryContent);
    fields("controlPanel", controlPanel);
    fields("group", group);
    fields("unlockPanel", unlockPanel);
    fields("lockButton", lockButton);
    fields("unlockButton", unlockButton);
    fields("clearButton", clearButton);
    fields("deflogButton", deflogButton);
    fields("showAllButton", showAllButton);
    fields("hideAllButton", hideAllButton);
    fields("closeButton", closeButton);
}

void DebugPanel::Awake()
{
    // Leaves before anything is subscribed, so a panel on its way out takes neither log lines nor
    // engine updates.
    if (onlyInDebugMode && !Application::isDebugBuild())
    {
        SetEnabled(false);
        object().Destroy();
        return;
    }

    lockButton->onClick.Add(this, [this] { SetLocked(true); });
    unlockButton->onClick.Add(this, [this] { SetLocked(false); });
    clearButton->onClick.Add(Clear);
    deflogButton->onClick.Add(this, [this] { SetIgnoreDefLog(!ignoreDefLog); });
    showAllButton->onClick.Add(this, [this] { SetAllShown(true); });
    hideAllButton->onClick.Add(this, [this] { SetAllShown(false); });
    closeButton->onClick.Add(this, [this] { object().SetActive(false); });

    group->object().SetActive(true);
    // The starting state goes through the same setters as the buttons do, which keeps flags, tints
    // and active objects in agreement from the start.
    SetLocked(lockOnStart);
    SetIgnoreDefLog(ignoreDefLogOnStart && Application::isEditor);

    Vantra::Log::onMessage().Add(this, &DebugPanel::HandleLog);
    // Not in Update, which a closed panel does not get.
    Engine::onUpdate().Add(this, &DebugPanel::MirrorLog);
}

void DebugPanel::Update()
{
    // One gate, set to half a second, serves all three rows, so they are refreshed together.
    if (!updateAccess.GetAccess())
        return;
    float fps = 0;
    ShowMessage("Unscaled Time", systemCategory, fmt::format("{:.2f}", Time::unscaledTime()));
    ShowMessage("DeviceID", systemCategory, Application::installationId());
    ShowMessage("FPS", systemCategory, FPSMonitor::GetFPS(fps) ? fmt::format("{:.1f}", fps) : "-");
}

void DebugPanel::ShowMessage(const std::string& name, const std::string& category, const std::string& text)
{
    // "FPS" in "System" has the key "FPS_System", while its row reads "FPS: 59.9". Later calls
    // with that key only replace the text.
    const std::string key = name + "_" + category;
    auto row = messages.find(key);
    if (row == messages.end())
        row = messages.emplace(key, RegisterNewMessage(name, category)).first;
    const Message& message = row->second;
    message.display->SetText(message.name + ": " + text);
}

DebugPanel::Message DebugPanel::RegisterNewMessage(const std::string& name, const std::string& category)
{
    RegisterNewCategory(category);
    const auto display = textItemTemplate->Clone(logContent)->Get<Text>();
    display->SetColor(ColorOf(category));
    // The row is not in messages until this method has returned, so the SetShown that comes with a
    // new category misses it. It has to take its visibility here.
    display->object().SetActive(IsShown(category));
    return {name, category, display};
}

Ref<Button> DebugPanel::RegisterNewDelegate(const std::string& name)
{
    RegisterNewCategory(delegatesCategory);
    const auto button = AddButton(buttonItemTemplate, logContent, name);
    buttons.emplace(name, button);
    // Needed after the emplace: a known category triggers no update, and a new one did so before
    // this button was in the map.
    UpdateButtons();
    return button;
}

void DebugPanel::RegisterNewCategory(const std::string& name)
{
    // A category that exists keeps the state chosen for it; hideNewCategories matters only the
    // first time.
    if (categories.contains(name))
        return;
    const auto button = AddButton(categoryItemTemplate, categoryContent, name);
    button->onClick.Add(this, [this, name] { SetShown(name, !IsShown(name)); });
    // The entry must exist before SetShown, which looks it up with at() and tints its button.
    categories[name].button = button;
    SetShown(name, !hideNewCategories);
}

bool DebugPanel::IsShown(const std::string& category) const
{
    const auto found = categories.find(category);
    // An unknown category counts as hidden.
    return found != categories.end() && found->second.state;
}

void DebugPanel::SetShown(const std::string& category, bool shown)
{
    // Binds by the order of the fields in Category and by reference, so the assignment below
    // writes to the map.
    auto& [state, button] = categories.at(category);
    state = shown;
    Tint(button, ColorOf(category).WithAlpha(shown ? 1 : dimmedAlpha));

    for (const auto& [key, message] : messages)
    {
        if (message.category == category)
            message.display->object().SetActive(shown);
    }
    UpdateButtons();
}

void DebugPanel::SetAllShown(bool shown)
{
    // SetShown changes entries but adds or removes none, so the loop's iterators stay valid.
    for (const auto& [name, category] : categories)
        SetShown(name, shown);
}

void DebugPanel::SetLocked(bool value)
{
    // Set before UpdateButtons, which reads it.
    locked = value;
    controlPanel->SetActive(!locked);
    categoryContent->SetActive(!locked);
    unlockPanel->SetActive(locked);
    group->alpha = locked ? dimmedAlpha : 1;
    group->blocksRaycasts = !locked;
    UpdateButtons();
}

void DebugPanel::UpdateButtons()
{
    // Action buttons need an unlocked panel and a shown "Delegates" category. With lockOnStart and
    // hideNewCategories both true, a new button appears only after unlocking and switching that
    // category on.
    for (const auto& [name, button] : buttons)
        button->object().SetActive(!locked && IsShown(delegatesCategory));
}

void DebugPanel::SetIgnoreDefLog(bool value)
{
    ignoreDefLog = value;
    Tint(deflogButton, ignoreDefLog ? Color::green : Color::white);
}

// A line may be logged in the middle of drawing or of layout, where no row can be added to the scene.
void DebugPanel::HandleLog(LogType type, const std::string& logString)
{
    // Ignoring stops new lines only; those already queued are still mirrored.
    if (!ignoreDefLog)
        unmirrored.push_back({type, logString});
}

// The queue is swapped out first, so a line logged while rows are being made waits for the next
// update and does not disturb the loop. The category is part of the key, so the same text as a
// warning and as an error has two rows. The hash is cut to 32 bits; two texts that collide within
// a category would share one.
void DebugPanel::MirrorLog()
{
    // Named by its hash, a line that is repeated keeps to one row.
    for (const auto& [type, text] : std::exchange(unmirrored, {}))
        ShowMessage(std::to_string(static_cast<std::uint32_t>(std::hash<std::string>()(text))), CategoryOf(type), text);
}

}
