/*
 * Reads the key names and the pedal flag from fields.
 */
#include "engine/ui/pointer/Hotkey.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void Hotkey::Describe(Fields& fields) {
    fields("Keys", Keys);
    fields("IsPedal", IsPedal);
}

}  // namespace rt
