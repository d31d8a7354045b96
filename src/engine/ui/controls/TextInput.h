#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/text/Text.h"

namespace rt {

struct InputEvent;

/// One line of editable text. A press starts editing; Return, Escape, a press elsewhere or hiding it ends that.
class TextInput : public Control {
public:
    int CharacterLimit = 0;  ///< 0 is none
    Signal<const std::string&> EditEnded;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    /// The one being edited, if any.
    static TextInput* Focused();
    void EndEdit();
    /// Typing and editing keys, while it is focused.
    void Edit(const InputEvent& event);

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void OnUpdate() override;

    void Show();
    /// In the label's space: where the caret stands before a character.
    float CaretX(size_t index) const;

    std::string _text, _textBeforeEdit;
    Handle<Text> _label;
    Handle<Graphic> _placeholder;
    Handle<Graphic> _caret;  ///< a child of the label
    size_t _caretIndex = 0;  ///< in characters
    float _blinkTime = 0;
};

}  // namespace rt
