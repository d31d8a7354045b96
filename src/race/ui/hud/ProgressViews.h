#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace rt {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace rt

namespace rt::VyRace {

/// How far the two cars have come, as markers on a bar between this level's number and the next.
class GamingRankView : public Component {
public:
    /// Of the rival's marker once the rival has fallen off the course.
    static constexpr float OutOfRaceAlpha = 0.35f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Place(RectTransform& marker, float progress) const;

    Handle<Text> _leftLevelLabel;
    Handle<Text> _rightLevelLabel;
    Handle<Image> _barImg;
    Handle<RectTransform> _youTransform;
    Handle<RectTransform> _aiTransform;
    Handle<CanvasGroup> _aiCanvasGroup;
};

/// How far the player is through the levels of the current theme, between its icon and the next theme's.
class LevelProgressionVIew : public Component {
public:
    std::string SpriteAtlasName = "AtlasLevelProgress";

    void Describe(Fields& fields) override;
    void ShowLevelSection();

private:
    void OnEnable() override { ShowLevelSection(); }
    void OnDisable() override;

    Handle<Image> _leftThemeImg;
    Handle<Image> _rightThemeImg;
    Handle<Image> mLvProgressValue;
};

/// A block's picture filling up on the way to being unlocked.
class NewBlockProgressView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Progress is from 0 to 1; it counts from the old to the new in `duration` seconds.
    void SetData(const std::string& name, const std::string& des, const std::shared_ptr<Sprite>& icon, float newProgress, float oldProgress,
                 float duration);
    void Show();
    void Dismiss();

private:
    void ShowProgress(float progress);

    Handle<Text> _nameLabel;
    Handle<Text> _progressLabel;
    Handle<Text> _desLabel;
    Handle<Image> _iconImg;
    Handle<Image> _iconMaskImg;
};

}  // namespace rt::VyRace
