#pragma once

#include "engine/core/Event.h"
#include "kit/utilities/scene/SceneComponentAssistant.h"
#include "services/games/IGamesService.h"

namespace Hexpop
{

// Signs the player in to the games service and keeps their name and avatar. A failure is logged, never shown.
class MyGoogleManager final : public SceneComponentAssistant<MyGoogleManager>
{
public:
    // Fires at every SetLogIn, whether the value changes or not.
    Event<bool> OnCbangeLogin;
    std::string MyDisplayName;
    std::string IconImageUri;
    std::shared_ptr<Sprite> myIcon;
    // The pref that asks for a sign-in at start. Only a silent sign-in sets it.
    std::string autoLogInKey = "canLogInKey";

    bool IsLogIn() const { return isLogIn; }
    void SetLogIn(bool value);

    // None of these does anything while another is under way.
    // Silently, and with the service's dialog if that fails.
    void SignInFlow();
    void SignInNoSilent();
    void SignOutFlow();

    // Loads the player's name and avatar.
    void MyInfo();

    void Describe(Fields& fields) override;

private:
    void Start() override { StartCoroutine(Starting()); }

    Coroutine Starting();
    Coroutine AvatarDownloader();
    Coroutine ILogOut();
    bool BeginSignIn();
    void OnSilentSignIn(const GamesStatus& status);
    // The three texts begin the log lines of its outcome.
    void SignInWithDialog(const char* statusLine, const char* successLine, const char* failureLine);
    void SetAutoLogIn(bool value) const;

    bool isLogIn = false;
    bool isProcess = false;
};

}
