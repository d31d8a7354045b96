/*
 * Keeps one game mode per type in a map that owns them.
 */
#include "shell/GameMode.h"

#include <map>
#include <utility>

namespace rt {

namespace {

// Built on first use, so registration works even during static initialisation. Registering a type
// again destroys its old mode and invalidates pointers to it.
std::map<GameContentTypeEnum, std::unique_ptr<GameMode>>& Modes() {
    static std::map<GameContentTypeEnum, std::unique_ptr<GameMode>> modes;
    return modes;
}

}  // namespace

void GameMode::Register(GameContentTypeEnum type, std::unique_ptr<GameMode> mode) { Modes()[type] = std::move(mode); }

GameMode* GameMode::Find(GameContentTypeEnum type) {
    const auto found = Modes().find(type);
    return found == Modes().end() ? nullptr : found->second.get();
}

}  // namespace rt
