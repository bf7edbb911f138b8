#pragma once

#include "kit/serialization/ISerializable.h"
#include "kit/serialization/TextData.h"

namespace Zerith
{

// Where a Storage lies and how it is encoded.
struct StorageFile
{
    static constexpr std::string_view folder = "Data";
    static constexpr std::string_view itemsKey = "items";

    // The pass phrase of the encrypted ones, from the configuration.
    static std::string PassPhrase();

    // A missing or empty file changes nothing. A damaged one is logged in one line, which names it, and fills the
    // storage with what could be read.
    void ReadInto(ISerializable& storage) const;
    // What the file holds for a plain text.
    std::string Encode(const std::string& text) const;

    std::string fileName;
    TextCatalog catalog = TextCatalog::StreamingAssets;
    bool encrypted = false;
};

}
