/*
 * Converts millisecond times to and from the subtitle form hh:nn:ss,zzz, and turns recogniser
 * second texts into whole milliseconds.
 */
#include "defWaves.h"

#include "defTekst.h"

namespace {
constexpr std::int64_t msPerDay = 86'400'000;
}

QString FormatSRTTime(std::int64_t ms) {
    std::int64_t t = ms % msPerDay;
    if (t < 0) t = -t;
    // Example: 3,723,456 ms gives h 1, n 2, s 3 and z 456, so 01:02:03,456.
    const std::int64_t h = t / 3'600'000, n = t / 60'000 % 60, s = t / 1000 % 60, z = t % 1000;
    return tekst::zeroPad(h, 2) + u':' + tekst::zeroPad(n, 2) + u':' + tekst::zeroPad(s, 2) + u',' +
           tekst::zeroPad(z, 3);
}

std::int64_t ParseSRTTimeMs(const QString& s) {
    // Each part must be an exact whole number; the strict conversion rejects "1:" and empty parts.
    const std::int64_t h = tekst::toInt64(s.mid(0, 2));
    const std::int64_t n = tekst::toInt64(s.mid(3, 2));
    const std::int64_t sec = tekst::toInt64(s.mid(6, 2));
    // A short tail is padded on the right, so "00:00:01,5" gives z "500" and 1500 ms; no tail at
    // all gives 0.
    QString z = s.mid(9, 3);
    while (z.size() < 3)
        z += u'0';
    return ((h * 3600) + (n * 60) + sec) * 1000 + tekst::toInt64(z);
}

std::int64_t SecondsStrToMs(const QString& s, bool alreadyMs) {
    if (s.isEmpty()) return 0;
    const long double v = tekst::toFloat(s);
    // "2.5" with alreadyMs rounds half to even, giving 2.
    return tekst::roundToInt64(alreadyMs ? v : v * 1000.0L);
}
