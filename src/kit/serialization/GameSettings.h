#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "kit/serialization/SettingsFile.h"
#include "kit/serialization/SettingsModule.h"
#include "kit/utilities/collections/Collections.h"
#include "kit/utilities/collections/Dictionary.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace Zerith
{

class WritingThread;

// Everything the game remembers about its player: a module for each owner, and free texts by key. Main thread only.
class GameSettings final : public Object, public ISerializable
{
public:
    static constexpr std::string_view fileName = "GameSettings.zs";

    // The pass phrase of the game's own file, from the configuration.
    static std::string PassPhrase();

    // The process's settings. The first call reads the file and fixes its key, and must give the pass phrase. It throws
    // when the file exists but cannot be read, and then nothing is loaded.
    static GameSettings& Load(std::string_view cryptKey = {});
    // Settings of their own, read from any file.
    static std::shared_ptr<GameSettings> Open(SettingsFile file);

    // Once, at start-up. From then on a change is written from the next frame on, in the background, or at once on
    // focus loss and on quitting.
    void Initialize();

    // Made when it is missing. Empty, and logged, when that fails.
    template <std::derived_from<SettingsModule> M>
    Ref<M> GetModule()
    {
        if (const auto module = CastOne<M>(modules))
            return module;
        return CastPointer<M>(AddModule([]() -> std::shared_ptr<SettingsModule> { return std::make_shared<M>(); }));
    }

    // Empty when the key is absent.
    std::string Get(const std::string& key) const;
    // An empty key is ignored.
    void Set(const std::string& key, std::string value);
    // Kills the modules and forgets the texts.
    void Clear();

    // Until the change is known to be on disk.
    bool isDirty() const { return _isDirty || writing.valid(); }
    void SetDirty() { _isDirty = true; }
    // Writes the file now. After a failure the settings stay dirty, and only the first of a run of failures is logged.
    bool Save();

    // Fires at the first failure of a run of them, which a save that succeeds ends. The player sees no log.
    Event<> onSavingFails;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    ~GameSettings() override;

private:
    explicit GameSettings(SettingsFile file);

    void ReadFile();
    std::shared_ptr<SettingsModule> AddModule(std::shared_ptr<SettingsModule> (*create)());
    void DropModules();
    void SaveIfDirty();
    void SaveBeforeQuitting();
    void StartWriting(std::launch policy);
    bool FinishWriting();
    void NoteFailure(const std::exception& exception);
    Coroutine DirtyCheck();

    SettingsFile file;
    std::vector<std::shared_ptr<SettingsModule>> modules;
    Dictionary<std::string, std::string> dictionary;
    bool _isDirty = false;
    // The write under way, if any. Another starts only once it is done, so the thread never has two.
    std::future<void> writing;
    // A write holds its own copy of the file's text, so the thread may go before or after anything here.
    std::unique_ptr<WritingThread> writingThread;
    // On the wall clock. Set while saving fails.
    std::optional<double> retryTime;
    std::string lastFailure;
};

}
