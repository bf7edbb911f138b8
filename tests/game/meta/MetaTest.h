/*
 * Gives the tests of the game around the levels a short way to the running session and to the
 * saved settings. The helpers for finding, placing and events go through the current LevelSpace,
 * so a session must have started before they are used.
 */
#pragma once

#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/stage/LevelCamera.h"
#include "game/meta/Inventory.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/serialization/GameSettings.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/crypt/CryptKey.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Hexpop
{

class MetaTest : public GameTest
{
protected:
    template <class T>
    static Ref<T> Find()
    {
        return LevelSpace::Current()->context()->Get<T>();
    }

    static LevelEvents& Events() { return LevelEvents::Of(LevelSpace::Current()->context()); }

    // A clone of a prototype, in the session.
    template <class C>
    static std::shared_ptr<C> Place(std::string_view id, Vector2 position)
    {
        const auto content = Serializator::Clone(*BubbleLevelContent::GetItem<C>(id));
        LevelSpace::Current()->AddItem(content);
        content->SetPosition(position);
        return content;
    }

    // With a touch, at a point of the world.
    static void ShootAt(Vector2 point)
    {
        // The pixel is worked out once, so the touch ends where it began even if the camera moves
        // during the half second between.
        const Vector2 pixel = Find<LevelCamera>()->camera->WorldToScreenPoint(point);
        Driver::TouchDown(pixel);
        Driver::RunSeconds(0.5f);
        Driver::TouchUp(pixel);
    }

    // Matches any part of a visible text, so a word also counts when it stands inside a longer
    // line.
    static bool Shows(std::string_view text)
    {
        return std::ranges::any_of(Driver::VisibleTexts(),
                                   [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }

    // A module as the next launch would find it.
    template <class M>
    static std::shared_ptr<M> Stored()
    {
        // The frames give a pending save time to reach the file, which is then opened afresh with
        // the game's own key. Lock makes the caller an owner, since the settings opened here are
        // gone when this returns.
        Driver::RunFrames(2);
        const CryptKey& key = CryptKey::Get(GameSettings::PassPhrase());
        return GameSettings::Open(SettingsFile(Folders::Data() / GameSettings::fileName, &key))->GetModule<M>().Lock();
    }
};

}
