/*
 * Encrypts text with AES-CBC and writes it as Base64, and reads it back by the same steps in
 * reverse. Both directions share RunAes, which picks the cipher by the length of the key. The
 * helpers report bad input by throwing; Decrypt runs them inside Guarded, while DecryptOrThrow
 * lets the exception reach its caller. The overloads that take a phrase get their key from
 * CryptKey::Get.
 */
#include "kit/utilities/crypt/CryptUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "kit/utilities/text/Strings.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace Zerith::CryptUtils
{

namespace
{

constexpr std::size_t blockBytes = 16;

// The values are OpenSSL's.
enum class Direction
{
    Decrypt = 0,
    Encrypt = 1
};

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL counts in int, and its output can be longer than its input.
int Length(std::string_view text)
{
    // Base64 grows a text by a third, so half of INT_MAX leaves room for the output's length as
    // well.
    if (text.size() > INT_MAX / 2)
        throw std::length_error("The text is too long for the cipher");
    return static_cast<int>(text.size());
}

std::string ToBase64(std::string_view bytes)
{
    // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock
    // appends. 16 bytes need 24 + 1; the returned length, 24, then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view spaced)
{
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text(spaced);
    std::erase_if(text, IsWhiteSpace);

    // OpenSSL accepts padding anywhere, and counts it as data.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Only the one or two padding marks at the end may lie outside the alphabet. With no such
    // character the search gives npos, which is never below the limit.
    if (text.size() % 4 != 0 || text.find_first_not_of(alphabet) < text.size() - padding)
        throw FormatError("The text is not Base64");

    // EVP_DecodeBlock writes three bytes for each four characters, with zeros for the padding,
    // which the last resize removes. "QUI=" fills 3 bytes and keeps 2, "AB".
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Writable(bytes), Bytes(text), Length(text));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

// Matches a key of 16, 24 or 32 bytes to its AES variant. The ciphers belong to OpenSSL, so the
// result is not freed.
const EVP_CIPHER* CipherFor(const CryptKey& key)
{
    const std::initializer_list<const EVP_CIPHER*> variants{EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()};
    const auto cipher = std::ranges::find(variants, std::ssize(key.Key), EVP_CIPHER_get_key_length);
    if (cipher == variants.end())
        throw std::invalid_argument("Key");
    if (key.IV.size() != blockBytes)
        throw std::invalid_argument("IV");
    return *cipher;
}

std::string RunAes(std::string_view input, const CryptKey& key, Direction direction)
{
    // The deleter also frees the context when CipherFor or Length throws in the middle of the
    // condition below.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Encryption pads to the next whole block, and adds a full one when the text already fills its
    // last: 5 bytes become 16, and 16 become 32.
    std::string output(input.size() + blockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: each step needs the one before it, and the first failure skips the rest.
    // The final step writes after the body, and when decrypting it checks the padding.
    if (!context ||
        !EVP_CipherInit(context.get(), CipherFor(key), key.Key.data(), key.IV.data(), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input), Length(input)) ||
        !EVP_CipherFinal(context.get(), Writable(output) + body, &tail))
    {
        // Left in the thread's queue, the error would be blamed on its next HTTPS request.
        ERR_clear_error();
        throw std::runtime_error("The cipher failed: the text is damaged, or the key is not its own");
    }
    output.resize(body + tail);
    return output;
}

std::string EncryptStringToBytesAes(std::string_view plainText, const CryptKey& key)
{
    if (plainText.empty())
        throw std::invalid_argument("plainText");
    return RunAes(plainText, key, Direction::Encrypt);
}

std::string DecryptStringFromBytesAes(std::string_view cipherText, const CryptKey& key)
{
    if (cipherText.empty())
        throw std::invalid_argument("cipherText");
    return std::string(WithoutByteOrderMark(RunAes(cipherText, key, Direction::Decrypt)));
}

CryptKey::Bytes ConfiguredBytes(std::string_view entry)
{
    const std::string bytes = FromBase64(Config::Text(entry));
    return {bytes.begin(), bytes.end()};
}

}

const CryptKey& defaultKey()
{
    // Built on the first call and never deleted, so it can still be used while other statics are
    // destroyed. If reading an entry throws, the next call tries again.
    static const auto* const key =
        new CryptKey{ConfiguredBytes("cipher.defaultKey"), ConfiguredBytes("cipher.defaultVector")};
    return *key;
}

std::string Encrypt(std::string_view text, const CryptKey& key)
{
    return ToBase64(EncryptStringToBytesAes(text, key));
}

std::string Encrypt(std::string_view text, std::string_view phrase)
{
    return Encrypt(text, CryptKey::Get(phrase));
}

std::string Decrypt(std::string_view encrypted, const CryptKey& key)
{
    std::string text;
    // The assignment comes after decryption, so a failure leaves the text empty.
    Guarded([&] { text = DecryptOrThrow(encrypted, key); });
    return text;
}

std::string Decrypt(std::string_view encrypted, std::string_view phrase)
{
    return Decrypt(encrypted, CryptKey::Get(phrase));
}

std::string DecryptOrThrow(std::string_view encrypted, const CryptKey& key)
{
    return DecryptStringFromBytesAes(FromBase64(encrypted), key);
}

}
