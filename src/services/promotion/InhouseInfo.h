#pragma once

#include "engine/scene/Fields.h"
#include "services/Services.h"

#include <optional>

namespace Hexpop
{

// An app that the game promotes.
struct InhouseInfo
{
    // Nothing unless the text is a JSON array of such objects. The text comes from outside: entries that are not safe
    // to open are left out.
    static std::optional<std::vector<InhouseInfo>> ListFromJson(const std::string& json);
    static std::string ToJson(const std::vector<InhouseInfo>& list);

    // The page of its trailer.
    std::string youtubeURL;
    std::string appName;
    // Its Android package identifier.
    std::string package;

    void Describe(Fields& fields);
};

}
