#pragma once

#include "game/Game.h"

#include <filesystem>
#include <set>

namespace Hexpop
{

class Player;

// Walks through the game and saves a picture of everything that it has not seen before.
class Tour : public Object
{
public:
    explicit Tour(std::filesystem::path folder) : folder(std::move(folder)) {}

    // A player who has something to spend, and is due to be asked for a rating.
    static void SetUpProfile();

    // Call it before the launch.
    void Watch();
    // False when the game got stuck.
    [[nodiscard]] bool Walk(Player& player);

private:
    void LookAround();
    void Save(const std::string& name);
    bool VisitMenu(Player& player);
    void VisitStore();

    std::filesystem::path folder;
    std::set<std::string> seen;
    std::string view;
    int framesInView = 0;
};

}
