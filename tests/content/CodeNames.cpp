/*
 * Joins the sources of the chosen folders into one string and searches it with regular
 * expressions. The constructor also gathers the string constants, which PassedTo uses to turn a
 * constant's name into its text. Nothing is parsed, so a call in a comment counts like any other.
 */
#include "content/CodeNames.h"

#include "engine/core/Files.h"
#include "kit/utilities/text/Regex.h"

namespace Hexpop
{

std::vector<std::string> Captures(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> captures;
    for (const auto& match : Zerith::Regex(pattern).Matches(text))
        captures.emplace_back(match.Group("it"));
    return captures;
}

CodeNames::CodeNames(std::initializer_list<const char*> folders)
{
    for (const char* folder : folders)
    {
        for (const char* extension : {".h", ".cpp"})
        {
            for (const auto& path :
                 Vantra::Files::List(std::filesystem::path(HEXPOP_SOURCES) / "src" / folder, extension))
                code += Vantra::Files::Read(path);
        }
    }
    // The capture stops before the closing quote: from const char* page = "Menu"; it takes page =
    // "Menu, which is split into the name page and the text Menu.
    for (const std::string& constant : Captures(code, R"re(\bconst(?:expr)? [\w:* ]+ (?<it>\w+ = "[^"]+)";)re"))
        constants.emplace(constant.substr(0, constant.find(' ')), constant.substr(constant.find('"') + 1));
}

CodeNames::Names CodeNames::PassedTo(const std::string& function) const
{
    Names names;
    // An argument with a plus or a parenthesis in it does not match, which leaves out names joined
    // from parts.
    for (const std::string& argument : Captures(code, "\\b(?:" + function + R"()(?:<\w+>)?\((?<it>[^,()+]+)[,)])"))
    {
        // A conditional argument gives both of its texts: open ? "In" : "Out" yields In and Out.
        for (const std::string& word : Captures(argument, R"((?<it>"[^"]+"|\w+))"))
        {
            if (word.starts_with('"'))
                names.insert(word.substr(1, word.size() - 2));
            // Constants of the same name in different files cannot be told apart, so the texts of
            // all of them count.
            for (auto [constant, end] = constants.equal_range(word); constant != end; ++constant)
                names.insert(constant->second);
        }
    }
    return names;
}

CodeNames::Names CodeNames::Matching(const std::string& pattern) const
{
    const auto found = Captures(code, "\"(?<it>" + pattern + ")\"");
    return {found.begin(), found.end()};
}

}
