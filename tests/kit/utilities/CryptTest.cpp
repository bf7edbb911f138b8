/*
 * Fixes the encryption format used for saves: the key derived from a phrase, the encrypted text,
 * and what happens to input that cannot be decrypted. One test has the openssl command open the
 * result, so the format is checked by something other than the code that wrote it.
 */
#include "engine/core/Files.h"
#include "kit/utilities/crypt/CryptUtils.h"
#include "support/engine/EngineTest.h"

#include <fmt/format.h>

namespace Zerith
{
namespace
{

using namespace Vantra;
using Crypt = EngineTest;

const std::string phrase = "Tn4kVb7QpRw2Ls9Hc6Md";
const std::string plainText = "Пузырь 泡 and more than one block";

// Two lower case digits for each byte without separators, the form in which openssl takes a key
// and an initialization vector.
std::string Hex(const CryptKey::Bytes& bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// If this fails, existing saves can no longer be read. Mend the code, not the test.
TEST_F(Crypt, TheKeyOfAPhraseNeverChanges)
{
    const CryptKey& key = CryptKey::Get(phrase);
    EXPECT_EQ(Hex(key.Key), "029484f41f785b185839fc9366cb91a6857488e1492b5a274627511b19406b50");
    EXPECT_EQ(Hex(key.IV), "94ccc852498ad2e59fff9eac54a51128");
    EXPECT_EQ(CryptUtils::Encrypt(plainText, phrase),
              "laPATouEgrLjE2hzuaz+X1nqjw6wb5vQN3WxtYM6YzUBVR118+lFhQgfKGU5R9iX");

    // The two phrases differ only in their 49th character, and their vectors are the same.
    const std::string counted(48, 'x');
    EXPECT_EQ(CryptKey::Get(counted + "a").IV, CryptKey::Get(counted + "b").IV);
}

TEST_F(Crypt, TheOpensslCommandOpensWhatWeEncrypt)
{
    const CryptKey& key = CryptUtils::defaultKey();
    Files::Replace(dataFolder / "in", CryptUtils::Encrypt(plainText));
    // The key and vector are passed as they are, so openssl derives nothing itself. The options -a
    // and -A make it read Base64 on a single line.
    const std::string command =
        fmt::format("openssl enc -d -aes-256-cbc -a -A -K {} -iv {} -in '{}' -out '{}'", Hex(key.Key), Hex(key.IV),
                    (dataFolder / "in").string(), (dataFolder / "out").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Files::Read(dataFolder / "out"), plainText);
}

TEST_F(Crypt, DecryptsEveryLengthAndIgnoresWhiteSpaceAndTheByteOrderMark)
{
    // Lengths from 1 to 49 cross the 16 byte block limit several times. White space is put inside
    // the Base64 text, and the leading byte order mark must be missing from the result.
    for (std::string text = "a"; text.size() < 50; text += 'b')
        EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt("\xEF\xBB\xBF" + text, phrase).insert(5, "\r\n "), phrase),
                  text);
}

TEST_F(Crypt, WhatDoesNotDecryptGivesNothingAndOneLogLine)
{
    const std::string good = CryptUtils::Encrypt(plainText, phrase);
    // Empty input, foreign characters, bare padding, a text cut to 30 bytes and so not whole
    // blocks, one shifted by a character, and one made with another phrase.
    for (const std::string& bad : {std::string(), std::string("not Base64!!"), std::string("===="), good.substr(0, 40),
                                   good.substr(1), CryptUtils::Encrypt(plainText, "another phrase")})
    {
        EXPECT_EQ(CryptUtils::Decrypt(bad, phrase), "") << bad;
        EXPECT_EQ(TakeErrors().size(), 1u) << bad;
    }
    // Empty text is refused, which leaves an empty result from Decrypt free to stand for failure.
    EXPECT_THROW(CryptUtils::Encrypt("", phrase), std::invalid_argument);
    // The key has its 32 bytes, but a vector of a single byte is too short.
    EXPECT_THROW(CryptUtils::Encrypt("text", CryptKey{CryptKey::Bytes(32), {1}}), std::invalid_argument);
}

}
}
