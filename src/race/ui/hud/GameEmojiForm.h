#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "race/ui/common/RaceFormBase.h"

namespace rt {
class Image;
}

namespace rt::VyRace {

struct PlayerDataInGame;

enum class GameCarEmojiTypeEnum { BeOutdone, Outdone, RankOne, RankTwo };

/// Faces over the cars: the one that takes the lead gloats, and the one that loses it sulks.
class GameEmojiForm final : public RaceFormBase {
public:
    void Describe(Fields& fields) override;

    /// Replaces whatever is showing.
    void ShowGameEndRankEmoji(const PlayerDataInGame& firstData, const PlayerDataInGame& secondData);

private:
    struct Emoji {
        Handle<Image> Picture;
        Tween Anim;
        Handle<Node> Car;
    };

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;
    void DisplayEmojiAnim(Emoji& emoji, GameCarEmojiTypeEnum type, float duration, const PlayerDataInGame& racer, bool forceReplaceAnim);
    /// Puts each face that shows over its car, and side by side where the cars are in line with the camera.
    void PlaceFaces();
    void Follow(Emoji& emoji) const;
    static void Park(Emoji& emoji);

    Emoji imgEmojiFirst;
    Emoji imgEmojiSecond;
    Subscription _rankChanged;
};

}  // namespace rt::VyRace
