/*
 * Waits, obtains a JSON list of apps, then repeatedly picks one at random and has the player open
 * its trailer. Page changes and the player's ready and error events each update a flag, and SetAds
 * combines these flags into whether the panel shows. ShowRoot publishes the result process-wide
 * and resumes or pauses the player to match. A further pick needs both the minimum delay and a
 * promotion page opened since the last pick.
 */
#include "services/promotion/MyInhouseAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Url.h"
#include "engine/scene/Waits.h"
#include "kit/utilities/MyUtils.h"
#include "services/adverts/AdvertsSettings.h"
#include "services/promotion/ITrailerService.h"
#include "services/promotion/VideoPlayer.h"
#include "services/shell/StoreLinks.h"

namespace Hexpop
{

namespace
{

constexpr float downloadSeconds = 10;
constexpr std::size_t maxListBytes = 256 * 1024;

// Kept per process and not in the manager, so a panel can read the state and subscribe without a
// manager instance.
struct Root
{
    bool isActive = false;
    Event<bool> onActive;
};

}

bool MyInhouseAdManager::IsRootActive()
{
    return ProcessWide<Root>().isActive;
}

Event<bool>& MyInhouseAdManager::OnRootActive()
{
    return ProcessWide<Root>().onActive;
}

std::string MyInhouseAdManager::SearchCom()
{
    return Config::Text("addresses.publisherSearch");
}

bool MyInhouseAdManager::IsNOAd() const
{
    return !AdvertsSettings::Current().adsEnabled();
}

void MyInhouseAdManager::SetAds(bool isShow)
{
    // Before the first pick there is nothing to promote, so even a call with false does nothing
    // here. Hide bypasses this check.
    if (curInfo)
        ShowRoot(isShow && !IsNOAd() && isAdMenu && urlReady && !isError);
}

void MyInhouseAdManager::Hide()
{
    ShowRoot(false);
}

void MyInhouseAdManager::OnClickAdBtn()
{
    if (!curInfo)
        return;
    SetAds(false);
    OpenPage(curInfo->package);
}

void MyInhouseAdManager::OpenPage(const std::string& pakage) const
{
    Url::Open(StoreLinks::MarketPage(pakage));
}

void MyInhouseAdManager::OpenAllGamePage() const
{
    Url::Open(SearchCom());
}

void MyInhouseAdManager::PlayVideo(const std::string& url) const
{
    player->Play(url);
}

void MyInhouseAdManager::DownloadInfo()
{
    // Ends a running download or pick loop first. Otherwise two loops would choose trailers side
    // by side.
    StopAllCoroutines();
    if (Services::trailers().IsAvailable())
        StartCoroutine(IDownLoadInfo());
}

void MyInhouseAdManager::MakeJson() const
{
    Log::Info("json   :{}", InhouseInfo::ToJson(lInfos));
}

void MyInhouseAdManager::Refresh()
{
    if (IsNOAd())
        Hide();
}

void MyInhouseAdManager::Describe(Fields& fields)
{
    SceneComponentAssistant::Describe(fields);
    fields("player", player);
    fields("showPages", showPages);
    fields("applicationIdentifier", applicationIdentifier);
    fields("infoDownUrl", infoDownUrl);
    fields("firstDelay", firstDelay);
    fields("miniDelay", miniDelay);
    fields("lInfos", lInfos);
}

bool MyInhouseAdManager::Perform(std::string_view action, const std::string& argument)
{
    if (action != "OpenAllGamePage")
        return SceneComponentAssistant::Perform(action, argument);
    OpenAllGamePage();
    return true;
}

void MyInhouseAdManager::Awake()
{
    if (applicationIdentifier.empty())
        applicationIdentifier = Application::identifier();
    if (infoDownUrl.empty())
        infoDownUrl = Config::Text("addresses.promotionList");

    UIManager::onShowPage().Add(this, &MyInhouseAdManager::OnPage);
    player->onUrlReady.Add(this, &MyInhouseAdManager::OnYoutubeUrlAreReady);
    VideoPlayer::onUrlError().Add(this, &MyInhouseAdManager::OnDownloadYoutubeUrlError);
}

void MyInhouseAdManager::Start()
{
    if (!IsNOAd())
        DownloadInfo();
}

void MyInhouseAdManager::ShowRoot(bool visible) const
{
    // Stored before the event fires, so a handler that asks IsRootActive gets the new value.
    ProcessWide<Root>().isActive = visible;
    OnRootActive().Invoke(visible);
    if (visible)
        player->Resume();
    else
        player->Pause();
}

void MyInhouseAdManager::OnPage(const UIManager::Page& page)
{
    curPageName = page.name;
    isAdMenu = Contains(showPages, curPageName);
    // Leaving the page does not take this back; only the next pick does. With a delay of 30
    // seconds, a promotion page opened at 10 and left at 20 fulfils canChange, but the pick still
    // waits until isAdMenu holds again.
    canChange |= isAdMenu;
    SetAds(isAdMenu);
}

void MyInhouseAdManager::OnYoutubeUrlAreReady(const std::string&)
{
    urlReady = true;
    // The current page need not be a promotion page, because SetAds checks isAdMenu itself. The
    // player has sent its error event with false just before, so isError is already cleared.
    SetAds(true);
}

void MyInhouseAdManager::OnDownloadYoutubeUrlError(bool b)
{
    isError = b;
    if (isError)
        Hide();
}

void MyInhouseAdManager::TakeList(const std::string& json)
{
    if (json.empty())
    {
        Log::Info("IDownLoadInfo  result == IsNullOrEmpty ");
        return;
    }
    // Text that cannot be read becomes an empty list, on which IRepeatPlay ends at once.
    lDownloadedInfo = InhouseInfo::ListFromJson(json).value_or(std::vector<InhouseInfo>());
    std::erase_if(lDownloadedInfo, [this](const InhouseInfo& info) { return info.package == applicationIdentifier; });
    StartCoroutine(IRepeatPlay());
}

Coroutine MyInhouseAdManager::IDownLoadInfo()
{
    co_yield WaitForSeconds(firstDelay);
    if (infoDownUrl.empty())
    {
        TakeList(Services::trailers().BuiltInList());
        co_return;
    }

    HttpRequest request(infoDownUrl, {.bytes = maxListBytes});
    // Polls once a frame. After 10 seconds without an answer the coroutine ends, and no list is
    // taken.
    for (const float deadline = Time::time() + downloadSeconds; !request.Poll(); co_yield nextFrame)
    {
        if (Time::time() >= deadline)
            co_return;
    }

    if (request.error().empty())
        TakeList(request.body());
    else
        Log::Info("IDownLoadInfo  www.isNetworkError || www.isHttpError {}", request.error());
}

Coroutine MyInhouseAdManager::IRepeatPlay()
{
    while (!lDownloadedInfo.empty())
    {
        // Set before the trailer is opened, because SetAds ignores the ready event while there is
        // no curInfo.
        curInfo = MyUtils::GetRandom(lDownloadedInfo);
        PlayVideo(curInfo->youtubeURL);
        // Cleared even if a promotion page is open right now: staying on it is not enough for
        // another pick.
        canChange = false;

        co_yield WaitForSeconds(miniDelay);
        while (!canChange || !isAdMenu)
            co_yield nextFrame;
    }
}

}
