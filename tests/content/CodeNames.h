#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Hexpop
{

// The names that the code asks content for, read from its sources: a list kept by hand would miss the next one.
class CodeNames
{
public:
    using Names = std::set<std::string>;

    // Folders below src.
    explicit CodeNames(std::initializer_list<const char*> folders);

    // The texts and text constants in the first argument of every call that matches the regular expression.
    // A name that is put together at run time is left out.
    Names PassedTo(const std::string& function) const;
    // Every whole text that matches the regular expression.
    Names Matching(const std::string& pattern) const;

private:
    std::string code;
    std::multimap<std::string, std::string> constants;
};

// The group named "it" of every match.
std::vector<std::string> Captures(const std::string& text, const std::string& pattern);

}
