#pragma once

#include "game/Game.h"
#include "kit/ui/composed/Page.h"

namespace Hexpop
{

// The verdict on a single level. Endless play shows neither page.
class ResultPage : public Page
{
protected:
    explicit ResultPage(std::string verdict) : verdict(std::move(verdict)) {}

    void Building() override;

private:
    std::string verdict;
};

class WinPage : public ResultPage
{
public:
    WinPage() : ResultPage("Level Complete!") {}
};

class LosePage : public ResultPage
{
public:
    LosePage() : ResultPage("Level Failed!") {}
};

}
