#pragma once

#include "game/Game.h"
#include "kit/serialization/ISerializable.h"

namespace Hexpop
{

// The record in "User.zs". It has no fields so far: the player's progress is in the UserProfile.
class CurrentUser : public ISerializable
{
public:
    // An empty record when there is no file. Both throw when the file cannot be used.
    static std::shared_ptr<CurrentUser> Load();
    void Save() const;

    void Serialize(Writer&) const override {}
    void Deserialize(const Reader&) override {}
};

}
