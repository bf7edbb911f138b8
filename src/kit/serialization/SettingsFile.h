#pragma once

#include "kit/serialization/ISerializable.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Zerith
{

struct CryptKey;

// The file behind an object that the player must not lose. It is replaced whole or not at all, and a file that could
// not be read in full is never replaced: it is first renamed to "<name>.bad", "<name>.bad.2" and so on.
class SettingsFile
{
public:
    // Without a key the file is plain text. The key must outlive this object.
    SettingsFile(std::filesystem::path path, const CryptKey* key) : path(std::move(path)), key(key) {}

    // Fills the object with whatever can be read. False, and logged, when the file is damaged; a missing one is not.
    // Only a file that was read whole, or one far too large to be read, can be damaged: one that cannot be read, such
    // as another user's, is no damage and throws.
    bool ReadInto(ISerializable& target);
    // Reads `source` now, and gives the slow rest of writing it, which any thread may run. Both parts throw on any
    // failure, which leaves the old content on disk.
    [[nodiscard]] std::function<void()> PrepareWrite(const ISerializable& source);

private:
    // Why the file is damaged. Nothing when it was read whole.
    std::optional<std::string> Read(ISerializable& target) const;
    void SetAside();

    std::filesystem::path path;
    const CryptKey* key;
    // Set while the damaged file is in its place, unread in part.
    std::optional<std::string> damage;
};

}
