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
    TLeesFile::leesBestand();
    if (aantalRegels > 0) {
        const int n = aantalRegels;
        deRegels.Add(QString());
        // n stays fixed: lines inserted here push the last ones beyond the scan.
        for (int i = 0; i < n; ++i) {
            if (deRegels[i].contains(QStringLiteral("--> ")) && deRegels[i + 1].isEmpty()) {
                deRegels[i + 1] = QStringLiteral("[empty cue]");
                deRegels.Insert(i + 2, QString());
            }
        }
        for (int i = deRegels.Count() - 1; i >= 1; --i)
            if (deRegels[i].isEmpty() && deRegels[i - 1].isEmpty()) deRegels.Delete(i);
        for (int i = 0; i < deRegels.Count(); ++i)
            deRegels[i] = normaliseerRegel(deRegels[i]);
    }
    aantalRegels = deRegels.Count();
}
