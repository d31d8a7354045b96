#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/ui/FormBase.h"

namespace rt {

class Button;
class Image;
class Sprite;
class Text;

/// One thing that the player has been given. Every field is optional.
struct ClaimData {
    std::string title{};  ///< empty keeps the title that is showing
    std::string desc{};
    std::shared_ptr<Sprite> sprite{};  ///< without one, the icon is found by the two names
    std::string atlasName{};
    std::string spriteName{};
    std::function<void()> afterClickAction{};  ///< runs once, when the player confirms this item
};

/// Presents rewards one after another. Its user data is a `std::vector<ClaimData>`.
class ClaimForm final : public FormBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void ShowDetail();
    void OnClickBtnSure();

    Handle<Text> mTxtTitle;
    Handle<Image> mImgIcon;
    Handle<Text> mTxtDesc;
    Handle<Button> mBtnSure;

    std::vector<ClaimData> cachedDataArray;
    size_t showIndex = 0;  ///< of the item on show
};

}  // namespace rt
