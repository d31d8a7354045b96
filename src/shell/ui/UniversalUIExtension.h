#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "engine/ui/text/TextBlock.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/UIFormId.h"

namespace rt {

class CanvasGroup;
class FormBase;
class Image;
class Slider;

/// Opens, finds and closes forms by their row of the UIForm table, and holds the small animations that they share.
struct UniversalUIExtension {
    /// Returns the serial id. None when there is no such row, or when its form allows one instance and is open or loading.
    static std::optional<int> OpenUIForm(UIComponent& ui, UIFormId uiFormId, std::any userData = {});
    /// The first open one, in the named group or else in any.
    static FormBase* GetUIForm(const UIComponent& ui, UIFormId uiFormId, std::string_view uiGroupName = {});
    /// The same as its own class: `GetUIForm<GuideForm>(ui, UIFormId::GuideForm)`.
    template <class TForm>
    static TForm* GetUIForm(const UIComponent& ui, UIFormId uiFormId, std::string_view uiGroupName = {}) {
        return dynamic_cast<TForm*>(GetUIForm(ui, uiFormId, uiGroupName));
    }
    static bool HasUIForm(const UIComponent& ui, UIFormId uiFormId, std::string_view uiGroupName = {}) {
        return GetUIForm(ui, uiFormId, uiGroupName) != nullptr;
    }
    // The same three by a row's number.
    static std::optional<int> OpenUIForm(UIComponent& ui, int uiFormId, std::any userData = {}) {
        return OpenUIForm(ui, static_cast<UIFormId>(uiFormId), std::move(userData));
    }
    static FormBase* GetUIForm(const UIComponent& ui, int uiFormId, std::string_view uiGroupName = {}) {
        return GetUIForm(ui, static_cast<UIFormId>(uiFormId), uiGroupName);
    }
    static bool HasUIForm(const UIComponent& ui, int uiFormId, std::string_view uiGroupName = {}) {
        return HasUIForm(ui, static_cast<UIFormId>(uiFormId), uiGroupName);
    }

    /// At once, without the closing animation.
    static void CloseUIForm(UIComponent& ui, const FormBase& uiForm);

    // The routines end early when their target is destroyed.

    /// Runs on unscaled time.
    static Routine FadeToAlpha(Handle<CanvasGroup> canvasGroup, float alpha, float duration);
    /// Runs on scaled time.
    static Routine SmoothValue(Handle<Slider> slider, float value, float duration);
    /// Scales from `initScaleValue` times a, to times b, to times c. Runs on unscaled time.
    static Routine TransformABCScaleAnim(Handle<Node> target, float abDuration, float bcDuration, float aValue, float bValue, float cValue,
                                         Vec3 initScaleValue, std::function<void()> onCompletedAction = {});

    /// Shows the translation of a dictionary key, with `pars` filled in; any other text is shown as it is.
    template <class... TArgs>
    static void SetLocalText(TextBlock& label, std::string_view text, const TArgs&... pars) {
        label.SetText(GameLuncherEntry::Localization->GetString(text, pars...));
    }

    /// Sets the image's override sprite, at once or when the atlas has loaded.
    static void SetOverSprite(Image& targetImg, const std::string& atlasName, const std::string& spriteName);
};

}  // namespace rt
