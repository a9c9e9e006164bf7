// uLeesSubtitles: TLeesSubtitles, a line file read as subtitle lines: cues without text are marked
// "[empty cue]", runs of empty lines shrink to one, "<br>" and blanks before punctuation are cleaned.
// QtCore only; builds on uLeesFile.
#pragma once

#include "uLeesFile.h"

class TLeesSubtitles : public TLeesFile {
public:
    // The line read of TLeesFile followed by the subtitle normalisation.
    void leesBestand();
};
