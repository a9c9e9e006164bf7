// benchSupport: what every speed check shares: the three-hour conversation document generator,
// a timer that reports the median of several runs, the ratio line the goals name and the goals line.
// Built on the document library only; the window's benchmark adds the window itself.
#pragma once

#include <QString>

class QTemporaryDir;

#include <functional>
#include <vector>

namespace bench {

// A conversation document of `turns` turns of `wordsPerTurn` words, each turn with recognition and
// transcription words, written to `path`; word w of turn i is `word(i, w)`, or one of a small vocabulary.
void writeConversation(const QString& path, int turns, int wordsPerTurn = 70,
                       const std::function<QString(int, int)>& word = {});
// Median of `runs` timings of `f`, in seconds.
double medianSeconds(int runs, const std::function<void()>& f);
// Median of timings taken some other way (the upper middle one of an even count).
double median(std::vector<double> times);
// Prints "name: x s (size n) | 2x: y s | ratio r" and returns r.
double reportScaling(const char* name, double t1, double t2, int n);
// For the window's benchmarks, before the application object is made: the offscreen platform unless
// one is set, and HOME in `home`, so the settings file goes there and not into the user's home folder.
void prepareWindow(const QTemporaryDir& home);
// A field of /proc/self/status in MiB ("VmRSS" the resident memory, "VmHWM" its peak), or -1 where there
// is none.
double procesMiB(const char* veld);
// Prints whether the goals were met and gives the program's exit code (0 when they were).
int verdict(bool goalsMet);

} // namespace bench
