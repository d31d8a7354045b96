#include "engine/ui/controls/TextInput.h"

#include <algorithm>

#include "engine/core/runtime/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/text/Utf8.h"

namespace rt {
namespace {

constexpr float BlinkPeriod = 1;  // seconds

Handle<TextInput> focused;

}  // namespace

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("Text", _text);
    fields("CharacterLimit", CharacterLimit);
    fields("Label", _label);
    fields("Placeholder", _placeholder);
    fields("Caret", _caret);
}

void TextInput::SetText(std::string text) {
    _text = std::move(text);
    _caretIndex = DecodeUtf8(_text).size();
    Show();
}

TextInput* TextInput::Focused() { return focused.Get(); }

void TextInput::EndEdit() {
    if (Focused() != this) return;
    focused = {};
    Show();
    EditEnded.Emit(std::string(_text));
}

void TextInput::Edit(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    std::u32string text = DecodeUtf8(_text);
    if (event.Type == Kind::Text) {
        for (const char32_t character : DecodeUtf8(event.Text))
            if (character >= U' ' && (CharacterLimit <= 0 || std::ssize(text) < CharacterLimit)) text.insert(_caretIndex++, 1, character);
    } else if (event.Type == Kind::KeyDown || event.Type == Kind::KeyRepeat) {
        const std::string& key = event.Text;
        if (key == "escape") SetText(_textBeforeEdit);
        if (key == "escape" || key == "return" || key == "keypad enter") return EndEdit();
        if (key == "backspace" && _caretIndex > 0) text.erase(--_caretIndex, 1);
        if (key == "delete") text.erase(_caretIndex, 1);
        if (key == "left" && _caretIndex > 0) --_caretIndex;
        if (key == "right" && _caretIndex < text.size()) ++_caretIndex;
        if (key == "home") _caretIndex = 0;
        if (key == "end") _caretIndex = text.size();
    } else {
        return;
    }
    _text = EncodeUtf8(text);
    Show();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    _caretIndex = DecodeUtf8(_text).size();
    if (Focused() != this) {
        focused = this;
        _textBeforeEdit = _text;
    } else if (const auto point = _label ? _label->Frame().ScreenToLocal(event.Position) : std::nullopt) {
        while (_caretIndex > 0 && point->x < (CaretX(_caretIndex - 1) + CaretX(_caretIndex)) / 2) --_caretIndex;
    }
    Show();
}

void TextInput::OnUpdate() {
    if (Focused() != this || !_caret) return;
    _blinkTime = std::fmod(_blinkTime + Time::UnscaledDelta(), BlinkPeriod);
    _caret->Opacity = _blinkTime < BlinkPeriod / 2 ? 1 : 0;
}

void TextInput::Show() {
    const bool isEditing = Focused() == this;
    _blinkTime = 0;
    if (_label) {
        _label->Style.RichText = false;
        _label->SetText(_text);
    }
    if (_placeholder) _placeholder->Opacity = _text.empty() && !isEditing ? 1 : 0;
    if (_caret) _caret->Opacity = isEditing ? 1 : 0;
    if (_caret && _label && isEditing) _caret->GetNode().SetLocalPosition({CaretX(_caretIndex), 0, 0});
}

float TextInput::CaretX(size_t index) const {
    const Rect box = _label->Frame().LocalRect();
    const auto glyphs = _label->CurrentLayout().Glyphs();
    if (glyphs.empty()) return glm::mix(box.Min.x, box.Max.x, ToFraction(_label->Style.Align).x);
    return box.Min.x + (index < glyphs.size() ? glyphs[index].Pen.x : glyphs.back().Pen.x + glyphs.back().Advance);
}

}  // namespace rt
