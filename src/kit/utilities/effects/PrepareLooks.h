#pragma once

#include "kit/Kit.h"

#include <span>
#include <string>

namespace Vantra
{
class SceneObject;
class Transform;
}

namespace Zerith
{

// Every character of a count as the code writes it into a text, for `texts` below.
inline const std::string everyDigit[] = {"0123456789"};

// Rasterises ahead the pictures that `root` and the objects below it draw, at every size their clips and particles
// take them to as the screen shows them now, or would under `parent`, where the code puts copies of them: a crowd of
// effects that first plays in one frame finds them made. Each text is prepared with its own words and each of
// `texts`, which the code may write into it.
void PrepareLooks(const SceneObject& root, std::span<const std::string> texts = {}, const Transform* parent = nullptr);
// Lets go of every picture made ahead that has not been drawn, as a period that prepared them ends.
void DropPreparedLooks();

}
