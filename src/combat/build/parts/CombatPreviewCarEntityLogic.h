#pragma once

#include <vector>

#include "combat/CombatEntity.h"
#include "combat/data/CarLayout.h"
#include "engine/core/Signal.h"

namespace rt {
class Camera;
class Light;
class RawImage;
}  // namespace rt

namespace rt::Combat {

class CombatBuildDragEntityLogic;

class CombatPreviewCarEntityData : public CombatDefaultEntityData {
public:
    /// Also picks the layer, so that two cars which face each other can stand in one place.
    bool IsFaceLeft = false;
    CarLayout CarPartList;
    Handle<RawImage> ProjectiveRawImage;
    Vec3 WorldPos{0};
    bool IsRotateDisplay = false;
    bool IsShowEnemyColor = false;
};

/// A car with a camera and a light of its own, which draw it into an image of a form.
class CombatPreviewCarEntityLogic : public CombatDefaultEntityLogic {
public:
    /// Returns the entity id, by which the form hides it again.
    static int Show(const std::shared_ptr<CombatPreviewCarEntityData>& data);

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    int Layer() const;
    void SetUpCamera();
    void RequestParts();
    void AttachPart(CombatBuildDragEntityLogic& part);
    /// Widens the view until it holds this part too.
    void KeepInView(const CombatBuildDragEntityLogic& part);

    Handle<Camera> mCameraPreview;
    Handle<Light> mLightPreview;
    Handle<Node> mTrsPartEntityNode;
    float _closestView = 0;  ///< the template's orthographic size
    std::shared_ptr<CombatPreviewCarEntityData> _data;
    std::vector<int> mLoadedEnityIdList;
    Subscription _partShown;
};

}  // namespace rt::Combat
