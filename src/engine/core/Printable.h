#pragma once

#include <string>
#include <string_view>

namespace Vantra
{

// A path or a file's text as it may stand in a line for a terminal: control characters, such as a newline or the
// escape that begins a terminal's command, and the bytes of broken UTF-8 become escapes, such as "\n" and "\xB5", and
// the rest of the text, in any script, is left as it is.
std::string Printable(std::string_view text);

}
