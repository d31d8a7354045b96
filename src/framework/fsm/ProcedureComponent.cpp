/*
 * Collects procedure classes in a static list, then builds one state of each on the first update
 * and enters the one named by the entrance field. Later updates only drive the machine.
 */
#include "framework/fsm/ProcedureComponent.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/core/text/TypeName.h"
#include "engine/scene/data/Fields.h"

namespace rt {

std::vector<ProcedureComponent::Kind>& ProcedureComponent::Kinds() {
    // Built on first use, so Register can be called before any component exists.
    static std::vector<Kind> kinds;
    return kinds;
}

void ProcedureComponent::Register(std::type_index type, Factory create) {
    // Registering a class again changes nothing, so the machine never gets two states of one
    // class.
    if (std::ranges::find(Kinds(), type, &Kind::Type) == Kinds().end()) Kinds().push_back({type, create});
}

void ProcedureComponent::Describe(Fields& fields) { fields("EntranceProcedure", _entranceProcedure); }

void ProcedureComponent::OnUpdate() {
    // Not before the first update: by now every other component of the start scene has made itself ready.
    if (!std::exchange(_started, true)) return StartMachine();
    _machine.Update(Time::Delta(), Time::UnscaledDelta());
}

void ProcedureComponent::StartMachine() {
    if (_entranceProcedure.empty()) return;
    // All states join before the first is entered, because its OnEnter may already change to
    // another.
    for (const Kind& kind : Kinds()) _machine.AddState(kind.Create());
    const auto entrance = std::ranges::find(Kinds(), _entranceProcedure, [](const Kind& kind) { return TypeName(kind.Type); });
    if (entrance == Kinds().end()) return Log::Error("The entrance procedure '{}' is not registered.", _entranceProcedure);
    _machine.ChangeState(entrance->Type);
}

}  // namespace rt
