#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "framework/localization/Language.h"

namespace rt {

class Button;

/// A developers' window that saves a language and restarts the game in it. It is in no scene that the game loads.
class ChangeLanguageDebuggerWindow final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Choose(Language language);

    std::map<std::string, Handle<Button>> _buttons;  ///< by the name of their language
    bool m_NeedRestart = false;
};

}  // namespace rt
