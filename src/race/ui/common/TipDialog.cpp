/*
 * Fills a dialog with texts and passes a tap on OK on as CloseEvent, leaving the closing to
 * whoever listens.
 */
#include "race/ui/common/TipDialog.h"

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {

void TipDialog::OnCreate() {
    if (_okBtn) _okBtn->Clicked.Listen(*this, [this] { OkClick(); });
}

void TipDialog::Show(std::string title, std::string content) {
    // This has to read the title before the next line moves it away.
    if (_banner) _banner->SetActive(!title.empty());
    if (_titleLabel) _titleLabel->SetText(std::move(title));
    if (_contentLabel) _contentLabel->SetText(std::move(content));
}

void TipDialog::Describe(Fields& fields) {
    fields("Title", _titleLabel);
    fields("Content", _contentLabel);
    fields("Banner", _banner);
    fields("OkButton", _okBtn);
}

}  // namespace rt::VyRace
