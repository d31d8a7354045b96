/*
 * Reads insets as a four-component vector and assigns its components to left, top, right and
 * bottom in that order.
 */
#include "engine/ui/Alignment.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void Insets::ReadValue(const Json& json, Fields& fields) {
    Vec4 sides(0);
    fields.Read(json, "insets", sides);
    *this = {sides.x, sides.y, sides.z, sides.w};
}

}  // namespace rt
