#pragma once

#include "framework/base/FrameworkComponent.h"

namespace rt {

// The game asks nothing of these services; they only hold their places in the start scene.
class DownloadComponent : public FrameworkComponent {};
class FileSystemComponent : public FrameworkComponent {};
class NetworkComponent : public FrameworkComponent {};
class WebRequestComponent : public FrameworkComponent {};

}  // namespace rt
