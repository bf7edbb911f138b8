#pragma once

#include "app/Boot.h"
#include "game/Game.h"

#include <filesystem>
#include <map>
#include <set>

namespace Hexpop
{

class Player;

// Walks through the game and saves a picture of everything that it has not seen before.
class Tour : public Object
{
public:
    Tour(std::filesystem::path folder, Player& player) : folder(std::move(folder)), player(player) {}

    static constexpr int defaultSessions = 12;

    // A player who has something to spend, and is due to be asked for a rating.
    static void SetUpProfile();

    // Call it before the launch.
    void Watch();
    // False when the game got stuck. A page that it never met is an error, unless meeting it takes luck.
    [[nodiscard]] bool Walk(ServiceMode services, int mostSessions);

private:
    void VisitMenu();
    void VisitStore();
    bool PlayForTheRest(ServiceMode services, int mostSessions);
    void LookAround();
    void Save(const std::string& name);

    std::filesystem::path folder;
    Player& player;
    std::set<std::string> seen;
    // For how many frames each of the present sights has been there.
    std::map<std::string, int> framesInView;
    // The pages of the dialogs found out of place, each to be told once.
    std::set<std::string> misplaced;
    // The count of cleared levels at which the player throws the session away.
    int lastLevel = 0;
};

}
