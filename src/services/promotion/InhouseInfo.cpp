/*
 * Converts the list of promoted apps from and to JSON, and drops entries whose package or page
 * address does not have the expected form.
 */
#include "services/promotion/InhouseInfo.h"

#include <nlohmann/json.hpp>

namespace Hexpop
{

// An absent key keeps the member's default, an empty string. One incomplete entry thus does not
// fail the whole list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InhouseInfo, youtubeURL, appName, package)

namespace
{

bool IsSafe(const InhouseInfo& info)
{
    constexpr const char* packageCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._";
    return !info.package.empty() && info.package.find_first_not_of(packageCharacters) == std::string::npos &&
           info.youtubeURL.starts_with("https://");
}

}

std::optional<std::vector<InhouseInfo>> InhouseInfo::ListFromJson(const std::string& json)
{
    try
    {
        auto list = nlohmann::json::parse(json).get<std::vector<InhouseInfo>>();
        std::erase_if(list, std::not_fn(IsSafe));
        return list;
    }
    catch (const nlohmann::json::exception&)
    {
        // Reached for malformed text and for a wrong shape, such as an object in place of the
        // array.
        return std::nullopt;
    }
}

std::string InhouseInfo::ToJson(const std::vector<InhouseInfo>& list)
{
    return nlohmann::json(list).dump();
}

void InhouseInfo::Describe(Fields& fields)
{
    fields("youtubeURL", youtubeURL);
    fields("appName", appName);
    fields("package", package);
}

}
