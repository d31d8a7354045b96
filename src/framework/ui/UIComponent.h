#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIGroupHelper.h"

namespace rt {

class Camera;

/// Opens and closes forms, in the groups that the start scene has marked with a `UIGroupHelper`.
class UIComponent : public FrameworkComponent {
public:
    /// The camera of the node tagged "UICamera".
    Handle<Camera> UICamera;

    /// Asks for a form and returns its serial id. It opens in a later frame and is announced by `OpenUIFormSuccessEventArgs`;
    /// a failure is logged and announced by its twin.
    int OpenUIForm(int uiFormDRId, const std::string& assetName, const std::string& groupName, int priority = 0,
                   bool pauseCoveredUIForm = false, std::any userData = {});

    /// Closes the form before returning, or cancels its loading. An unknown or closed one does nothing.
    void CloseUIForm(int serialId);
    void CloseAllLoadedUIForms();
    void CloseAllLoadingUIForms() { _loading.clear(); }
    /// Brings an open form to the top of its group.
    void RefocusUIForm(int serialId, const std::any& userData = {});

    /// Null while the form is loading and after it has closed.
    UIFormLogic* GetUIForm(int serialId) const;
    /// The first open form of that template, in the named group or else in any.
    UIFormLogic* GetUIForm(std::string_view assetName, std::string_view groupName = {}) const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view assetName, std::string_view groupName = {}) const { return GetUIForm(assetName, groupName) != nullptr; }
    bool IsLoadingUIForm(std::string_view assetName) const;
    /// In the order in which they opened.
    std::vector<Handle<UIFormLogic>> GetAllLoadedUIForms() const { return _open; }

private:
    struct Request {
        int UIFormDRId = 0;
        std::string AssetName;
        std::string GroupName;
        bool PauseCoveredUIForm = false;
        std::any UserData;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Complete(int serialId, const Request& request);
    void Fail(int serialId, const Request& request, const std::string& message);

    int _lastSerialId = 0;
    std::map<int, Request> _loading;  ///< by serial id
    std::vector<Handle<UIFormLogic>> _open;
};

}  // namespace rt
