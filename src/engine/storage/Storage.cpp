/*
 * Holds the folder and both stores as globals of this file, and passes each call on to both.
 */
#include "engine/storage/Storage.h"

namespace rt {
namespace {

std::filesystem::path dataFolder;
KeyValueStore prefs;
KeyValueStore settings;

}  // namespace

void Storage::Open(const std::filesystem::path& folder) {
    dataFolder = folder;
    // Joining an empty folder with the name would give a relative path, and so a file in the
    // working directory.
    prefs.Open(folder.empty() ? folder : folder / "prefs.json");
    settings.Open(folder.empty() ? folder : folder / "settings.json");
}

void Storage::Flush() {
    prefs.Flush();
    settings.Flush();
}

void Storage::WaitForDisk() {
    prefs.WaitForDisk();
    settings.WaitForDisk();
}

const std::filesystem::path& Storage::Folder() { return dataFolder; }
KeyValueStore& Storage::Prefs() { return prefs; }
KeyValueStore& Storage::Settings() { return settings; }

}  // namespace rt
