#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"

namespace Vantra
{

// One line of editable text. It has the keyboard from a click on it until a press elsewhere.
class InputField final : public Selectable
{
public:
    InputField() { feedback = false; }

    // For changes by the player and by code alike.
    Event<const std::string&> onValueChanged;
    // Shows the text.
    Ref<Text> label;
    // Optional: active while the text is empty.
    Ref<SceneObject> placeholder;

    const std::string& text() const { return _text; }
    // Leaves out control characters, and puts the caret at the end.
    void SetText(const std::string& value);

    bool isFocused() const { return focused; }
    // Takes the keyboard from any other field.
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& pointer) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Edit();
    void Commit(const std::u32string& characters);
    void Show();

    std::string _text;
    // In characters.
    std::size_t caret = 0;
    std::size_t firstShown = 0;
    // Of the label, when the text was last fitted to it.
    Vector2 shownSize;
    // In unscaled time. The caret's blinking starts over at each edit.
    float editedAt = 0;
    std::uint64_t focusedInFrame = 0;
    bool focused = false;
};

}
