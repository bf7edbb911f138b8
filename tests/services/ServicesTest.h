/*
 * Gives the service tests a running game that they can press, read and wait for. Presses go
 * through Driver and are followed by 0.6 seconds of play, so a test can check the result on its
 * next line. Addresses that the game opens are collected in a list and do not leave the test.
 */
#pragma once

#include "engine/platform/Url.h"
#include "engine/scene/Scene.h"
#include "game/meta/profile/UserProfile.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Hexpop
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The whole game, with the addresses that it opens written down.
class ServicesTest : public GameTest
{
protected:
    static constexpr BootOptions sandbox{ServiceMode::Sandbox};

    ServicesTest()
    {
        Url::SetOpener([this](const std::string& address) {
            opened.push_back(address);
            // Tells the game that the address was opened, so it goes on as after a success.
            return true;
        });
    }

    // The object found is used unchecked, so the path has to exist in the scene even where the
    // object is expected to be hidden.
    static bool IsUp(std::string_view path) { return Scene::Find(path)->activeInHierarchy(); }
    static bool IsSheetUp() { return IsUp("SystemSheet/Sheet"); }

    // Taps the object, and lets what follows come to rest.
    [[nodiscard]] static bool Press(const Ref<SceneObject>& object)
    {
        // Time runs even if the tap missed; the result alone tells, and so may not be ignored.
        const bool reached = Driver::Tap(object);
        RunSeconds(0.6f);
        return reached;
    }

    [[nodiscard]] static bool Press(std::string_view path) { return Press(Scene::Find(path)); }
    [[nodiscard]] static bool PressText(std::string_view text) { return Press(Driver::FindText(text)); }

    static void PressBack()
    {
        Driver::PressBack();
        RunSeconds(0.6f);
    }

    static bool Shows(std::string_view text) { return CountHolding(Driver::VisibleTexts(), text) > 0; }
    int Logged(std::string_view text) const { return CountHolding(logLines, text); }

    static int Coins() { return UserProfile::Current().Coins(); }

    std::vector<std::string> opened;

private:
    // Counts lines and not occurrences: a line that holds the text twice counts once, and an empty
    // text matches every line.
    static int CountHolding(const std::vector<std::string>& lines, std::string_view text)
    {
        return static_cast<int>(
            std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
    }
};

}
