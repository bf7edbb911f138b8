#pragma once

#include "kit/utilities/crypt/CryptKey.h"

#include <string>
#include <string_view>

// The cipher of stored files: Base64 of AES-CBC, with no header and no checksum. Its keys ship with the game, so it
// discourages editing a file and keeps no secret.
namespace Zerith::CryptUtils
{

// From the configuration file.
const CryptKey& defaultKey();

// Throws std::invalid_argument for an empty text or an unusable key.
std::string Encrypt(std::string_view text, const CryptKey& key = defaultKey());
std::string Encrypt(std::string_view text, std::string_view phrase);

// Logs a failure and gives the empty text.
std::string Decrypt(std::string_view encrypted, const CryptKey& key = defaultKey());
std::string Decrypt(std::string_view encrypted, std::string_view phrase);

// For callers that must tell a damaged text from an empty one.
std::string DecryptOrThrow(std::string_view encrypted, const CryptKey& key);

}
