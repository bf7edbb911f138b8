/*
 * Keeps an object alive together with a snapshot of what it wrote at the last Refresh. Later
 * changes to the object show only after another one.
 */
#pragma once

#include "kit/runtime/diagnostics/Reporter.h"
#include "kit/serialization/ISerializable.h"
#include "kit/serialization/TextFormat.h"

namespace Zerith
{

// Shows an object as the tree of entries that it writes.
class SerializableReport : public Report
{
public:
    static void Add(const std::string& name, std::shared_ptr<const ISerializable> serializable);

    explicit SerializableReport(std::shared_ptr<const ISerializable> target) : target(std::move(target)) {}

    bool Refresh() override;
    std::string GetTextReport() const override { return {}; }
    // Empty before the first Refresh; each successful one replaces the tree, so keep no pointers
    // into it.
    const TextEntry& GetEntry() const { return entry; }

private:
    std::shared_ptr<const ISerializable> target;
    TextEntry entry;
};

}
