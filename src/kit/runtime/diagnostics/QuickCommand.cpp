/*
 * Turns a typed console line into a routine to run. BuildRegex makes one pattern from the
 * command's words and parameter kinds; TryExecute matches a line against it, converts the captured
 * groups and passes them to the stored method. A function that gives a routine is called at once,
 * while any other runs inside Execute, which writes the line it returns.
 */
#include "kit/runtime/diagnostics/QuickCommand.h"

#include "engine/core/Log.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/utilities/text/Strings.h"

namespace Zerith
{

namespace
{

using Parameter = QuickCommand::Parameter;
using Argument = QuickCommand::Argument;

std::string GroupName(std::size_t index)
{
    return fmt::format("arg{}", index);
}

// The patterns check characters, not values, so a matched text can still fail in Convert. An Int
// takes digits only, with no sign.
std::string_view PatternOf(Parameter parameter)
{
    if (parameter == Parameter::String)
        return R"(\S+)";
    return parameter == Parameter::Int ? R"(\d+)" : R"([\d\.\,]+)";
}

// Commas before the point group the digits.
float ParseGroupedFloat(std::string_view text)
{
    const auto whole = text.substr(0, text.find('.'));
    return ParseFloat(ReplaceAll(whole, ",", "").append(text.substr(whole.size())));
}

std::optional<Argument> Convert(const std::string& text, Parameter parameter)
{
    if (parameter == Parameter::String)
        return text;
    try
    {
        return parameter == Parameter::Int ? Argument(ParseInt(text)) : Argument(ParseGroupedFloat(text));
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

}

Coroutine Answer(std::string line)
{
    co_yield ConsoleLine(std::move(line));
}

Coroutine QuickCommand::Error(std::string_view text)
{
    return Answer(ConsoleText::Error(text));
}

bool QuickCommand::TryExecute(std::string_view command, Coroutine& logic) const
{
    logic = nullptr;
    const auto match = regex.Match(command);
    if (!match)
        return false;

    Arguments arguments;
    for (const Parameter parameter : parameters)
    {
        // The count of arguments so far is the index of this parameter, and so of its group: arg0,
        // then arg1.
        const std::string text = match->Group(GroupName(arguments.size()));
        auto argument = Convert(text, parameter);
        if (!argument)
        {
            // A bad number still counts as a match, so the caller gets the error as the routine to
            // run.
            logic = Error(fmt::format("'{}' is not a valid number", text));
            return true;
        }
        arguments.push_back(std::move(*argument));
    }

    if (returnsRoutine)
        return Guarded([&] { logic = std::get<Coroutine>(method(arguments)); });
    logic = Execute(method, std::move(arguments));
    return true;
}

std::string QuickCommand::Help() const
{
    if (!description)
        return {};
    return fmt::format("{}{}{} - {}", commandBody, parametersExample.empty() ? "" : " ", parametersExample,
                       *description);
}

std::string QuickCommand::CollapseBlanks(std::string_view words)
{
    return Regex(R"(\s+)").Replace(Trim(words), " ");
}

// Runs in the constructor's initialiser list, so commandBody and parameters must stay declared
// before regex.
Regex QuickCommand::BuildRegex() const
{
    std::string pattern = commandBody;
    for (std::size_t index = 0; index < parameters.size(); ++index)
        pattern += fmt::format(" (?<{}>{})", GroupName(index), PatternOf(parameters[index]));
    return Regex(pattern);
}

// Takes its parameters by value because the routine can outlive the call that made it. When the
// function throws or returns nothing, the result holds no string and no line is written.
Coroutine QuickCommand::Execute(Method method, Arguments arguments)
{
    Result result;
    Guarded([&] { result = method(arguments); });
    if (auto* const line = std::get_if<std::string>(&result))
        co_yield ConsoleLine(std::move(*line));
}

}
