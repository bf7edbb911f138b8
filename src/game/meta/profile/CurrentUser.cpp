/*
 * Reads and writes the user record as text in one file of the data folder.
 */
#include "game/meta/profile/CurrentUser.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

namespace
{

std::filesystem::path UserFile()
{
    return Folders::Data() / "User.zs";
}

}

std::shared_ptr<CurrentUser> CurrentUser::Load()
{
    auto user = std::make_shared<CurrentUser>();
    // Without a file the fresh record is returned as it is, so the result is not null.
    if (const auto text = Files::ReadIfExists(UserFile()))
        Serializator::FromTextData(*user, *text);
    return user;
}

void CurrentUser::Save() const
{
    Folders::KeepHoldingData();
    Files::Replace(UserFile(), Serializator::ToTextData(*this));
    Log::Info("User saved: ({0})", UserFile().string());
}

}
