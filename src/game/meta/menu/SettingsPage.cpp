/*
 * Builds the settings page from top to bottom and carries out what the player chooses there.
 * Building adds the language selector, the toggles, a flexible space and then the buttons. Each
 * toggle starts from the present setting and passes changes back through its callback. Captions
 * are looked up by key, and GetKeys lists those keys, so a new caption needs an entry there as
 * well.
 */
#include "game/meta/menu/SettingsPage.h"

#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Url.h"
#include "game/meta/menu/Menu.h"
#include "game/meta/profile/MusicController.h"
#include "game/meta/tutorials/TutorialSettings.h"
#include "kit/runtime/haptics/Vibrator.h"
#include "kit/runtime/haptics/VibratorSettings.h"
#include "kit/serialization/AudioSettings.h"
#include "kit/serialization/GameSettings.h"
#include "kit/ui/composed/elements/ComposedButton.h"
#include "kit/ui/composed/elements/ComposedFlexibleSpace.h"
#include "kit/ui/composed/elements/ComposedToggle.h"
#include "kit/ui/composed/elements/ComposedValueSelector.h"
#include "kit/ui/localization/LanguageContent.h"
#include "kit/ui/localization/Localization.h"
#include "services/adverts/AdvertsSettings.h"
#include "services/games/MyGoogleManager.h"
#include "services/purchases/AdRemoval.h"

#include <fmt/format.h>

namespace Hexpop
{

namespace
{

std::string SettingKey(std::string_view name)
{
    // The name "music" gives "Pages/Settings/music". Caption and GetKeys both build their keys
    // here, so the two agree.
    return "Pages/Settings/" + std::string(name);
}

std::string Caption(std::string_view name)
{
    return Localization::Get(SettingKey(name));
}

std::string LanguageKey(Language language)
{
    return fmt::format("Languages/{0}", ToString(language));
}

template <class M>
Ref<M> Module()
{
    return GameSettings::Load().GetModule<M>();
}

bool IsSignedIn()
{
    const auto account = MyGoogleManager::Instance();
    // Without an account manager the player counts as signed out.
    return account && account->IsLogIn();
}

void RestorePurchases()
{
    // Where no purchasing integration is found, the press does nothing.
    if (const auto purchasing = VantraIAPIntegration::Find())
        purchasing->RestorePurchases();
}

}

std::vector<std::string> SettingsPage::GetKeys()
{
    std::vector keys{SettingKey("language")};
    // The selector shows each language by its localized name, so these keys belong to the page
    // too.
    for (const Language language : LanguageContent::GetSupportedLanguages())
        keys.push_back(LanguageKey(language));
    for (const char* name : {"music", "sounds", "vibe", "hints", "restore", "disableADs", "rateUs", "privacyPolicy"})
        keys.push_back(SettingKey(name));
    return keys;
}

void SettingsPage::SignInOut()
{
    // The state is read at the moment of the press, so the action follows the real sign-in even if
    // it has changed since the button got its label.
    if (IsSignedIn())
        MyGoogleManager::Instance()->SignOutFlow();
    else
        MyGoogleManager::Instance()->SignInFlow();
}

void SettingsPage::DisableADs()
{
    AdRemoval::Purchase();
}

void SettingsPage::PrivacyPolicy()
{
    Url::Open(Config::Text("addresses.privacyPolicy"));
}

void SettingsPage::Building()
{
    AddLanguageSelector();
    // The toggle callbacks capture nothing and look their target up again on each change, so they
    // hold no reference to this page or to a settings object.
    AddToggle("music", MusicController::Current().musicEnabled(),
              [](bool on) { MusicController::Current().SetMusicEnable(on); });
    AddToggle("sounds", Module<AudioSettings>()->soundsEnabled(),
              [](bool on) { Module<AudioSettings>()->SetSoundsEnable(on); });
    // A device without a vibrator gets no such switch, though GetKeys still lists its caption.
    if (Vibrator::HasVibrator())
        AddToggle("vibe", Module<VibratorSettings>()->vibeEnabled(),
                  [](bool on) { Module<VibratorSettings>()->SetVibeEnable(on); });
    AddToggle("hints", TutorialSettings::Current().hintsEnabled(),
              [](bool on) { TutorialSettings::Current().SetHints(on); });

    AddElement<ComposedFlexibleSpace>();

    const bool isIOS = Application::platform() == Platform::IOS;
    if (isIOS)
        AddButton("Game Center", [] {});
    // The label names what a press will do, not the present state: a signed-in player reads
    // "Google Sign Out".
    AddButton(IsSignedIn() ? "Google Sign Out" : "Google Sign In", SignInOut);
    // Once adverts are disabled, the next build of the page leaves this button out.
    if (AdvertsSettings::Current().adsEnabled())
        AddButton(Caption("disableADs"), DisableADs);
    if (isIOS)
        AddButton(Caption("restore"), RestorePurchases);
    AddButton(Caption("rateUs"), Menu::OpenAppStorePage);
    AddButton(Caption("privacyPolicy"), PrivacyPolicy);
}

void SettingsPage::AddLanguageSelector()
{
    const auto languages = LanguageContent::GetSupportedLanguages();
    // The selector works with positions, so the names must keep the order of the languages: name 2
    // belongs to language 2.
    std::vector<std::string> names;
    for (const Language language : languages)
        names.push_back(
            fmt::format("{0}<br><size=60%>{1}</size>", Localization::Get(LanguageKey(language)), ToString(language)));

    const auto selector = AddElement<ComposedValueSelector>();
    selector->SetText(Caption("language"));
    selector->SetValues(std::move(names));
    selector->SetValue(IndexOf(languages, Localization::language()));
    // The callback runs after this method has returned, so it keeps its own list, the same one
    // that the names were made from. It is attached after SetValue, so that showing the present
    // language does not select it anew.
    selector->onSelect = [languages](int index) { Localization::LearnLanguage(languages.at(index)); };
}

void SettingsPage::AddToggle(std::string_view name, bool value, std::function<void(bool)> onChange)
{
    const auto toggle = AddElement<ComposedToggle>();
    toggle->SetTitle(Caption(name));
    toggle->SetValue(value);
    // Attached last, so that setting the starting value above cannot call onChange and write the
    // setting back.
    toggle->onValueChanged = std::move(onChange);
}

void SettingsPage::AddButton(std::string label, std::function<void()> onClick)
{
    const auto button = AddElement<ComposedButton>();
    button->SetLabel(std::move(label));
    button->onClick = std::move(onClick);
}

}
