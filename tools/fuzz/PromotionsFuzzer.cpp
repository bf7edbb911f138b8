// Feeds any bytes to the reader of the cross-promotion list, which may come from a server. Beyond "no crash" it checks
// that no entry can steer the player to another address, and that the list reads back the same.

#include "Require.h"
#include "engine/platform/Url.h"
#include "services/promotion/InhouseInfo.h"

using namespace Hexpop;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const auto list = InhouseInfo::ListFromJson({data, size});
    if (!list)
        return 0;

    for (const InhouseInfo& app : *list)
        Require(app.youtubeURL.starts_with("https://") && !app.package.empty() &&
                Url::Escape(app.package) == app.package);

    const std::string written = InhouseInfo::ToJson(*list);
    Require(InhouseInfo::ToJson(InhouseInfo::ListFromJson(written).value()) == written);
    return 0;
}
