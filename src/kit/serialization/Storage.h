#pragma once

#include "kit/runtime/routines/Threads.h"
#include "kit/serialization/Serializator.h"
#include "kit/serialization/StorageFile.h"
#include "kit/utilities/collections/Collections.h"

namespace Zerith
{

// The prototypes in one file of the content's "Data" folder. Clone one before changing it. For one thread at a time.
template <class S = ISerializable>
class Storage : public ISerializable
{
public:
    using List = std::vector<std::shared_ptr<S>>;

    // `fileName` includes the extension. Off the main thread, loading waits for the first call of `items`.
    explicit Storage(std::string fileName, TextCatalog catalog = TextCatalog::StreamingAssets, bool encrypted = false)
        : file{std::move(fileName), catalog, encrypted}
    {
        if (Utils::IsMainThread())
            Load();
    }

    static Storage Load(std::string fileName, TextCatalog catalog) { return Storage(std::move(fileName), catalog); }

    // In file order, and never null.
    List& items()
    {
        if (!isLoaded)
            Load();
        return _items;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> Items()
    {
        return CastIfPossible<T>(items());
    }

    // These do not load.
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    // Reads the file again.
    void Load()
    {
        isLoaded = true;
        file.ReadInto(*this);
    }

    // Throws, as TextData::SaveText does.
    void Apply()
    {
        items();
        TextData::SaveText(StorageFile::folder, file.fileName, file.Encode(Serializator::ToTextData(*this)),
                           file.catalog);
    }

    void Serialize(Writer& writer) const override { writer.Write(StorageFile::itemsKey, _items); }
    void Deserialize(const Reader& reader) override
    {
        _items = NotNull(reader.ReadCollection<S>(StorageFile::itemsKey));
    }

private:
    StorageFile file;
    List _items;
    bool isLoaded = false;
};

}
