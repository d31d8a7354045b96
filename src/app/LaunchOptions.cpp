/*
 * Turns command line and environment into the settings a run starts with. `AddTo` binds the
 * options to the members of this object, so it has to outlive the parsing, and `LoadHostSettings`
 * reads those members afterwards.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/scene/data/Assets.h"

namespace rt {
namespace {

IVec2 ParseSize(const std::string& text) {
    constexpr int Smallest = 16, Largest = 8192;
    std::istringstream stream(text);
    IVec2 size{0};
    char cross = 0;
    stream >> size.x >> cross >> size.y;
    // Reaching the end proves that nothing follows the second number. "540x960" passes, "540x960p"
    // stops before the p, and "540x" leaves the height at 0, which the clamp changes to 16, so it
    // is refused like any size outside 16 to 8192.
    if (!stream.eof() || cross != 'x' || glm::clamp(size, Smallest, Largest) != size)
        throw CLI::ValidationError("--size", "'" + text + "' is no size such as 540x960");
    return size;
}

}  // namespace

void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    // The help names what each option takes; the checks would add a second, cruder name of their own.
    const auto quiet = [](CLI::Validator check) { return check.description(""); };
    commandLine.add_option("--data-dir", DataFolder, "The folder of the saves")->type_name("DIR");
    commandLine.add_option("--assets", AssetsFolder, "The folder of the content")->type_name("DIR")->check(quiet(CLI::ExistingDirectory));
    commandLine.add_option("--host", HostFile, "A JSON object that overrides host settings")
        ->type_name("FILE")
        ->check(quiet(CLI::ExistingFile));
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { Size = ParseSize(text); }, "The screen's size, such as 540x960")
        ->type_name("WxH");
}

HostSettings LaunchOptions::LoadHostSettings() const {
    HostSettings settings;
    settings.Merge(Assets::FileOf(HostSettings::ShippedFile, AssetsFolder));
    // Later sources win, so these must follow the shipped file and precede the player's.
    for (const auto& [key, value] : HostDefaults) settings.Set(key, value);
    if (!HostFile.empty()) settings.Merge(HostFile);
    return settings;
}

std::filesystem::path LaunchOptions::UserDataFolder() {
    // A path can not be built from a null pointer, so an unset variable becomes an empty path and
    // counts as absent.
    const auto variable = [](const char* name) { return std::filesystem::path(std::getenv(name) ? std::getenv(name) : ""); };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.empty() ? variable("HOME") / ".local/share" : dataHome) / "rattletrap";
}

}  // namespace rt
