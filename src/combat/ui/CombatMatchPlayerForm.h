#pragma once

#include <memory>
#include <vector>

#include "combat/data/CarLayout.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "shell/ui/FormBase.h"

namespace rt {
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace rt

namespace rt::Combat {

/// Pretends to look for an opponent, then sets the two cars against each other. The name on the other card is drawn from
/// the roster; the car is the level's.
class CombatMatchPlayerForm : public FormBase {
public:
    Signal<> OnMatchWaitFinished;  ///< the two coloured halves have met
    Signal<> OnMatchAnimFinished;

    void Describe(Fields& fields) override;

private:
    /// What one fighter has of the screen.
    struct Side {
        Handle<Node> Half, Letter;
        Handle<RawImage> Car;
        Handle<Image> Sex, Region;
        Handle<Text> Desc;

        void Describe(Fields& fields);
        void ShowCard(std::shared_ptr<Sprite> flag, const std::string& name, bool isBoy, int level, std::uint64_t wins) const;
        void MoveTo(float x) const;
    };

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;

    void DisplayInfos();
    void DisplayPreview(const Side& side, const CarLayout& parts);
    void DisplayMatchWaitAnim();
    void ShowWaitTime(int seconds);
    void OnMatchSuccess();
    void PlayMatchAnim();
    void ResetAnimParams();
    void ShowEffectFrame(int frame);

    Side _red, _blue;  ///< the player's, the opponent's
    Handle<Node> _matchColorBg, _matchWait, _matchWaitAnim, _success;
    Handle<CanvasGroup> _groupPlayerInfo;
    Handle<Image> _imgEffect;
    std::vector<std::shared_ptr<Sprite>> _matchEffectSpriteList;
    Handle<Text> _txtMatchWaitTime;

    float _screenWidth = 0;  ///< canvas units
    Tween _waitAnim, _successAnim;
    std::vector<int> _previewEntityIds;
};

}  // namespace rt::Combat
