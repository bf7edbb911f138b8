#include "kit/serialization/SettingsFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/crypt/CryptUtils.h"

namespace Zerith
{

namespace fs = std::filesystem;

bool SettingsFile::ReadInto(ISerializable& target)
{
    bool whole = false;
    Guarded([&] { whole = ReadWhole(target); });
    holdsUnreadData = !whole;
    if (holdsUnreadData)
        Guarded([this] { SetAside(); });
    return whole;
}

std::function<void()> SettingsFile::PrepareWrite(const ISerializable& source)
{
    // Anything but UTF-8 would pass for damage at the next start.
    const std::string text = ToValidUtf8(Serializator::ToTextData(source, WriteErrors::Throw));
    if (holdsUnreadData)
        SetAside();
    return [path = path, stored = key ? CryptUtils::Encrypt(text, *key) : text] { Files::Replace(path, stored); };
}

bool SettingsFile::ReadWhole(ISerializable& target) const
{
    const std::string stored = Files::ReadIfExists(path).value_or("");
    if (stored.empty())
        return true;

    const std::string text = key ? CryptUtils::DecryptOrThrow(stored, *key) : stored;
    const Reader reader(text);
    target.Deserialize(reader);
    // The cipher has no checksum. A damaged block decrypts to noise that may well parse, but is hardly ever UTF-8.
    return reader.IsIntact() && text == ToValidUtf8(text);
}

void SettingsFile::SetAside()
{
    const auto isTaken = [](const fs::path& name) { return fs::exists(fs::symlink_status(name)); };
    if (isTaken(path))
    {
        fs::path aside = path.string() + ".bad";
        for (int number = 2; isTaken(aside); ++number)
            aside = fmt::format("{}.bad.{}", path.string(), number);
        fs::rename(path, aside);
        Log::Error("{} could not be read in full and is kept as {}", path.string(), aside.filename().string());
    }
    holdsUnreadData = false;
}

}
