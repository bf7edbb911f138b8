#pragma once

#include <string>

// Where the game and its siblings are found in the platform's store. The fixed addresses are in the configuration.
namespace Hexpop::StoreLinks
{

// The game's page on the web.
std::string WebPage();
// The game's page in the store's own app.
std::string AppPage(const std::string& iosAppID);
// The page of any Android package in the store's own app.
std::string MarketPage(const std::string& package);

}
