/*
 * Turns a form id into a table row, and the row into the asset name, group and pause flag that the
 * `UIComponent` needs to open or find the form. The animations share one coroutine, which moves a
 * value a step per frame. It holds its target by handle and tests it before every write, so a
 * target destroyed midway ends the motion.
 */
#include "shell/ui/UniversalUIExtension.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "framework/data/DataTableComponent.h"
#include "framework/resource/SpriteAtlasPoolComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/assets/UniversalAssetUtility.h"
#include "shell/tables/UniversalRows.h"
#include "shell/ui/FormBase.h"

namespace rt {

namespace {

// Every form opened here gets this one priority; the table has no say in it.
constexpr int FormPriority = 90;

/// Takes a value of `target` from `from` to `to`, a step at once and one at the end of each frame.
template <class T, class TSetter>
Routine Ramp(Handle<T> target, float from, float to, float duration, float (*delta)(), TSetter set) {
    // The target is tested again after each wait, since it can die between frames. A duration of
    // zero or less skips the loop.
    for (float time = 0; target && time < duration;) {
        // Time is added before the write, so the first step already moves: from 0 to 1 in 0.5 s
        // with a delta of 0.1 s, the first value is 0.2. A step past the duration is capped at
        // `to`.
        time += delta();
        set(*target, std::lerp(from, to, std::min(time / duration, 1.0f)));
        co_await EndOfFrame();
    }
    // Sets the value when the loop never ran; after a full run it writes the last step's value
    // once more, a frame later.
    if (target) set(*target, to);
}

}  // namespace

std::optional<int> UniversalUIExtension::OpenUIForm(UIComponent& ui, UIFormId uiFormId, std::any userData) {
    const int id = static_cast<int>(uiFormId);
    const auto table = GameLuncherEntry::DataTable->GetDataTable<DRUIForm>();
    if (!table) {
        Log::Warning("Can not load  data table from '{}'", id);
        return std::nullopt;
    }
    const auto row = table->GetDataRow(id);
    if (!row) {
        Log::Warning("Can not load UI form '{}' from data table.", id);
        return std::nullopt;
    }
    const std::string asset = UniversalAssetUtility::GetUIFormAsset(row->AssetName);
    // Loading counts as well as open, so two quick calls for a single-instance form start it once.
    // The test goes by asset name, so rows that share an asset count as one form here.
    if (!row->AllowMultiInstance && (ui.IsLoadingUIForm(asset) || ui.HasUIForm(asset))) return std::nullopt;
    return ui.OpenUIForm(id, asset, row->UIGroupName, FormPriority, row->PauseCoveredUIForm, std::move(userData));
}

// A missing row gives null without a warning, unlike opening. A form that is found but is no
// `FormBase` gives null too.
FormBase* UniversalUIExtension::GetUIForm(const UIComponent& ui, UIFormId uiFormId, std::string_view uiGroupName) {
    const auto row = GameLuncherEntry::DataTable->GetDataRow<DRUIForm>(static_cast<int>(uiFormId));
    return row ? dynamic_cast<FormBase*>(ui.GetUIForm(UniversalAssetUtility::GetUIFormAsset(row->AssetName), uiGroupName)) : nullptr;
}

// Goes by serial id and not by asset, so that it means this very instance when several of one form
// are open.
void UniversalUIExtension::CloseUIForm(UIComponent& ui, const FormBase& uiForm) { ui.CloseUIForm(uiForm.SerialId()); }

// This is no coroutine itself: the starting alpha is read at the call, and the routine returned is
// the ramp's. With a dead handle the start hardly matters, as the ramp then writes nothing.
Routine UniversalUIExtension::FadeToAlpha(Handle<CanvasGroup> canvasGroup, float alpha, float duration) {
    const float from = canvasGroup ? canvasGroup->Alpha : alpha;
    return Ramp(canvasGroup, from, alpha, duration, Time::UnscaledDelta, [](CanvasGroup& group, float value) { group.Alpha = value; });
}

Routine UniversalUIExtension::SmoothValue(Handle<Slider> slider, float value, float duration) {
    const float from = slider ? slider->Value() : value;
    return Ramp(slider, from, value, duration, Time::Delta, [](Slider& control, float reached) { control.SetValue(reached); });
}

// The second leg starts once the first has ended. With factors 0, 1.2 and 1 and an initial scale
// of 2, the node goes from 0 to 2.4 and settles at 2.
Routine UniversalUIExtension::TransformABCScaleAnim(Handle<Node> target, float abDuration, float bcDuration, float aValue, float bValue,
                                                    float cValue, Vec3 initScaleValue, std::function<void()> onCompletedAction) {
    // The factor applies to the given initial scale and not to the node's present one, so the
    // steps do not compound.
    const auto scale = [initScaleValue](Node& node, float factor) { node.SetLocalScale(initScaleValue * factor); };
    co_await Ramp(target, aValue, bValue, abDuration, Time::UnscaledDelta, scale);
    co_await Ramp(target, bValue, cValue, bcDuration, Time::UnscaledDelta, scale);
    // A target that died during either leg also cancels the callback.
    if (target && onCompletedAction) onCompletedAction();
}

// The callback may come after the image is gone, so it keeps a handle and tests it instead of
// holding the reference. If two requests overlap, the one answered last stands.
void UniversalUIExtension::SetOverSprite(Image& targetImg, const std::string& atlasName, const std::string& spriteName) {
    GameLuncherEntry::SpriteAtlasPool->GetSprite(atlasName, spriteName,
                                                 [image = Handle<Image>(&targetImg)](std::shared_ptr<Sprite> sprite) {
                                                     if (image) image->OverrideSprite = std::move(sprite);
                                                 });
}

}  // namespace rt
