#pragma once

namespace rt {

/// The scene that the game starts from. It stays loaded for the whole run.
inline constexpr auto StartScene = "Assets/Start.scene";

/// Makes the shell's components, assets, table rows and procedures known to data.
void RegisterShell();

}  // namespace rt
