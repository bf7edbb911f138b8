/*
 * Hands an invitation to the platform's sharing service when the assigned button is clicked. The
 * title is fixed, and the link is fetched anew at each click.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "services/sharing/IShareService.h"
#include "services/shell/StoreLinks.h"

namespace Hexpop
{

// A button that shares an invitation to the game.
class MyGoogleNativeSharing final : public Component
{
public:
    Ref<Button> shareBtn;
    std::string iosAppID;

    std::string storeAppLink() const { return StoreLinks::WebPage(); }
    std::string internalAppLink() const { return StoreLinks::AppPage(iosAppID); }

    void Describe(Fields& fields) override
    {
        Component::Describe(fields);
        fields("shareBtn", shareBtn);
        fields("iosAppID", iosAppID);
    }

private:
    // The button is used without a check, so it has to be assigned before Start runs.
    void Start() override { shareBtn->onClick.Add(this, &MyGoogleNativeSharing::Share); }

    void Share() const
    {
        Log::Info("MyGoogleNativeSharing   ~~ ");
        // The web link goes out, as a receiver on another platform could not open one for the
        // store's own app.
        Services::sharing().Share("It's a fun game", storeAppLink() + "\r\nEnjoy it together - Lumbrix 3D");
    }
};

}
