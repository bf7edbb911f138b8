// Feeds any bytes to the text format's reader and to the loading of the settings file. Beyond "no crash" it checks that
// loading loses no byte that was on disk, and that whatever was read is written in a form that reads back the same.

#include "Require.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "kit/serialization/GameSettings.h"
#include "kit/serialization/SerializationTables.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/crypt/CryptUtils.h"

#include <fstream>
#include <tuple>
#include <unistd.h>

namespace
{

using namespace Zerith;
namespace fs = std::filesystem;

// Reads its one value, "v", as every kind there is.
struct EveryKind : SettingsModule
{
    void Serialize(Writer& writer) const override
    {
        writer.Write("text", text);
        writer.Write("modules", modules);
    }

    void Deserialize(const Reader& reader) override
    {
        std::tuple<int, std::uint8_t, std::int64_t, float, bool, IntRange, FloatRange, Vector2, Vector3, Quaternion,
                   int2, Color, ZRandom>
            values;
        std::apply([&](auto&... value) { (reader.Read("v", value), ...); }, values);
        reader.Read("text", text);
        reader.Read("modules", modules);
    }

    std::string text;
    std::vector<std::shared_ptr<SettingsModule>> modules;
};

struct Workspace
{
    Workspace()
    {
        RegisterSerializables(Serialization::Serializables());
        RegisterSerializables({SerializableType::Of<EveryKind>("Every")});
        fs::create_directory(folder);
    }

    ~Workspace() { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / fmt::format("hexpop-fuzz-{}", getpid());
};

std::shared_ptr<GameSettings> LoadFrom(const fs::path& folder, std::string_view stored, const CryptKey* key)
{
    const fs::path path = folder / GameSettings::fileName;
    const fs::path aside = path.string() + ".bad";
    fs::remove(aside);
    std::ofstream(path, std::ios::binary) << stored;

    auto settings = GameSettings::Open({path, key});
    Require(Files::Read(settings->isDirty() ? aside : path) == stored);
    return settings;
}

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const Workspace workspace;
    const std::string_view input(data, size);
    const CryptKey& key = CryptKey::Get("fuzz");

    Guarded([&] { Serializator::FromTextData(input); });
    LoadFrom(workspace.folder, input, &key);

    const std::string written =
        Serializator::ToTextData(*LoadFrom(workspace.folder, input, nullptr), WriteErrors::Throw);
    const auto reloaded = LoadFrom(workspace.folder, CryptUtils::Encrypt(written, key), &key);
    // A missing list is written as an empty one, which can take the deepest inputs past the limit of nesting.
    if (std::ranges::count(written, Serializator::openBracket) <= maxTextDepth)
        Require(Serializator::ToTextData(*reloaded) == written &&
                reloaded->isDirty() == (written != ToValidUtf8(written)));

    Object::ReleaseDead();
    return 0;
}
