// steunASRcorrectie: support for correcting recogniser output. Its one routine, maakSteunLijst, which the
// start-up calls once, creates the unit's support list; nothing reads that list. QtCore only; no window code.
#pragma once

// Creates a new, empty support list; true when it exists, which is always.
bool maakSteunLijst();
