#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace rt {

/// The dictionary keys that the code in `sources` names itself, each with the first file that does: the literals given
/// as the key to the dictionary directly, through a constant, through a member set to a literal by name or in a list of
/// values of its structure in the same file, or through a function of the same file that passes its own argument on.
/// A key that comes from data is not seen.
std::map<std::string, std::string> KeysInCode(const std::filesystem::path& sources);

}  // namespace rt
