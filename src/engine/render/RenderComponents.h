#pragma once

namespace rt {

/// Lets data name the components of this folder.
void RegisterRenderComponents();

}  // namespace rt
