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
        QStringList regels = deRegels.items();
        regels << QString();
        bronRegels.push_back(aantalRegels + 1);
        markeerLegeCues(regels, aantalRegels);
        deRegels.Clear();
        for (const QString& regel : regels)
            deRegels.Add(normaliseerRegel(regel));
    }
    aantalRegels = deRegels.Count();
}

// A time line followed by an empty line gets "[empty cue]" and an empty line after it; a run of empty
// lines shrinks to its first. Built anew in one pass: inserting and deleting in place would move every
// later line each time. Only the first n positions are looked at, counted as the lines stand after the
// marks before them (each mark adds a line), so lines the marks push beyond n are not.
void TLeesSubtitles::markeerLegeCues(QStringList& regels, int n) {
    QStringList uit;
    std::vector<std::int32_t> nummers;
    uit.reserve(regels.size());
    nummers.reserve(bronRegels.size());
    auto voegToe = [&](const QString& regel, std::int32_t nummer) {
        if (regel.isEmpty() && !uit.isEmpty() && uit.constLast().isEmpty()) return;
        uit << regel;
        nummers.push_back(nummer);
    };
    qsizetype plek = 0; // the position the line at j has after the marks before it
    for (qsizetype j = 0; j < regels.size(); ++j, ++plek) {
        voegToe(regels[j], bronRegels[size_t(j)]);
        if (plek < n && regels[j].contains(QStringLiteral("--> ")) && regels[j + 1].isEmpty()) {
            ++j;
            voegToe(QStringLiteral("[empty cue]"), bronRegels[size_t(j)]);
            voegToe(QString(), bronRegels[size_t(j)]);
            plek += 2;
        }
    }
    regels.swap(uit);
    bronRegels.swap(nummers);
}
