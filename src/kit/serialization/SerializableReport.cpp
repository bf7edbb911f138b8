/*
 * Builds the tree by writing the target out as text and parsing that text again.
 */
#include "kit/serialization/SerializableReport.h"

#include "engine/core/Log.h"
#include "kit/serialization/Serializator.h"

namespace Zerith
{

void SerializableReport::Add(const std::string& name, std::shared_ptr<const ISerializable> serializable)
{
    Reporter::AddReport(name, std::make_shared<SerializableReport>(std::move(serializable)));
}

bool SerializableReport::Refresh()
{
    // The entry is assigned last, so a throw keeps the tree of the previous refresh.
    return Guarded([this] { entry = ParseText(Serializator::ToTextData(target)).root; });
}

}
