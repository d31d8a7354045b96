/*
 * Reads the game's present state as JSON, for the `state` command and for conditions. One table
 * pairs the name of each member with a function that reads it: WholeState calls them all, and
 * StateMember calls just the one that is asked for. Nothing is cached, so each answer is of the
 * moment of the call.
 */
#include "GameState.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "ModeProbe.h"
#include "engine/core/runtime/Time.h"
#include "engine/core/text/EnumName.h"
#include "engine/scene/World.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormLogic.h"
#include "shell/GameLuncherEntry.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/splash/SplashView.h"

namespace rt::driver {
namespace {

using Entry = GameLuncherEntry;

/// To the millimetre, which keeps the lines readable.
Reply Rounded(Vec3 vector) {
    // Computed in double, as a rounded float would print with stray digits: 1.23456 becomes 1.235.
    const auto round = [](float value) { return std::round(value * 1000.0) / 1000; };
    return {round(vector.x), round(vector.y), round(vector.z)};
}

Reply Forms() {
    // Made an array explicitly, so that without forms the answer is [] and not null.
    Reply ids = Reply::array();
    if (Entry::UI)
        for (const auto& form : Entry::UI->GetAllLoadedUIForms())
            if (form) ids.push_back(form->UIFormDRId());
    return ids;
}

Reply Grid() {
    Reply pieces = Reply::array();
    for (const auto& piece : ModeProbe::Current().Grid())
        pieces.push_back({{"id", piece.Id}, {"column", piece.Column}, {"row", piece.Row}});
    return pieces;
}

Reply Cars() {
    Reply cars = Reply::array();
    for (const auto& car : ModeProbe::Current().Cars())
        cars.push_back({{"player", car.IsPlayer}, {"position", Rounded(car.Position)}, {"velocity", Rounded(car.Velocity)}});
    return cars;
}

// Captureless lambdas fit the plain function pointers. Components that may not exist yet are
// tested here, giving an empty name, 0 or false, so the state can be read at any stage. A name
// added here becomes a condition as well.
constexpr std::pair<std::string_view, Reply (*)()> Members[] = {
    {"mode", []() -> Reply { return EnumName(Entry::CurGameContent()); }},
    {"procedure", []() -> Reply { return Entry::Procedure ? Entry::Procedure->CurrentProcedureName() : ""; }},
    {"flow", []() -> Reply { return ModeProbe::Current().Flow(); }},
    {"forms", Forms},
    {"splash", []() -> Reply { return SplashView::Instance && SplashView::Instance->IsShown(); }},
    {"gold", []() -> Reply { return Entry::UserUniversal ? Entry::UserUniversal->GetGoldCount() : 0; }},
    {"level", []() -> Reply { return Entry::CurGameLevel(); }},
    {"grid", Grid},
    {"cars", Cars},
    {"nodes", []() -> Reply { return World::Current().NodeCount(); }},
    {"ad", []() -> Reply { return Time::Suspended; }},
};

}  // namespace

Reply WholeState() {
    Reply state = Reply::object();
    for (const auto& [key, read] : Members) state[std::string(key)] = read();
    return state;
}

Reply StateMember(const std::string& key) {
    // Stops at the match and reads nothing else, which keeps a condition that is checked every
    // frame cheap.
    for (const auto& [name, read] : Members)
        if (name == key) return read();
    throw Failure(fmt::format("the state has no '{}'", key));
}

}  // namespace rt::driver
