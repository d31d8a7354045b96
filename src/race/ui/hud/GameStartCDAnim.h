#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace rt {
class Image;
class Sprite;
}  // namespace rt

namespace rt::VyRace {

/// Three, two, one, go.
class GameStartCDAnim : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows its node, counts down and hides it again. Being disabled on the way drops the action.
    void StartAnim(std::function<void()> onComplatedAction);
    bool IsPlaying() const { return cdSeq.IsPlaying(); }

private:
    void OnDisable() override { cdSeq.Kill(); }
    void ShowNumber(const std::shared_ptr<Sprite>& number);
    void ShowGo();

    std::vector<std::shared_ptr<Sprite>> cdNumberSpriteArray;  ///< from one upwards
    Handle<Image> iconNumber;
    Handle<Node> imgGo;
    Tween cdSeq;
};

}  // namespace rt::VyRace
