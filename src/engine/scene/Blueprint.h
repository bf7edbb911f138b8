#pragma once

#include "engine/core/DataNode.h"

namespace Vantra
{

// What content says about one object, with the template it builds on already worked in. See docs/content.md.
struct Blueprint
{
    // Throws ContentError.
    static Blueprint Read(const DataNode& node);

    std::string name;
    // The object's own entries, such as "tag" and "position".
    std::vector<DataNode> settings;
    // Each under the name of its type.
    std::vector<DataNode> components;
    std::vector<Blueprint> children;
};

}
