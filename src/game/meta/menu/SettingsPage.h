#pragma once

#include "game/Game.h"
#include "kit/ui/composed/Page.h"

namespace Hexpop
{

// It is built anew on every refresh of the UI, and so always shows the present language, switches and sign-in.
class SettingsPage : public Page
{
public:
    static std::vector<std::string> GetKeys();

    static void SignInOut();
    static void DisableADs();
    static void PrivacyPolicy();

protected:
    void Building() override;

private:
    void AddLanguageSelector();
    void AddToggle(std::string_view name, bool value, std::function<void(bool)> onChange);
    void AddButton(std::string label, std::function<void()> onClick);
};

}
