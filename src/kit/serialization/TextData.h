#pragma once

#include <string>
#include <string_view>

namespace Zerith
{

enum class TextCatalog
{
    // The content folder.
    StreamingAssets,
    EditorDefaultResources
};

// The text files that ship with the game. Usable from any thread.
namespace TextData
{

// Empty when the file is missing or cannot be read. Names come from data, so one that could lead out of its folder is
// refused.
std::string LoadText(std::string_view folder, std::string_view fileName,
                     TextCatalog catalog = TextCatalog::StreamingAssets);

// The one line for a content file that is there but does not read, such as "cannot be read", with the reason.
void LogDamage(std::string_view folder, std::string_view fileName, std::string_view damage, std::string_view reason);

// The running game cannot change its content: this always throws std::logic_error.
[[noreturn]] void SaveText(std::string_view folder, std::string_view fileName, std::string_view text,
                           TextCatalog catalog = TextCatalog::StreamingAssets);

}

}
