/*
 * Reads insets from scene data in three spellings and prints them back in the longest, so printed
 * text loads again through the four-item branch.
 */
#include "engine/render/Insets.h"

#include <fmt/core.h>

namespace Vantra
{

void FieldCodec<Insets>::Load(Insets& value, const DataNode& node, SceneObject*)
{
    if (node.IsList() && node.Items().size() == 4)
    {
        const auto& items = node.Items();
        value = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
    }
    else if (node.IsScalar() || node.Items().size() == 2)
    {
        const Vector2 both = node.AsVector2();
        // [8, 4] gives 8 on the left and right, 4 at the top and bottom.
        value = {both.x, both.y, both.x, both.y};
    }
    else
        node.Fail("needs [left, top, right, bottom], [horizontal, vertical] or one number");
}

std::string FieldCodec<Insets>::Print(const Insets& value)
{
    return fmt::format("[{}, {}, {}, {}]", value.left, value.top, value.right, value.bottom);
}

}
