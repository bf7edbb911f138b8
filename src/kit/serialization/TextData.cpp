/*
 * Loads content files as text and reports the damaged ones. Each refusal or failed read gives an
 * empty text, so callers need only one check. Names are checked before a path is built from them,
 * and a leading byte order mark is dropped.
 */
#include "kit/serialization/TextData.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "kit/utilities/text/Strings.h"

namespace Zerith::TextData
{

namespace
{

bool IsPlainName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The suffix keeps the zero character in the searched set; a plain literal would end before
    // it. Two dots are refused anywhere, so "a..b" fails too.
    return name.find_first_of("/\\\0"sv) == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}

std::string LoadText(std::string_view folder, std::string_view fileName, TextCatalog catalog)
{
    if (catalog == TextCatalog::EditorDefaultResources)
    {
        Log::Error("This cataloge is avaliable only in Editor mode");
        return {};
    }
    if (!IsPlainName(folder) || !IsPlainName(fileName))
    {
        Log::Error("\"{}\" in \"{}\" is not the name of a content file", fileName, folder);
        return {};
    }

    std::string text;
    // Declared outside the guard, the text stays empty when the read throws.
    Guarded([&] { text = Files::ReadIfExists(Folders::Content() / folder / fileName).value_or(""); });
    return std::string(WithoutByteOrderMark(text));
}

void LogDamage(std::string_view folder, std::string_view fileName, std::string_view damage, std::string_view reason)
{
    Log::Error("The content file {}/{} {}: {}", folder, fileName, damage, ToPrintable(reason));
}

void SaveText(std::string_view, std::string_view, std::string_view, TextCatalog)
{
    throw std::logic_error("It works only in Editor mode");
}

}
