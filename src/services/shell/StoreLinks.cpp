/*
 * Builds links from the platform, the configured addresses and an app identifier. Each function
 * returns only the address, and opening it is left to the caller.
 */
#include "services/shell/StoreLinks.h"

#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "services/Services.h"

namespace Hexpop::StoreLinks
{

std::string WebPage()
{
    if (Application::platform() == Platform::Android)
        return Config::Text("addresses.storeDetails") + Application::identifier();
    return Config::Text("addresses.homePage");
}

std::string AppPage(const std::string& iosAppID)
{
    if (Application::platform() == Platform::IOS)
        return Config::Text("addresses.appStoreScheme") + iosAppID;
    // Off iOS the parameter plays no part: Android uses the app's own identifier, and other
    // platforms get the web page.
    return Application::platform() == Platform::Android ? MarketPage(Application::identifier()) : WebPage();
}

std::string MarketPage(const std::string& package)
{
    return "market://details?id=" + package;
}

}
