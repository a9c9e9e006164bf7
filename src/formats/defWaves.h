// defWaves: time texts "hh:nn:ss,zzz" of subtitle files and the turn view, and recogniser second texts.
// Every time is a signed 64-bit count of milliseconds. QtCore only.
#pragma once

#include <QString>

#include <cstdint>

// "hh:nn:ss,zzz" of the magnitude of ms modulo one day (25 hours gives 01:00:00,000).
QString FormatSRTTime(std::int64_t ms);
// Reads by fixed positions: hh at 1-2, nn at 4-5, ss at 7-8, up to three millisecond digits from 10,
// padded with zeros on the right. Throws std::invalid_argument when a part is not a whole number.
std::int64_t ParseSRTTimeMs(const QString& s);
// Seconds (or, with alreadyMs, milliseconds) written with "." as decimal separator, to whole
// milliseconds rounded half to even; an empty text gives 0. Throws std::invalid_argument.
std::int64_t SecondsStrToMs(const QString& s, bool alreadyMs);
