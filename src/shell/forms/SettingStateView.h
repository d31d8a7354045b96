#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace rt {

class Button;
class Image;
class Sprite;

/// An on-off button of the settings form. It only shows a state; the form decides what a click does.
class SettingStateView final : public Component {
public:
    std::function<void()> OnClickBtnAction;

    void Describe(Fields& fields) override;
    void SetState(bool isOn);
    bool NowState() const { return _nowState; }

private:
    void OnCreate() override;

    std::shared_ptr<Sprite> _btnOnSprite;
    std::shared_ptr<Sprite> _btnOffSprite;
    std::shared_ptr<Sprite> _iconOnSprite;
    std::shared_ptr<Sprite> _iconOffSprite;
    Handle<Button> _btnState;
    Handle<Image> _settingIcon;
    bool _nowState = false;
};

}  // namespace rt
