#pragma once

#include <string>
#include <string_view>

namespace Zerith
{

// A folder of a tree view.
struct TreeFolder
{
    std::string path;
    std::string name;

    std::string fullPath() const { return path.empty() ? name : path + "/" + name; }

    void SetFullPath(std::string_view value)
    {
        const auto slash = value.rfind('/');
        *this = slash == std::string_view::npos
                    ? TreeFolder{"", std::string(value)}
                    : TreeFolder{std::string(value.substr(0, slash)), std::string(value.substr(slash + 1))};
    }

    bool operator==(const TreeFolder& other) const { return fullPath() == other.fullPath(); }
};

}

template <>
struct std::hash<Zerith::TreeFolder>
{
    std::size_t operator()(const Zerith::TreeFolder& folder) const { return hash<string>()(folder.fullPath()); }
};
