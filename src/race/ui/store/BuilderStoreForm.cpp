/*
 * Ties the store list to the life of a form: OnInit takes the BuilderStoreView from the form's own
 * node, OnOpen builds the list into the content, and OnClose puts its views back to wait.
 */
#include "race/ui/store/BuilderStoreForm.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {

void BuilderStoreForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    _storeView = Get<BuilderStoreView>();
    if (_closeBtn) _closeBtn->Clicked.Listen(*this, [this] { OnCloseClick(); });
}

void BuilderStoreForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    if (_storeView && _contentView) _storeView->Build(*_contentView);
}

void BuilderStoreForm::OnClose(bool isShutdown) {
    RaceFormBase::OnClose(isShutdown);
    if (_storeView) _storeView->Release();
}

void BuilderStoreForm::Describe(Fields& fields) {
    // These fields are not marked as required, hence the null checks before each use.
    fields("Content", _contentView);
    fields("CloseButton", _closeBtn);
}

}  // namespace rt::VyRace
