#include "kit/serialization/StorageFile.h"

#include "engine/platform/Config.h"
#include "kit/serialization/Serializator.h"
#include "kit/utilities/crypt/CryptUtils.h"

namespace Zerith
{

std::string StorageFile::PassPhrase()
{
    return Config::Text("cipher.storagePhrase");
}

void StorageFile::ReadInto(ISerializable& storage) const
{
    const std::string text = TextData::LoadText(folder, fileName, catalog);
    if (!text.empty())
        Serializator::FromTextData(storage, encrypted ? CryptUtils::Decrypt(text, PassPhrase()) : text);
}

std::string StorageFile::Encode(const std::string& text) const
{
    return encrypted ? CryptUtils::Encrypt(text, PassPhrase()) : text;
}

}
