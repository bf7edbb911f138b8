#include "kit/serialization/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Folders.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/serialization/SerializableReport.h"
#include "kit/serialization/Serializator.h"
#include "kit/serialization/WritingThread.h"
#include "kit/utilities/crypt/CryptKey.h"

#include <optional>
#include <utility>

namespace Zerith
{

namespace
{

// A full disk should not cost every frame a write.
constexpr double retrySeconds = 5;

}

std::string GameSettings::PassPhrase()
{
    return Config::Text("cipher.settingsPhrase");
}

GameSettings& GameSettings::Load(std::string_view cryptKey)
{
    auto& instance = ProcessWide<std::shared_ptr<GameSettings>>();
    if (instance)
        return *instance;

    if (cryptKey.empty())
        Log::Error("You are trying to load settings with cryption key");
    const CryptKey* const key = cryptKey.empty() ? nullptr : &CryptKey::Get(cryptKey);
    // The instance comes first, since a module may ask for it while it is being read.
    instance.reset(new GameSettings({Folders::Data() / fileName, key}));
    try
    {
        instance->ReadFile();
    }
    catch (...)
    {
        instance.reset();
        throw;
    }
    return *instance;
}

std::shared_ptr<GameSettings> GameSettings::Open(SettingsFile file)
{
    const std::shared_ptr<GameSettings> settings(new GameSettings(std::move(file)));
    settings->ReadFile();
    return settings;
}

void GameSettings::Initialize()
{
    ForEach(modules, [](const auto& module) { Guarded([&] { module->Initialize(); }); });
    GlobalCoroutine::Run(DirtyCheck());
    Application::onQuit().Add(this, &GameSettings::SaveBeforeQuitting);
    Application::onFocusChanged().Add(this, [this](bool focused) {
        if (!focused)
            SaveIfDirty();
    });
    SerializableReport::Add("Game Settings", Share(this));
}

std::string GameSettings::Get(const std::string& key) const
{
    return Zerith::Get(dictionary, key);
}

void GameSettings::Set(const std::string& key, std::string value)
{
    if (key.empty())
        return;
    dictionary[key] = std::move(value);
    SetDirty();
}

void GameSettings::Clear()
{
    DropModules();
    dictionary.clear();
    SetDirty();
}

bool GameSettings::Save()
{
    FinishWriting();
    StartWriting(std::launch::deferred);
    return FinishWriting();
}

void GameSettings::Serialize(Writer& writer) const
{
    writer.Write("modules", modules);
    writer.Write("dictionary", dictionary);
}

void GameSettings::Deserialize(const Reader& reader)
{
    DropModules();
    modules = NotNull(reader.ReadCollection<SettingsModule>("modules"));
    for (const auto& module : modules)
        module->settings = this;

    dictionary = ToDictionary(reader.ReadDictionary<std::string>("dictionary"));
    dictionary.erase("");
}

void GameSettings::ReadFile()
{
    // A damaged file has been moved away, so what was rescued from it is now in memory alone.
    if (!file.ReadInto(*this))
        SetDirty();
}

std::shared_ptr<SettingsModule> GameSettings::AddModule(std::shared_ptr<SettingsModule> (*create)())
{
    std::shared_ptr<SettingsModule> module;
    const bool added = Guarded([&] {
        module = create();
        module->settings = this;
        // Listed first, so that its Initialize can reach code that asks for it.
        modules.push_back(module);
        module->Initialize();
    });
    if (added)
        return module;
    std::erase(modules, module);
    return nullptr;
}

void GameSettings::DropModules()
{
    for (const auto& module : std::exchange(modules, {}))
        module->MarkDead();
}

void GameSettings::SaveIfDirty()
{
    FinishWriting();
    if (_isDirty)
        Save();
}

// Once more, since a disk that was full may have room again. What is lost otherwise is told where a player may see it.
void GameSettings::SaveBeforeQuitting()
{
    SaveIfDirty();
    if (_isDirty)
        Log::Error("The progress since the last save is lost. {}", lastFailure);
}

// Starting a thread for each write would cost the frame that asks for it, which may be every frame while coins land.
GameSettings::GameSettings(SettingsFile file) : file(std::move(file)), writingThread(std::make_unique<WritingThread>())
{
}

GameSettings::~GameSettings() = default;

void GameSettings::StartWriting(std::launch policy)
{
    try
    {
        // On the writer's thread, right before the file is replaced, so that the folder checked is the one written.
        auto write = [replace = file.PrepareWrite(*this)] {
            Folders::KeepHoldingData();
            replace();
        };
        writing = policy == std::launch::async ? writingThread->Start(std::move(write))
                                               : std::async(policy, std::move(write));
        _isDirty = false;
    }
    catch (const std::exception& exception)
    {
        NoteFailure(exception);
    }
}

// Waits for the write. False when it fails, or when there is none.
bool GameSettings::FinishWriting()
{
    if (!writing.valid())
        return false;
    try
    {
        writing.get();
        retryTime.reset();
        return true;
    }
    catch (const std::exception& exception)
    {
        NoteFailure(exception);
        return false;
    }
}

void GameSettings::NoteFailure(const std::exception& exception)
{
    _isDirty = true;
    lastFailure = exception.what();
    if (!std::exchange(retryTime, Clock::Now() + retrySeconds))
    {
        Log::Exception(exception);
        onSavingFails();
    }
}

// Falling bubbles change the coins in dozens of frames in a row, and none of those can afford to wait for the disk.
Coroutine GameSettings::DirtyCheck()
{
    const auto isWritten = [this] { return writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    while (true)
    {
        if (writing.valid() && isWritten())
            FinishWriting();
        if (_isDirty && !writing.valid() && (!retryTime || Clock::Now() >= *retryTime))
            StartWriting(std::launch::async);
        // Virtual time stands still while a worker is at work, so that a run repeats exactly.
        if (Clock::IsVirtual())
            FinishWriting();
        co_yield nextFrame;
    }
}

}
