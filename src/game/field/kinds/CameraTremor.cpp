/*
 * Swings an object's tilt and rotation along three independent sine waves of the running time.
 * OnEnable puts the instance in a process-wide slot, from which main() hands it out. The codec
 * lets the two vectors be loaded and printed as fields.
 */
#include "game/field/kinds/CameraTremor.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <fmt/core.h>

// Written [x, y, z].
template <>
struct Vantra::FieldCodec<Vantra::Vector3>
{
    static void Load(Vector3& value, const DataNode& node, SceneObject*)
    {
        const auto& items = node.Items();
        // Checked before the items are indexed.
        if (items.size() != 3)
            node.Fail("needs [x, y, z]");
        value = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
    }

    static std::string Print(Vector3 value) { return fmt::format("[{}, {}, {}]", value.x, value.y, value.z); }
};

namespace Hexpop
{

Ref<CameraTremor> CameraTremor::main()
{
    return ProcessWide<Ref<CameraTremor>>();
}

void CameraTremor::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("angles", angles);
    fields("fgeqs", fgeqs);
}

void CameraTremor::OnEnable()
{
    ProcessWide<Ref<CameraTremor>>() = this;
}

void CameraTremor::Update()
{
    // The angle comes from the time alone, so no error builds up over frames. A frequency of 3.14
    // with 2 degrees swings between -2 and 2 once in about two seconds.
    const auto swing = [](float frequency, float degrees) { return std::sin(frequency * Time::time()) * degrees; };
    transform().SetTilt({swing(fgeqs.x, angles.x), swing(fgeqs.y, angles.y)});
    transform().SetLocalRotation(swing(fgeqs.z, angles.z));
}

}
