/*
 * Converts an IntRange to and from text, and loads one from scene data, keeping the order of the
 * bounds.
 */
#include "kit/utilities/math/IntRange.h"

#include "kit/utilities/text/NumberText.h"
#include "kit/utilities/text/Regex.h"

#include <fmt/core.h>

namespace Zerith
{

IntRange IntRange::Parse(std::string_view text)
{
    // Only whole digits match, so "(1.5;2)" throws.
    static const Regex parser(R"(\((?<min>\d+)[\,\;x](?<max>\d+)\))");
    if (const auto match = parser.Match(text))
        return {ParseInt(match->Group("min")), ParseInt(match->Group("max"))};
    throw FormatError(
        fmt::format("Can't to parse \"{}\" to IntRange format. It must have next format: (int;int)", text));
}

std::string IntRange::ToString() const
{
    return fmt::format("({0};{1})", min, max);
}

}

void Vantra::FieldCodec<Zerith::IntRange>::Load(Zerith::IntRange& range, const DataNode& node, SceneObject*)
{
    // A single 5 becomes (5;5) through the converting constructor. A list must have exactly two
    // items; any other length is reported through the node.
    if (node.IsScalar())
        range = node.AsInt();
    else if (const auto& bounds = node.Items(); bounds.size() == 2)
        range = {bounds[0].AsInt(), bounds[1].AsInt()};
    else
        node.Fail("needs [min, max]");
}
