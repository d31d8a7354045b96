#pragma once

#include <string>

#include "shell/util/LockedSceneSingleton.h"

namespace rt {

class CanvasGroup;
class Text;

/// A message that fades in, stays and fades out, above its siblings. It wants a canvas group, and a text below it.
class Toast final : public LockedSceneSingleton<Toast> {
public:
    void Show(const std::string& msg);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<CanvasGroup> _canvasGroup;
    Handle<Text> _text;
    bool isShowing = false;
    float showingTime = 0;
};

}  // namespace rt
