#pragma once

#include "engine/core/Event.h"
#include "kit/runtime/diagnostics/QuickCommand.h"
#include "kit/ui/UIRefresh.h"
#include "kit/utilities/scene/SceneComponentAssistant.h"

#include <deque>

namespace Vantra
{
class Camera;
}

namespace Zerith
{

class CoroutineThread;
class UIPanel;

// Navigates between pages, keeps their history, and binds the canvases to the camera in use.
class UIManager : public SceneComponentAssistant<UIManager>
{
public:
    // A set of panels that are shown together.
    struct Page
    {
        // Set with the page in the scene; nothing reads it.
        int ID = 0;
        std::string name;
        std::vector<Ref<UIPanel>> panels;
        // Left as they are. Every other panel is hidden.
        std::vector<Ref<UIPanel>> ignoring_panels;
        std::vector<std::string> tags;
        bool default_page = false;
        bool setTimeScale = true;
        float timeScale = 1;

        // Trims the tags and puts them in upper case.
        void Initialize();
        // In either case.
        bool HasTag(std::string_view tag) const;
        void Describe(Fields& fields);
    };

    static Event<>& onScreenResize();
    static Event<const Page&>& onShowPage();

    // Waits until no panel is moving.
    static Coroutine WaitAnimation();
    static QuickCommandTable Commands();

    // A page change while a panel is moving is dropped, not queued: wait for WaitAnimation first.
    // A name that matches nothing is ignored.
    void ShowPage(std::string_view page_name, bool immediate = false);
    void ShowDefaultPage(bool immediate = false);
    void ShowPreviousPage();

    const std::vector<Page>& pages() const { return _pages; }
    const Page* FindPage(std::string_view page_name) const;
    const Page* GetDefaultPage() const;
    // The default page until one has been shown.
    const Page* GetCurrentPage() const;
    bool IsCurrentPage(std::string_view page_name) const;

    // Panels go by the names of their objects.
    Ref<UIPanel> FindPanel(std::string_view panel_name);
    void FreezPanel(std::string_view panel_name, bool value);
    void SetPanelVisible(std::string_view panel_name, bool visible, bool immediate = false);
    void HideAll(bool immediate = false);

    // Both act on the canvases tagged "SetUICamera", which fall back to a camera of the manager's own.
    void SetUICamera(const Ref<Camera>& cam);
    void RemoveUICamera(const Ref<Camera>& cam);

    void Describe(Fields& fields) override;
    // "ShowPage", with the page's name, and "ShowPreviousPage".
    bool Perform(std::string_view action, const std::string& argument) override;

protected:
    void Awake() override;
    void Start() override { Initialize(); }
    void OnDestroy() override;

private:
    static std::string ShowPageCommand(std::string pageName);

    void Update() override;
    void Initialize();
    void ShowPage(const Page& page, bool immediate);
    Coroutine ChangeTimeScaleSmooth();

    // Further objects whose panels belong to this manager.
    std::vector<Ref<SceneObject>> UImodules;
    bool showDefaultPage = true;
    std::vector<Page> _pages;

    std::shared_ptr<CoroutineThread> thread;
    std::vector<Ref<UIPanel>> panels;
    std::deque<const Page*> history;
    Ref<Camera> defaultUICamera;
    Vector2 screenSize;
    float targetTimeScale = 0;
    bool isInitialized = false;
};

}
