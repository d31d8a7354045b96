#pragma once

namespace rt {

/// Lets data name the components of the drawing layer.
void RegisterRenderComponents();

}  // namespace rt
