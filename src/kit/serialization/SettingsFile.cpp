#include "kit/serialization/SettingsFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/crypt/CryptUtils.h"
#include "kit/utilities/text/Strings.h"

namespace Zerith
{

namespace fs = std::filesystem;

namespace
{

// Far above any real save, which holds some kilobytes: a larger one is damaged, whatever it holds.
constexpr std::uintmax_t sizeLimit = 16 << 20;

// What some editors put before the text of a file they save.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}

bool SettingsFile::ReadInto(ISerializable& target)
{
    // What is beside the file's own name is ours. A link may lead to any file, and what is beside that one is touched
    // only once the file has been read as a save.
    Files::RemoveLeftovers(path);
    damage = Read(target);
    const bool whole = !damage;
    if (damage)
        Guarded([this] { SetAside(); });
    else
        Files::RemoveLeftovers(path, Files::Links::FollowedToAFile);
    return whole;
}

std::function<void()> SettingsFile::PrepareWrite(const ISerializable& source)
{
    // Anything but UTF-8 would pass for damage at the next start.
    const std::string text = ToValidUtf8(Serializator::ToTextData(source, WriteErrors::Throw));
    if (damage)
        SetAside();
    return [path = path, stored = key ? CryptUtils::Encrypt(text, *key) : text] {
        Files::Replace(path, stored, Files::Links::FollowedToAFile);
    };
}

std::optional<std::string> SettingsFile::Read(ISerializable& target) const
{
    std::string stored;
    try
    {
        stored = Files::ReadIfExists(path, sizeLimit).value_or("");
    }
    catch (const Files::TooLarge&)
    {
        return fmt::format("it holds more than {} bytes", sizeLimit);
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(fmt::format("{}. It is left as it is.", error.what()));
    }
    if (stored.starts_with(byteOrderMark))
        stored.erase(0, byteOrderMark.size());
    if (stored.empty())
        return std::nullopt;

    try
    {
        const std::string text = key ? CryptUtils::DecryptOrThrow(stored, *key) : stored;
        const Reader reader(text, Reader::Failures::Kept);
        target.Deserialize(reader);
        // The cipher has no checksum. A damaged block decrypts to noise that may well parse, but is hardly ever UTF-8.
        if (text != ToValidUtf8(text))
            return "it does not decrypt to text";
        if (!reader.IsIntact())
            return reader.firstFailure().value_or("its text is cut short or garbled");
        return std::nullopt;
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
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
        Log::Error("{} could not be read in full ({}) and is kept as {}", path.string(), ToPrintable(*damage),
                   aside.filename().string());
    }
    damage.reset();
}

}
