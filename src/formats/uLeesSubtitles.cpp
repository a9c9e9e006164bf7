#include "uLeesSubtitles.h"

namespace {

QString normaliseerRegel(QString s) {
    s.replace(QStringLiteral("<br>"), QStringLiteral(" "));
    s.replace(QStringLiteral(" ,"), QStringLiteral(", "));
    s.replace(QStringLiteral(" ."), QStringLiteral(". "));
    s.replace(QStringLiteral(" ?"), QStringLiteral("? "));
    s.replace(QStringLiteral(" !"), QStringLiteral("! "));
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return tekst::trim(s);
}

} // namespace

void TLeesSubtitles::leesBestand() {
    // Lines kept from before (no file read) keep their numbers.
    if (TLeesFile::leesBestand() || bronRegels.size() != size_t(deRegels.Count())) {
        bronRegels.resize(size_t(deRegels.Count()));
        for (size_t i = 0; i < bronRegels.size(); ++i)
            bronRegels[i] = std::int32_t(i + 1);
    }
    if (aantalRegels > 0) {
        const int n = aantalRegels;
        deRegels.Add(QString());
        bronRegels.push_back(n + 1);
        // n stays fixed: lines inserted here push the last ones beyond the scan.
        for (int i = 0; i < n; ++i) {
            if (deRegels[i].contains(QStringLiteral("--> ")) && deRegels[i + 1].isEmpty()) {
                deRegels[i + 1] = QStringLiteral("[empty cue]");
                deRegels.Insert(i + 2, QString());
                bronRegels.insert(bronRegels.begin() + i + 2, bronRegels[size_t(i) + 1]);
            }
        }
        for (int i = deRegels.Count() - 1; i >= 1; --i) {
            if (deRegels[i].isEmpty() && deRegels[i - 1].isEmpty()) {
                deRegels.Delete(i);
                bronRegels.erase(bronRegels.begin() + i);
            }
        }
        for (int i = 0; i < deRegels.Count(); ++i)
            deRegels[i] = normaliseerRegel(deRegels[i]);
    }
    aantalRegels = deRegels.Count();
}
