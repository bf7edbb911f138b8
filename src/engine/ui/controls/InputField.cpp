/*
 * Edits a line of text with the frame's typed characters and keys, and shows the part that fits in
 * a label. While the field is focused, Update runs Edit every frame. Edit works on decoded
 * characters and passes them to Commit, which stores them as UTF-8, refreshes the label through
 * Show and reports a change. `caret` and `firstShown` count characters of the whole text, while
 * the label's caret counts from `firstShown`.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/ActiveList.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <utility>

namespace Vantra
{

namespace
{

constexpr float blinkSeconds = 1;

std::u32string Printable(std::string_view text)
{
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, [](char32_t code) { return code < U' ' || code == 0x7F; });
    return characters;
}

bool WasAnyPointerPressed()
{
    return Input::WasPressed(MouseButton::Left) || std::ranges::any_of(Input::touches(), &Touch::began);
}

}

void InputField::SetText(const std::string& value)
{
    const std::u32string characters = Printable(value);
    caret = characters.size();
    Commit(characters);
}

void InputField::Focus()
{
    // The list may include this field, so the loop must come before `focused` is set.
    for (InputField* const other : std::vector(ActiveList<InputField>::All()))
        other->Unfocus();
    focused = true;
    // Lets Update tell the press that gave the focus from a later one elsewhere.
    focusedInFrame = Time::frameCount();
    editedAt = Time::unscaledTime();
}

void InputField::Unfocus()
{
    focused = false;
    if (label)
        label->caret.reset();
}

void InputField::OnPointerDown(const PointerEvent& pointer)
{
    Selectable::OnPointerDown(pointer);
    if (!IsInteractable())
        return;
    Focus();
    if (!label)
        return;

    const Rect rect = label->rectTransform().rect();
    const float x = pointer.PositionIn(label->object()).x - rect.x;
    // Counts the characters whose middle lies left of the pointer. With three of width 10, x = 17
    // passes the middles at 5 and 15, so the caret goes after the second.
    const auto isBefore = [x](const TextLayout::Character& each) { return each.position.x + each.advance / 2 < x; };
    caret = firstShown + std::ranges::count_if(label->LayoutIn(rect.size()).characters, isBefore);
}

void InputField::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("text", _text);
}

void InputField::OnEnable()
{
    ActiveList<InputField>::Join(*this);
    Show();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    ActiveList<InputField>::Leave(*this);
    Unfocus();
}

void InputField::Update()
{
    Selectable::Update();
    if (focused && (!IsInteractable() || (WasAnyPointerPressed() && focusedInFrame != Time::frameCount())))
        Unfocus();
    if (focused)
        Edit();
    else if (label && label->rectTransform().size() != shownSize)
        Show();
}

void InputField::Edit()
{
    std::u32string characters = Printable(_text);
    const std::size_t caretBefore = caret = std::min(caret, characters.size());

    const std::u32string typed = Printable(Input::typedText());
    characters.insert(caret, typed);
    caret += typed.size();
    if (Input::WasTyped(Key::Backspace) && caret > 0)
        characters.erase(--caret, 1);
    // At the end of the text this erases nothing, as erase accepts a position equal to the size.
    if (Input::WasTyped(Key::Delete))
        characters.erase(caret, 1);
    if (Input::WasTyped(Key::Left) && caret > 0)
        --caret;
    if (Input::WasTyped(Key::Right) && caret < characters.size())
        ++caret;
    if (Input::WasTyped(Key::Home))
        caret = 0;
    if (Input::WasTyped(Key::End))
        caret = characters.size();

    if (caret != caretBefore)
        editedAt = Time::unscaledTime();
    Commit(characters);
}

void InputField::Commit(const std::u32string& characters)
{
    const std::string text = Utf8::Encode(characters);
    // Edit commits every frame, so listeners are called only if the text differs.
    const bool changed = std::exchange(_text, text) != text;
    Show();
    if (changed)
        onValueChanged(text);
}

void InputField::Show()
{
    if (placeholder)
        placeholder->SetActive(_text.empty());
    if (!label)
        return;

    TextStyle style = label->style();
    style.richText = style.wrap = false;
    style.minScale = 1;
    label->SetStyle(style);
    shownSize = label->rectTransform().size();

    // A text that is too long shows the part around the caret.
    const auto all = TextLayout::Flow(_text, style, 0).characters;
    // An empty range fits any width, which ends the first loop below at the caret at the latest.
    const auto fits = [&](std::size_t first, std::size_t end) {
        return first == end || all[end - 1].position.x + all[end - 1].advance - all[first].position.x <= shownSize.x;
    };
    caret = std::min(caret, all.size());
    firstShown = std::min(firstShown, caret);
    // Scrolls right until the caret is in view, then back left while the whole tail still fits.
    // With 8 characters of width 10, a label 50 wide and the caret at 8, `firstShown` becomes 3
    // and the label's caret 5.
    while (!fits(firstShown, caret))
        ++firstShown;
    while (firstShown > 0 && fits(firstShown - 1, all.size()))
        --firstShown;
    std::size_t end = caret;
    while (end < all.size() && fits(firstShown, end + 1))
        ++end;
    label->SetText(Utf8::Encode(Utf8::Decode(_text).substr(firstShown, end - firstShown)));

    // On for the first half of each second since `editedAt`: shown at 1.3 seconds, hidden at 1.7.
    const bool caretShows = focused && Repeat(Time::unscaledTime() - editedAt, blinkSeconds) < blinkSeconds / 2;
    label->caret = caretShows ? std::optional(caret - firstShown) : std::nullopt;
}

}
