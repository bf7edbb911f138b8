/*
 * Keeps the process-wide list of integrations, tied to its file, initialises the items in list
 * order, and reads and writes their shared flag.
 */
#include "services/integrations/Integration.h"

#include "engine/core/ProcessWide.h"
#include "kit/serialization/Storage.h"

namespace Zerith
{

namespace
{

struct IntegrationsFile
{
    Storage<Integration> storage{"Integrations.zs", TextCatalog::StreamingAssets, true};
};

}

void Integration::InitializeOnLoad()
{
    for (const auto& integration : storage().items())
        integration->Initialize();
}

Storage<Integration>& Integration::storage()
{
    return ProcessWide<IntegrationsFile>().storage;
}

void Integration::Serialize(Writer& writer) const
{
    // Deserialize reads the same key; the two must change together.
    writer.Write("active", active);
}

void Integration::Deserialize(const Reader& reader)
{
    reader.Read("active", active);
}

}
