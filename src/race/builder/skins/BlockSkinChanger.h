#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "race/builder/config/BlockSkinSo.h"

namespace rt {
class EntityLogic;
}

namespace rt::VyRace {

/// Shows, swaps and hides the skin entity of a block entity. The kinds differ in how they put it on.
class BlockSkinChanger : public Component {
public:
    /// When the block entity is shown. Skins are fitted below `skinParent`.
    void Init(Node& skinParent, int parentEntityId);
    /// When the block entity is hidden.
    void DeInit();
    /// The old skin goes at once, also while it is still loading; the new one arrives a frame or two later.
    void ChangeSkin(std::shared_ptr<BlockSkinSo> skin);

protected:
    virtual void OnInit(Node& /*skinParent*/) {}
    virtual void OnDeInit() {}
    /// Asks for the skin's entity, and returns its id.
    virtual int OnChangeSkin(std::shared_ptr<BlockSkinSo> skin);
    /// Only ever for the latest skin.
    virtual void OnSkinShown(EntityLogic& skin, Node& skinParent) = 0;

    int ParentEntityId() const { return _parentEntityId; }

private:
    void HideSkin();

    Handle<Node> _skinParent;
    int _curSkinEntityId = 0;  ///< 0 for none
    int _parentEntityId = 0;
    Subscription _entityShown;
};

/// Swaps the first child of the skin parent for the whole skin.
class DefaultBlockSkinChanger : public BlockSkinChanger {
private:
    void OnInit(Node& skinParent) override;
    void OnDeInit() override;
    void OnSkinShown(EntityLogic& skin, Node& skinParent) override;

    Handle<Node> _defaultSkin;
};

}  // namespace rt::VyRace
