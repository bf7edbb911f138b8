/*
 * Moves a storage between its content file and memory. Reading goes from the stored text through
 * optional decryption and a Reader to the storage's own Deserialize, and Encode is the way back
 * with the same pass phrase. Failures end in the log and not in the caller.
 */
#include "kit/serialization/StorageFile.h"

#include "engine/platform/Config.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/crypt/CryptKey.h"
#include "kit/utilities/crypt/CryptUtils.h"

namespace Zerith
{

std::string StorageFile::PassPhrase()
{
    return Config::Text("cipher.storagePhrase");
}

void StorageFile::ReadInto(ISerializable& storage) const
{
    const std::string stored = TextData::LoadText(folder, fileName, catalog);
    if (stored.empty())
        return;
    // A storage is reached from many places, so a damaged one costs a line of its own, which names it.
    try
    {
        // Kept failures let Deserialize go on past a bad entry, and the first one is reported
        // below. A failed decryption throws before the storage is touched.
        const Reader reader(encrypted ? CryptUtils::DecryptOrThrow(stored, CryptKey::Get(PassPhrase())) : stored,
                            Reader::Failures::Kept);
        storage.Deserialize(reader);
        if (const auto& failure = reader.firstFailure())
            TextData::LogDamage(folder, fileName, "could not be read in full", *failure);
    }
    catch (const std::exception& error)
    {
        TextData::LogDamage(folder, fileName, "cannot be read", error.what());
    }
}

std::string StorageFile::Encode(const std::string& text) const
{
    return encrypted ? CryptUtils::Encrypt(text, PassPhrase()) : text;
}

}
