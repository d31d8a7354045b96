/*
 * Adds a single claim button to the shared result form and keeps the reward amount between opening
 * and click.
 */
#pragma once

#include "combat/ui/fight/CombatFightResultForm.h"

namespace rt::Combat {

/// Defeat, with its consolation.
class CombatFightFailForm : public CombatFightResultForm {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    Handle<VyButton> _btnReward;
    int _failReward = 0;
};

}  // namespace rt::Combat
