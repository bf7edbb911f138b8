#include "engine/platform/ContentIndex.h"

#include "engine/core/Files.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <iomanip>
#include <span>
#include <sstream>
#include <stdexcept>

namespace Vantra
{

namespace fs = std::filesystem;

namespace
{

// It follows the lines of the files, each a size, a digest and a quoted path.
constexpr std::string_view lastLine = "end\n";
// In the digest's place, for a file that is judged by loading it.
constexpr std::string_view noDigest = "-";

}

std::string ContentIndex::DigestOf(std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 is not available");

    std::string text;
    for (const unsigned char byte : std::span(digest).first(length))
        text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<ContentIndex> ContentIndex::Load(const fs::path& folder)
{
    const std::string text = Files::ReadIfExists(folder / fileName).value_or("");
    if (!text.ends_with(lastLine))
        return std::nullopt;

    ContentIndex index;
    std::istringstream lines(text);
    std::string name;
    for (File file; lines >> file.size >> file.digest >> std::quoted(name);)
    {
        if (file.digest == noDigest)
            file.digest.clear();
        index.files[name] = file;
    }

    // A line in another form, such as an older index's, leaves the rest unread.
    lines.clear();
    std::string rest;
    if (!(lines >> rest) || rest + '\n' != lastLine)
        return std::nullopt;
    return index;
}

void ContentIndex::Save(const fs::path& folder) const
{
    std::ostringstream lines;
    for (const auto& [name, file] : files)
        lines << file.size << ' ' << (file.IsJudgedByLoading() ? noDigest : file.digest) << ' ' << std::quoted(name)
              << '\n';
    lines << lastLine;
    // A game that starts meanwhile must not find half an index.
    Files::Replace(folder / fileName, lines.str());
    fs::permissions(folder / fileName, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

void ContentIndex::Add(const std::string& name, std::string_view bytes)
{
    files[name] = {bytes.size(), DigestOf(bytes)};
}

void ContentIndex::AddJudgedByLoading(const std::string& name)
{
    files[name] = {};
}

ContentIndex::Contents ContentIndex::Read(const fs::path& folder, const std::string& name) const
{
    const auto expected = files.find(name);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(folder / name, error);
    if (error || expected == files.end())
        return {.damage = "is missing"};
    if (expected->second.IsJudgedByLoading())
    {
        const auto bytes = Files::ReadIfExists(folder / name);
        return bytes ? Contents{.bytes = *bytes} : Contents{.damage = "cannot be read"};
    }
    if (size < expected->second.size)
        return {.damage = fmt::format("is cut short ({} of {} bytes)", size, expected->second.size)};
    if (size > expected->second.size)
        return {.damage = fmt::format("is too long ({} of {} bytes)", size, expected->second.size)};

    Contents contents;
    try
    {
        // It may have grown since.
        contents.bytes = Files::ReadIfExists(folder / name, expected->second.size).value();
    }
    catch (const std::exception&)
    {
        return {.damage = "cannot be read"};
    }
    if (DigestOf(contents.bytes) != expected->second.digest)
        return {.damage = "is not what was built"};
    return contents;
}

std::optional<std::string> ContentIndex::DamageOf(const fs::path& folder, const std::string& name) const
{
    // Such a file is as large as the system's copy, and the one that loads it says what is wrong with it.
    const auto expected = files.find(name);
    std::error_code error;
    if (expected == files.end() || !expected->second.IsJudgedByLoading() || !fs::exists(folder / name, error))
        return Read(folder, name).damage;
    return std::ifstream(folder / name, std::ios::binary) ? std::nullopt : std::optional<std::string>("cannot be read");
}

}
