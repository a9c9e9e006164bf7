// uLeesSubtitles: TLeesSubtitles, a line file read as subtitle lines: cues without text are marked
// "[empty cue]", runs of empty lines shrink to one, "<br>" and blanks before punctuation are cleaned.
// QtCore only; builds on uLeesFile.
#pragma once

#include "uLeesFile.h"

#include <vector>

class TLeesSubtitles : public TLeesFile {
public:
    // For every line of deRegels after a read, the number (from 1) of the file line it came from, so a
    // message can name it; an "[empty cue]" mark and the empty line after it take the empty line's.
    std::vector<std::int32_t> bronRegels;

    // The line read of TLeesFile followed by the subtitle normalisation.
    void leesBestand();

private:
    void markeerLegeCues(QStringList& regels, int n);
};
