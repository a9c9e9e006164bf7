// uLeesFile: TLeesFile, a text file held as a list of trimmed lines, read from and written to one file
// name. Read as UTF-8 unless a UTF-16 or UTF-32 byte-order mark says otherwise; written as UTF-8 with a
// byte-order mark and a line feed after every line. QtCore only; the disk is reached through defTekst.
#pragma once

#include "defTekst.h"

#include <cstdint>

class TLeesFile {
public:
    TLeesFile() = default;
    virtual ~TLeesFile() = default;

    QString fileNaam;            // the file leesBestand reads and schrijfBestand writes; set by the caller
    QString deNaam;              // name of the last file read, without folder and extension
    tekst::TStringList deRegels; // the lines
    std::int32_t aantalRegels = 0;

    // Loads fileNaam into deRegels, every line trimmed; true when it did. A missing file, or a folder of
    // that name, reads nothing and keeps the lines; an unreadable file throws std::runtime_error.
    bool leesBestand();
    // Creates or replaces fileNaam through a temporary file; throws std::runtime_error on failure.
    void schrijfBestand() const;
};
