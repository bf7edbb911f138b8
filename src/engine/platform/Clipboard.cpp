/*
 * Goes to SDL's clipboard while the graphics device is on screen, and otherwise to a string kept
 * in the process.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/render/GraphicsDevice.h"

namespace Vantra::Clipboard
{

namespace
{

struct Local
{
    std::string text;
};

}

std::string text()
{
    if (!GraphicsDevice::OnScreen())
        return ProcessWide<Local>().text;
    // SDL hands over a copy that the caller must release with SDL_free, which this pointer does on
    // return.
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    return pasted ? pasted.get() : "";
}

void SetText(const std::string& text)
{
    if (!GraphicsDevice::OnScreen())
        ProcessWide<Local>().text = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Cannot write to the clipboard: {}", SDL_GetError());
}

}
