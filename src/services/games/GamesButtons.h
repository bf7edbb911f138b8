/*
 * Declares button actions that differ in what a click does; the sign-in button alone adds a field,
 * and so extends Describe.
 */
#pragma once

#include "engine/ui/Text.h"
#include "services/ButtonAction.h"

namespace Hexpop
{

class MyGoogleSignInOutBtn final : public ButtonAction
{
public:
    // Its words are authored.
    Ref<Text> text;

    void Describe(Fields& fields) override;

private:
    void OnClick() override;
};

class ShowAchievementBtn final : public ButtonAction
{
    void OnClick() override;
};

class ShowLeaderboardBtn final : public ButtonAction
{
    void OnClick() override;
};

}
