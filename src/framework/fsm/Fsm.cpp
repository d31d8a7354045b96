/*
 * Switches one state at a time and passes the frame's time to the current one. States join through
 * AddState, ChangeState finds them by their runtime class, and Shutdown ends the machine for good.
 */
#include "framework/fsm/Fsm.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/text/TypeName.h"

namespace rt {

void FsmStateBase::ChangeState(std::type_index state) { _machine->ChangeState(state); }

void FsmBase::AddState(std::unique_ptr<FsmStateBase> state) {
    // The back pointer is set first, so OnInit can already use Machine().
    state->_machine = this;
    _states.push_back(std::move(state));
    _states.back()->OnInit();
}

void FsmBase::ChangeState(std::type_index state) {
    const auto found = std::ranges::find(_states, state, [](const auto& owned) {
        const FsmStateBase& candidate = *owned;
        return std::type_index(typeid(candidate));
    });
    if (found == _states.end()) {
        Log::Error("The state machine has no state '{}'.", TypeName(state));
        return;
    }
    FsmStateBase* next = found->get();
    // Nothing is current while OnLeave runs, so a Shutdown called from there does not leave the
    // state twice; the check below then stops the next state from being entered.
    if (FsmStateBase* left = std::exchange(_current, nullptr)) left->OnLeave(false);
    if (_destroyed) return;
    _current = next;
    _currentStateTime = 0;
    next->OnEnter();
}

void FsmBase::Update(float elapseSeconds, float realElapseSeconds) {
    if (!_current) return;
    // Time is added before the state runs: a first frame of 0.02 seconds shows it 0.02, not 0.
    _currentStateTime += elapseSeconds;
    _current->OnUpdate(elapseSeconds, realElapseSeconds);
}

void FsmBase::Shutdown() {
    if (std::exchange(_destroyed, true)) return;
    if (FsmStateBase* left = std::exchange(_current, nullptr)) left->OnLeave(true);
    for (const auto& state : _states) state->OnDestroy();
}

std::string FsmBase::CurrentStateName() const { return _current ? TypeName(typeid(*_current)) : std::string(); }

}  // namespace rt
