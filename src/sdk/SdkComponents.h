#pragma once

namespace rt {

/// Lets scenes and templates name the services' components.
void RegisterSdkComponents();

}  // namespace rt
