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
    bool NowState() const { return nowState; }

private:
    void OnCreate() override;
    void OnClickToggle() const;

    std::shared_ptr<Sprite> btnOnSprite;
    std::shared_ptr<Sprite> btnOffSprite;
    std::shared_ptr<Sprite> iconOnSprite;
    std::shared_ptr<Sprite> iconOffSprite;
    Handle<Button> btnState;
    Handle<Image> settingIcon;
    bool nowState = false;
};

}  // namespace rt
