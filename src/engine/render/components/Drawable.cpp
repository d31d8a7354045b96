/*
 * Passes on the settings that drawables share, with the material as stored, not the default
 * standing in.
 */
#include "engine/render/components/Drawable.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void Drawable::Describe(Fields& fields) {
    fields("Material", _material);
    Properties.Describe(fields);
    fields("CastShadows", CastShadows);
    fields("ReceiveShadows", ReceiveShadows);
}

}  // namespace rt
