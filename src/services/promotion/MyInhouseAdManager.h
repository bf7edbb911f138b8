#pragma once

#include "kit/ui/pages/UIManager.h"
#include "services/promotion/InhouseInfo.h"

namespace Hexpop
{

class VideoPlayer;

// Promotes the studio's other apps: it fetches their list, and plays the trailer of one on the pages named for that.
// Whatever fails leaves the panel hidden.
class MyInhouseAdManager final : public SceneComponentAssistant<MyInhouseAdManager>, public IUIRefresh
{
public:
    // Whether the panel is to be visible. The event fires at every assignment.
    static bool IsRootActive();
    static Event<bool>& OnRootActive();
    // The store's list of the studio's apps.
    static std::string SearchCom();

    Ref<VideoPlayer> player;
    std::vector<std::string> showPages;
    // The game itself, which is dropped from the list. These two are the configuration's unless the scene sets them.
    std::string applicationIdentifier;
    std::string infoDownUrl;
    // In seconds: before the download, and at least between two choices.
    float firstDelay = 5;
    float miniDelay = 30;
    // Only for MakeJson.
    std::vector<InhouseInfo> lInfos;

    bool IsNOAd() const;
    void SetAds(bool isShow);
    void Hide();

    void OnClickAdBtn();
    void OpenPage(const std::string& pakage) const;
    void OpenAllGamePage() const;
    void PlayVideo(const std::string& url) const;
    // Starts over.
    void DownloadInfo();
    // Logs `lInfos` in the form that the download expects.
    void MakeJson() const;

    // The manager is on no refresh list: only a direct call hides the panel once adverts are off.
    bool IsRefreshEnabled() const override { return enabled(); }
    void Refresh() override;

    void Describe(Fields& fields) override;
    // "OpenAllGamePage".
    bool Perform(std::string_view action, const std::string& argument) override;

private:
    void Awake() override;
    void Start() override;

    void ShowRoot(bool visible) const;
    void OnPage(const UIManager::Page& page);
    void OnYoutubeUrlAreReady(const std::string& url);
    void OnDownloadYoutubeUrlError(bool b);
    void TakeList(const std::string& json);

    Coroutine IDownLoadInfo();
    Coroutine IRepeatPlay();

    std::vector<InhouseInfo> lDownloadedInfo;
    std::optional<InhouseInfo> curInfo;
    std::string curPageName;
    bool isAdMenu = false;
    // A promotion page has been shown since the last choice.
    bool canChange = false;
    // Never cleared: later trailers are not waited for.
    bool urlReady = false;
    bool isError = false;
};

}
