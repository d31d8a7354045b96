#include "ModeProbe.h"

namespace rt::driver {

const ModeProbe& ModeProbe::Current() {
    static const ModeProbe none;
    return none;
}

}  // namespace rt::driver
