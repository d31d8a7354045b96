#pragma once

namespace rt::Combat {

/// Makes the mode known to the shell, with its components, tables and procedures.
void RegisterCombat();

}  // namespace rt::Combat
