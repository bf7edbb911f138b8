#pragma once

#include "game/level/content/ContentTraits.h"
#include "game/level/content/HexaSlotContent.h"

namespace Hexpop
{

// A label in a slot of a level. It is hidden until a tutorial gives it a text.
class TextHint : public HexaSlotContent, public ITrimmable
{
public:
    // A hint that is up already only changes its text.
    void Show(std::string text);
    // Keeps it up for `time` seconds.
    void ShowAndHide(std::string text, float time);

    bool IsShown() const { return shown; }

    std::type_index GetContentBaseType() const override;
    bool IsUniqueContent() const override { return true; }
    bool IsSuitableForJob(const IJob&) const override { return true; }
    VariableTypes GetVariblesTypes() const override;
    void SetupVariable(const ContentDesignVariable& variable) override;

    float TrimmablePositionY() const override { return position().y; }
    bool IsTrimmed() const override { return trimmed; }
    bool CanBeTrimmed() const override { return true; }
    void Trim() override;

    // The name by which tutorials find it.
    std::string tag;
    // Seconds from Show until the text appears.
    float delay = 0;

private:
    Coroutine Showing(std::string text);
    Coroutine Hiding(float wait);
    void Write(std::string text) const;
    bool IsAnimating() const;

    bool shown = false;
    bool trimmed = false;
};

}
