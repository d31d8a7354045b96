#pragma once

#include <any>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace rt {

class UIGroupHelper;

/// A form: the component on the root of a form's template through which `UIComponent` opens and closes it. An instance
/// is initialised once and opened many times. Its hooks may open and close forms, itself included.
class UIFormLogic : public Component {
public:
    /// Of the latest opening; they count from 1.
    int SerialId() const { return _serialId; }
    /// The id of the table row that the form was opened by.
    int UIFormDRId() const { return m_UIFormDRId; }
    const std::string& UIFormAssetName() const { return _assetName; }
    /// True from `OnOpen` until closing begins.
    bool IsOpen() const { return _open; }

protected:
    /// Once for each instance, before its first `OnOpen`.
    virtual void OnInit(const std::any& /*userData*/) {}
    /// The node is active by now, and its scale is one.
    virtual void OnOpen(const std::any& /*userData*/) {}
    /// The node is deactivated afterwards.
    virtual void OnClose(bool /*isShutdown*/) {}
    /// After `OnClose`, when the instance goes back to its pool.
    virtual void OnRecycle() {}
    /// A form above it in its group pauses those it covers; a paused form's node is inactive.
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// It ceases to be the top form of its group, or becomes that again.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& /*userData*/) {}
    /// Every frame while open and not paused, with the frame's scaled and unscaled seconds.
    virtual void OnFormUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// The lowest form of a group has depth 1.
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

private:
    friend class UIComponent;
    friend class UIGroupHelper;

    void SetPaused(bool paused);
    void SetCovered(bool covered);

    int _serialId = 0;
    int m_UIFormDRId = 0;
    std::string _assetName;
    Handle<UIGroupHelper> _group;
    bool _pauseCoveredUIForm = false;
    bool _open = false;
    bool _paused = false;
    bool _covered = false;
};

}  // namespace rt
