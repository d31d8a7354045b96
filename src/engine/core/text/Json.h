#pragma once

#include <nlohmann/json_fwd.hpp>

namespace rt {

/// Only declared here; a source file that looks inside one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// The double that prints as the float's shortest form: 0.3, not 0.30000001192092896.
double Shortest(float value);

}  // namespace rt
