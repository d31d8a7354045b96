#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "shell/ui/FormBase.h"

namespace rt {

class Image;
class RawImage;
class Sprite;
class Text;

/// Pretends to look for an opponent, then sets the two cars against each other. The name on the other card is drawn from
/// the roster; the car is the level's.
class MatchFormBase : public FormBase {
public:
    Signal<> OnMatchWaitFinished;  ///< the two coloured halves have met
    Signal<> OnMatchAnimFinished;

    void Describe(Fields& fields) override;

protected:
    /// What the player's card says.
    struct Standing {
        int Level = 1;
        std::uint64_t Wins = 0;  ///< in a row
    };

    virtual Standing PlayerStanding() const = 0;
    /// Starts drawing the two cars into their images; `ReleasePreviews` ends that.
    virtual void DisplayPreview(RawImage& playerCar, RawImage& opponentCar) = 0;
    virtual void ReleasePreviews() = 0;
    /// The waiting is over and the cars are about to slide in.
    virtual void OnOpponentFound() = 0;
    /// The slide-in is over; `OnMatchAnimFinished` comes next.
    virtual void EndSlideIn() {}
    /// Just after `OnMatchAnimFinished`.
    virtual void OnAnimFinish() = 0;

private:
    /// What one driver has of the screen.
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
    void DisplayMatchWaitAnim();
    void ShowWaitTime(int seconds);
    void OnMatchSuccess();
    void PlayMatchAnim();
    void ResetAnimParams();
    void ShowEffectFrame(int frame);

    Side _red, _blue;  ///< the player's, the opponent's
    Handle<Node> _rectTrsMatchColorBg, _rectTrsMatchWait, _rectTrsMatchWaitAnim, _rectTrsSuccess;
    Handle<CanvasGroup> _groupPlayerInfo;
    Handle<Image> _imgEffect;
    std::vector<std::shared_ptr<Sprite>> _matchEffectSpriteList;
    Handle<Text> _txtMatchWaitTime;

    float screenWidth = 0;  ///< canvas units
    Tween _waitAnim, _successAnimSeq;
};

}  // namespace rt
