#pragma once

namespace rt::gl {

/// Hands the pages of the graphics driver's code back to the system; they are read again from its files when next run.
/// This takes away most of what the driver's compiler keeps resident, for a few milliseconds when it next runs.
void ReleaseDriverCode();

}  // namespace rt::gl
