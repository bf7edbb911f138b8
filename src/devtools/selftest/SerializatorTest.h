#pragma once

#include "kit/runtime/diagnostics/QuickCommand.h"

// A check of the text format that can be run from the console, on the machine in question.
namespace Zerith::SerializatorTest
{

QuickCommandTable Commands();

// Writes a sample, reads it back, writes that, and compares the two texts.
Coroutine Test();

}
