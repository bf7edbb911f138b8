#pragma once

#include <string>

// The desktop's clipboard. Without a window the text stays within the program.
namespace Vantra::Clipboard
{

std::string text();
void SetText(const std::string& text);

}
