/*
 * Offers a console command that sends a filled sample through the text format and back, yielding
 * the text first and then the verdict.
 */
#include "devtools/selftest/SerializatorTest.h"

#include "devtools/selftest/TestSerializable.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/serialization/Serializator.h"

namespace Zerith::SerializatorTest
{

QuickCommandTable Commands()
{
    return {{"serializator test", "", "test method", Test}};
}

Coroutine Test()
{
    TestSerializable sample;
    sample.Default();
    const std::string text = Serializator::ToTextData(sample, WriteErrors::Throw);
    co_yield ConsoleLine(text);

    TestSerializable copy;
    Serializator::FromTextData(copy, text);
    const std::string textOfCopy = Serializator::ToTextData(copy, WriteErrors::Throw);
    // Comparing texts also covers the `lista` of the children, which IsTheSame leaves aside.
    if (textOfCopy == text)
    {
        co_yield ConsoleLine(ConsoleText::Success("Success!"));
        co_return;
    }
    co_yield ConsoleLine(ConsoleText::Error("Failed!"));
    co_yield ConsoleLine(textOfCopy);
}

}
