#pragma once

namespace rt {

/// Makes the framework's components known to data.
void RegisterFramework();

}  // namespace rt
