#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/fsm/Fsm.h"

namespace rt {

/// A state of the top-level state machine: one stage in the life of the whole program.
class Procedure : public FsmStateBase {};

/// The top-level state machine. It holds one of each registered procedure and starts on its first frame.
class ProcedureComponent : public FrameworkComponent {
public:
    /// Makes a procedure class known. Call it where the components are registered.
    template <class TProcedure>
    static void Register() {
        Register(typeid(TProcedure), []() -> std::unique_ptr<Procedure> { return std::make_unique<TProcedure>(); });
    }

    void Describe(Fields& fields) override;

    /// The class name of the current procedure; empty before the first frame.
    std::string CurrentProcedureName() const { return _machine.CurrentStateName(); }

private:
    using Factory = std::unique_ptr<Procedure> (*)();
    struct Kind {
        std::type_index Type;
        Factory Create;
    };

    static void Register(std::type_index type, Factory create);
    static std::vector<Kind>& Kinds();

    void OnUpdate() override;
    void StartMachine();

    std::string _entranceProcedure;  ///< class name
    FsmBase _machine;
    bool _started = false;
};

}  // namespace rt
