#pragma once

#include "kit/serialization/ISerializable.h"

#include <filesystem>
#include <functional>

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
    bool ReadInto(ISerializable& target);
    // Reads `source` now, and gives the slow rest of writing it, which any thread may run. Both parts throw on any
    // failure, which leaves the old content on disk.
    [[nodiscard]] std::function<void()> PrepareWrite(const ISerializable& source);

private:
    bool ReadWhole(ISerializable& target) const;
    void SetAside();

    std::filesystem::path path;
    const CryptKey* key;
    bool holdsUnreadData = false;
};

}
