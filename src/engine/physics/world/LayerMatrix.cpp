/*
 * Reads the ignored layers by name into the table that Meet consults; an unknown name is reported
 * and the remaining entries still count.
 */
#include "engine/physics/world/LayerMatrix.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void LayerMatrix::Describe(Fields& fields) {
    std::map<std::string, LayerMask> ignored;
    fields("Ignore", ignored);
    for (const auto& [name, mask] : ignored) {
        if (const auto layer = Layers::Find(name)) {
            _ignored.at(*layer) = mask;
        } else {
            fields.Problem(name, "is not a layer");
        }
    }
}

}  // namespace rt
