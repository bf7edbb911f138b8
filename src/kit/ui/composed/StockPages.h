#pragma once

#include "kit/ui/composed/Page.h"

namespace Zerith
{

// A text with one button, which closes the page and then calls `toAccept`.
class AcceptPage : public Page
{
public:
    AcceptPage(std::string text, std::string buttonText, std::function<void()> toAccept)
        : text(std::move(text)), buttonText(std::move(buttonText)), toAccept(std::move(toAccept))
    {
    }

protected:
    void Building() override;

private:
    std::string text;
    std::string buttonText;
    std::function<void()> toAccept;
};

// It has no close button: the host's own control closes it.
class ErrorPage : public Page
{
public:
    explicit ErrorPage(std::string text) : text(std::move(text)) {}

    static std::vector<std::string> GetKeys() { return {titleKey}; }

protected:
    void Building() override;

private:
    static constexpr const char* titleKey = "Popups/Error/title";

    std::string text;
};

class InfoPage : public Page
{
public:
    InfoPage(std::string title, std::string text) : title(std::move(title)), text(std::move(text)) {}

protected:
    void Building() override;

private:
    std::string title;
    std::string text;
};

// Asks for a name. Without `validate` every name is accepted.
class RenamePage : public Page
{
public:
    RenamePage(std::string originalName, std::function<void(const std::string&)> apply,
               std::function<bool(const std::string&)> validate = {})
        : name(std::move(originalName)), apply(std::move(apply)), validate(std::move(validate))
    {
    }

protected:
    void Building() override;

private:
    std::string name;
    std::function<void(const std::string&)> apply;
    std::function<bool(const std::string&)> validate;
};

class WaitingPage : public Page
{
protected:
    void Building() override;
};

}
