#pragma once

#include <any>
#include <memory>

#include "engine/scene/Routine.h"
#include "framework/ui/UIFormLogic.h"

namespace rt {

class Canvas;
class CanvasGroup;
class Font;
class RectTransform;
struct DRUIForm;

/// The base of every form. It fills the screen, sorts by group and depth, translates the texts of its template, and
/// opens and closes with the animations that its row of the UIForm table asks for.
///
/// An override of `OnInit`, `OnOpen` or `OnDepthChanged` calls this class's first.
class FormBase : public UIFormLogic {
public:
    static constexpr int DepthFactor = 100;  ///< sorting orders from one form of a group to the next
    static constexpr float FadeTime = 0.3f;  ///< seconds

    /// The font of every form from now on. Null keeps the one there is.
    static void SetMainTextFont(std::shared_ptr<Font> font);

    /// Closes with the closing animation; `UniversalUIExtension::CloseUIForm` closes at once.
    void Close();
    /// From opening until a moment after the opening animation, and during the closing one.
    bool IsInPlayUIAnim() const { return _opening || _closing; }
    /// From `Close` until the next opening: a form that pays out ignores its buttons then.
    bool IsClosing() const { return _closing || !IsOpen(); }

    /// The sorting order in the template, and now.
    int OriginalDepth() const { return _originalDepth; }
    int Depth() const;
    /// The form's row; null when the table has none.
    std::shared_ptr<const DRUIForm> UIFormDataTable() const;
    float GetCanvasGroupAlpha() const;
    /// The root of the form's group.
    RectTransform* GetRootRectTransform() const;

    void PlayUISound(int uiSoundId);
    void OnToStopAllRoutines() { StopAllRoutines(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

private:
    void OnOpenAnimClosed(int serialId);
    Routine PlayClosing();
    void FinishClosing();
    /// The child that the opening animation scales. Logs an error when there is none.
    Node* RequireWindow() const;

    Handle<Canvas> _cachedCanvas;
    Handle<CanvasGroup> _canvasGroup;
    int _originalDepth = 0;
    Vec3 _windowScale{1};  ///< as in the template
    bool _opening = false;
    bool _closing = false;
};

}  // namespace rt
