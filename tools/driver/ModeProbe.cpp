/*
 * Keeps one probe for each game mode and hands out that of the current mode.
 */
#include "ModeProbe.h"

#include <map>

#include "shell/GameLuncherEntry.h"

namespace rt::driver {
namespace {

std::unique_ptr<const ModeProbe>& ProbeOf(GameContentTypeEnum mode) {
    // Local, so it exists even when an Entry in another file is constructed first at startup.
    static std::map<GameContentTypeEnum, std::unique_ptr<const ModeProbe>> probes;
    return probes.try_emplace(mode, std::make_unique<ModeProbe>()).first->second;
}

}  // namespace

ModeProbe::Entry::Entry(GameContentTypeEnum mode, std::unique_ptr<const ModeProbe> probe) { ProbeOf(mode) = std::move(probe); }

const ModeProbe& ModeProbe::Current() { return *ProbeOf(GameLuncherEntry::CurGameContent()); }

}  // namespace rt::driver
