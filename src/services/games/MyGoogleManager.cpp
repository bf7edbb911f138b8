/*
 * Runs sign-in, sign-out and profile loading against the games service. Starting makes the service
 * available, then signs in if the stored pref asks for it. SignInFlow tries silently and falls
 * back to the dialog, while SignInNoSilent goes straight to the dialog. Success on either path
 * reaches SetLogIn, which loads the profile, tells the listeners and refreshes the UI. isProcess
 * spans a whole flow, fallback included, and has to be cleared where the flow ends, or later
 * requests are refused.
 */
#include "services/games/MyGoogleManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "kit/runtime/diagnostics/Diagnostics.h"
#include "kit/ui/UIRefresh.h"
#include "kit/utilities/text/Strings.h"
#include "services/games/Avatars.h"
#include "services/games/Reply.h"

namespace Hexpop
{

void MyGoogleManager::SetLogIn(bool value)
{
    // Compared before isLogIn is overwritten, so the profile is loaded on the change from signed
    // out to signed in and not again when true is repeated.
    if (value && !isLogIn)
        MyInfo();
    isLogIn = value;
    // Listeners already see the new IsLogIn(), but the name and avatar may still be on their way.
    OnCbangeLogin(value);
    RefreshUI();
}

void MyGoogleManager::SignInFlow()
{
    if (!BeginSignIn())
        return;
    Log::Info("Play SignInFlow started....");
    Log::Info("SignInFlow  Let's try Silent SignIn first");
    Services::games().SilentSignIn([self = Ref(this)](const GamesStatus& status) {
        if (self)
            self->OnSilentSignIn(status);
    });
}

void MyGoogleManager::SignInNoSilent()
{
    if (!BeginSignIn())
        return;
    Log::Info("SignInNoSilent Start ");
    SignInWithDialog("SignInNoSilent  Sign In StatusCode: ", "SignInNoSilent SignIn Succeeded",
                     "SignInNoSilent  SignIn failed: ");
}

void MyGoogleManager::SignOutFlow()
{
    if (!isProcess && isLogIn)
        StartCoroutine(ILogOut());
}

void MyGoogleManager::MyInfo()
{
    Services::games().LoadCurrentPlayer([self = Ref(this)](const GamesResult<GamesPlayer>& player) {
        if (!player.IsSuccess())
            Log::Info("Failed to load Current Player {}", player.message);
        if (!player.IsSuccess() || !self)
            return;
        self->MyDisplayName = player.value.displayName;
        self->IconImageUri = player.value.iconImageUri;
        // Started after IconImageUri is stored, because AvatarDownloader reads the address from
        // there.
        self->StartCoroutine(self->AvatarDownloader());
        Log::Info("MyGoogleManager > MyInfo  MyDisplayName {}   IconImageUri{}", self->MyDisplayName,
                  self->IconImageUri);
    });
}

void MyGoogleManager::Describe(Fields& fields)
{
    SceneComponentAssistant::Describe(fields);
    fields("autoLogInKey", autoLogInKey);
}

Coroutine MyGoogleManager::Starting()
{
    Diagnostics::AddDelegate("Google Sign in", [self = Ref(this)] { self->SignInFlow(); });
    Diagnostics::AddDelegate("Sign Out", [self = Ref(this)] { self->SignOutFlow(); });

    if (Services::games().IsAvailable())
        Log::Info("The games service is usable");
    else
    {
        Log::Info("Google Api not avaliable on current device, trying to resolve");
        const Reply<GamesStatus> repair;
        Services::games().MakeAvailable(repair.Receiver());
        co_yield repair;
        if (!repair->IsSuccess())
        {
            Log::Info("Failed to resolve, all attempts to use GMS API on this device will fail");
            co_return;
        }
        Log::Info("Issue resolved you can use GMS API now");
    }

    // Signing in at start needs exactly 1, the value SetAutoLogIn(true) writes.
    if (Prefs::GetInt(autoLogInKey) != 1)
        co_return;
    if (Services::games().HasLastSignedInAccount())
    {
        Log::Info("MyGooglePlayManager Start  1111");
        SignInFlow();
    }
    else
        SignInNoSilent();
}

Coroutine MyGoogleManager::AvatarDownloader()
{
    co_yield nextFrame;
    co_yield DownloadAvatar(IconImageUri, [this](std::shared_ptr<Sprite> avatar) {
        Log::Info("MyGoogleManager > AvatarDownloader  myIcon {}", ToText(avatar != nullptr));
        // A failed download keeps the earlier picture.
        if (avatar)
            myIcon = std::move(avatar);
    });
}

Coroutine MyGoogleManager::ILogOut()
{
    // Stays set until the revocation is answered too, so BeginSignIn refuses a sign-in between the
    // two requests.
    isProcess = true;
    co_yield nextFrame;
    // First, so that a sign-out which fails still keeps the next start from signing in.
    SetAutoLogIn(false);

    const Reply<GamesStatus> signedOut;
    Services::games().SignOut(signedOut.Receiver());
    co_yield signedOut;
    SetLogIn(false);

    const Reply<GamesStatus> revoked;
    Services::games().RevokeAccess(revoked.Receiver());
    co_yield revoked;
    RefreshUI();
    isProcess = false;
}

bool MyGoogleManager::BeginSignIn()
{
    // The order matters: when already signed in, the exchange is skipped and isProcess stays
    // untouched. Otherwise the first call finds false, sets true and may go on; a second call
    // finds true and is refused.
    return !isLogIn && !std::exchange(isProcess, true);
}

void MyGoogleManager::OnSilentSignIn(const GamesStatus& status)
{
    if (status.IsSuccess())
    {
        // Told while still under way, so a sign-out asked for by a listener is refused.
        SetLogIn(true);
        isProcess = false;
        Log::Info("SignInFlow SilentSignIn Succeeded");
        SetAutoLogIn(true);
        return;
    }
    Log::Info("SignInFlow  SilentSignIn Failed with code: {}", status.code);
    Log::Info("SignInFlow Starting the default Sign in flow");
    // isProcess is still set here, and the dialog's answer clears it.
    SignInWithDialog("SignInFlow Sign In StatusCode: ", "SignInFlow SignIn Succeeded", "SignInFlow SignIn filed: ");
}

void MyGoogleManager::SignInWithDialog(const char* statusLine, const char* successLine, const char* failureLine)
{
    // The copy takes the three pointers, not the texts, so callers must pass strings that outlive
    // the answer, as literals do.
    Services::games().SignIn([=, self = Ref(this)](const GamesStatus& status) {
        if (!self)
            return;
        Log::Info("{}{}", statusLine, status.name);
        self->SetLogIn(status.IsSuccess());
        Log::Write(LogType::Info, status.IsSuccess() ? successLine : failureLine + status.message);
        self->isProcess = false;
    });
}

void MyGoogleManager::SetAutoLogIn(bool value) const
{
    Prefs::SetInt(autoLogInKey, value ? 1 : 0);
    Prefs::Save();
}

}
