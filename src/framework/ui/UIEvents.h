#pragma once

#include <any>
#include <string>

#include "framework/ui/UIFormLogic.h"

namespace rt {

/// A form has opened and is laid out. The event is dropped when the form closes before it arrives, so `UIForm` is always there.
struct OpenUIFormSuccessEventArgs {
    Handle<UIFormLogic> UIForm;
    std::any UserData;

    /// Null when the form is of another class.
    template <class TForm>
    TForm* As() const {
        return dynamic_cast<TForm*>(UIForm.Get());
    }
};

struct OpenUIFormFailureEventArgs {
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string ErrorMessage;
};

/// An open form has closed. One that was closed while loading never opened, and is not announced.
struct CloseUIFormCompleteEventArgs {
    int SerialId = 0;
    int UIFormDRId = 0;
    std::string UIFormAssetName;
};

/// A form's opening animation has ended.
struct OpenUIFormOpenAnimClosedEventArgs {
    Handle<UIFormLogic> UIForm;
};

}  // namespace rt
