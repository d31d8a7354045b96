/*
 * Prepares a form's canvas, fonts and texts, then runs its opening and closing as routines.
 * Opening and closing each stop the routines of the other before starting their own, and two flags
 * record which phase is under way. Opening ends with an event after a computed wait; closing ends
 * by handing the form to the UI component.
 */
#include "shell/ui/FormBase.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIEvents.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/tables/UniversalRows.h"
#include "shell/ui/FormGroupHelper.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt {

namespace {

constexpr auto WindowName = "Window";
constexpr float Overshoot = 1.3f;
// All in seconds. A form counts as opening for longer than its animations run.
constexpr float GrowTime = 0.2f;
constexpr float SettleTime = 0.1f;
constexpr float FadeWait = 0.8f;
constexpr float ScaleWait = 0.4f;

std::shared_ptr<Font> mainTextFont;

}  // namespace

void FormBase::SetMainTextFont(std::shared_ptr<Font> font) {
    if (font) mainTextFont = std::move(font);
}

void FormBase::OnInit(const std::any&) {
    Node& node = GetNode();
    _cachedCanvas = &node.GetOrAdd<Canvas>();
    _cachedCanvas->OverrideSorting = true;
    // Kept as the form's own offset, which `OnDepthChanged` adds to the order it computes.
    _originalDepth = _cachedCanvas->SortingOrder;
    _canvasGroup = &node.GetOrAdd<CanvasGroup>();
    _cachedCanvas->Frame().Stretch();
    // Remembered because the opening animation changes the scale. A form opened again after an
    // interrupted animation still grows to the template's size.
    if (const Node* window = node.Find(WindowName)) _windowScale = window->LocalScale();

    for (Text* text : node.FindAllInChildren<Text>(true)) {
        text->SetFont(mainTextFont);
        // The text in the template serves as the key of its translation.
        UniversalUIExtension::SetLocalText(*text, text->GetText());
    }
}

void FormBase::OnOpen(const std::any&) {
    _opening = true;
    _closing = false;
    // A closing routine left running would reach `FinishClosing` and close the form that has just
    // been opened.
    StopAllRoutines();

    float wait = 0;
    const auto row = UIFormDataTable();
    if (row && row->UseAlphaAnim) {
        _canvasGroup->Alpha = 0;
        StartRoutine(UniversalUIExtension::FadeToAlpha(_canvasGroup, 1, FadeTime));
        wait += FadeWait;
    }
    if (Node* window = row && row->UseScaleAnim ? RequireWindow() : nullptr) {
        StartRoutine(UniversalUIExtension::TransformABCScaleAnim(window, GrowTime, SettleTime, 0, Overshoot, 1, _windowScale));
        wait += ScaleWait;
    }
    // Both animations start together, but their waits add up: 0.8 + 0.4 gives 1.2 seconds, and a
    // form with neither waits 0. The serial id is captured now, so that the callback can tell this
    // opening from a later one.
    CallLater(wait, [this, serialId = SerialId()] { OnOpenAnimClosed(serialId); });
}

void FormBase::OnOpenAnimClosed(int serialId) {
    if (serialId != SerialId()) return;  // opened again since, with a wait of its own
    _opening = false;
    GameLuncherEntry::Event->Fire(OpenUIFormOpenAnimClosedEventArgs{this});
}

void FormBase::Close() {
    if (!IsOpen()) return;
    _closing = true;
    StopAllRoutines();
    if (!IsLive()) return FinishClosing();  // a hidden form cannot run a routine
    StartRoutine(PlayClosing());
}

Routine FormBase::PlayClosing() {
    const auto row = UIFormDataTable();
    // Each step is awaited, so the scaling starts only after the fade has ended, unlike in
    // `OnOpen`, where both run at once.
    if (row && row->UseAlphaAnim) co_await UniversalUIExtension::FadeToAlpha(_canvasGroup, 0, FadeTime);
    if (row && row->UseScaleAnim && RequireWindow()) {
        co_await UniversalUIExtension::TransformABCScaleAnim(&GetNode(), SettleTime, GrowTime, 1, Overshoot, 0, GetNode().LocalScale());
    }
    FinishClosing();
}

void FormBase::FinishClosing() {
    _opening = _closing = false;
    UniversalUIExtension::CloseUIForm(*GameLuncherEntry::UI, *this);
}

void FormBase::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // The difference between the wanted and the current order. Group 2, form 3 and a template
    // order of 5 want 20000 + 300 + 5 = 20305; from 5 that is a shift of 20300. Adding the same
    // shift to the canvases below keeps their order among themselves.
    const int delta = FormGroupHelper::DepthFactor * uiGroupDepth + DepthFactor * depthInUIGroup + _originalDepth - Depth();
    for (Canvas* canvas : GetNode().FindAllInChildren<Canvas>(true)) canvas->SortingOrder += delta;
}

Node* FormBase::RequireWindow() const {
    Node* window = GetNode().Find(WindowName);
    if (!window) Log::Error("{} not find child \"{}\"", UIFormAssetName(), WindowName);
    return window;
}

int FormBase::Depth() const { return _cachedCanvas ? _cachedCanvas->SortingOrder : 0; }

std::shared_ptr<const DRUIForm> FormBase::UIFormDataTable() const {
    return GameLuncherEntry::DataTable->GetDataRow<DRUIForm>(UIFormDRId());
}

float FormBase::GetCanvasGroupAlpha() const { return _canvasGroup ? _canvasGroup->Alpha : 0; }

RectTransform* FormBase::GetRootRectTransform() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void FormBase::PlayUISound(int uiSoundId) { UniversalSoundExtension::PlayUISound(*GameLuncherEntry::Sound, uiSoundId); }

}  // namespace rt
