// steunASRcorrectie: support for the correction work, for now only maakSteunLijst, which the start-up
// calls once to create the unit's (still empty and unused) support list. QtCore only; no window code.
#pragma once

// Creates a new, empty support list; true when it exists, which is always.
bool maakSteunLijst();
