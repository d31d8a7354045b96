#pragma once

#include "race/ui/common/RaceFormBase.h"
#include "race/ui/store/BuilderStoreViews.h"

namespace rt::VyRace {

/// A scrolling list of further copies to buy. No button leads to it.
class BuilderStoreForm final : public RaceFormBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;
    void OnCloseClick() { Close(); }

    Handle<RectTransform> _contentView;
    Handle<VyButton> _closeBtn;
    Handle<BuilderStoreView> _storeView;
};

}  // namespace rt::VyRace
