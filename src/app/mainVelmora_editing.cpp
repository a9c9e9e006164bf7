// Editing and restructuring commands: sentences, speaker markers, find and replace, turn restructuring.
#include "mainVelmora.h"

#include "uZoekVervang.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextCursor>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

const QString sprekerMarker = QStringLiteral("\n[SPK=]\n");

const QString herstructureerVraag = QStringLiteral(
    "Are you sure to take the following steps: Remove empty turns, Make a turn per speaker and Combine all "
    "turns with the same speaker?");

int caretOffset(const QPlainTextEdit* memo) {
    return memo->textCursor().position();
}

// The memo's text may have changed since the offset was taken: it is kept inside the text.
void zetCaret(QPlainTextEdit* memo, int p) {
    QTextCursor c = memo->textCursor();
    c.setPosition(std::clamp(p, 0, int(memo->document()->characterCount()) - 1));
    memo->setTextCursor(c);
}

// Replaces the memo's whole text as one edit, so the user can undo it.
void zetTekst(QPlainTextEdit* memo, const QString& s) {
    QTextCursor c = memo->textCursor();
    c.select(QTextCursor::Document);
    c.insertText(s);
}

bool eindigtZin(QChar c) {
    return c == u'!' || c == u',' || c == u'.' || c == u'?';
}

void maakHoofdletter(QString& s, qsizetype i) {
    s.replace(i, 1, tekst::upper(s.mid(i, 1)));
}

// Speaker markers ("[" up to the first "]" after it, as storing reads them) in a row, with the white
// space around them: [van, tot) runs from the end of the word before to the start of the word after.
struct MarkerStrook {
    qsizetype van, open, tot; // open: the first "["
};

QList<MarkerStrook> markerStroken(const QString& s) {
    const auto blanco = [&s](qsizetype i) { return s[i].unicode() <= 32; };
    QList<MarkerStrook> stroken;
    for (qsizetype open = s.indexOf(u'['); open >= 0; open = s.indexOf(u'[', open + 1)) {
        const qsizetype sluit = s.indexOf(u']', open);
        if (sluit < 0) break;
        qsizetype van = open, tot = sluit + 1;
        while (van > 0 && blanco(van - 1))
            --van;
        while (tot < s.size() && blanco(tot))
            ++tot;
        if (!stroken.isEmpty() && stroken.last().tot >= van)
            stroken.last().tot = tot;
        else
            stroken.append({van, open, tot});
        open = sluit;
    }
    return stroken;
}

// The markers the sentence command meets: those the caret stands in or beside, else those holding the
// blank the search found, else, when it found none, those the text begins with.
std::optional<MarkerStrook> strookBij(const QString& s, qsizetype caret, std::int32_t b) {
    const QList<MarkerStrook> stroken = markerStroken(s);
    for (const MarkerStrook& m : stroken)
        if (m.van <= caret && caret <= m.tot) return m;
    for (const MarkerStrook& m : stroken)
        if ((b > 1 && m.van <= b - 1 && b - 1 < m.tot) || (b == 1 && m.van == 0)) return m;
    return std::nullopt;
}

// A sentence break at markers: the word before them ends the sentence, the word after them begins the
// next, and the markers stay as they are. Returns the caret: after the word before, or at the word after.
qsizetype maakZinBijMarkers(QString& s, const MarkerStrook& m, QString& ervoor, QString& erna) {
    if (m.tot < s.size()) {
        maakHoofdletter(s, m.tot);
        erna = s.mid(m.tot, 1);
    }
    if (m.van == 0) return m.tot; // no sentence before them to end
    ervoor = s.mid(m.van - 1, 1);
    qsizetype na = m.van;
    if (!eindigtZin(s[na - 1])) s.insert(na++, u'.');
    if (!s.mid(na, m.open - m.van).contains(u'\n')) s.insert(na, u'\n');
    return na;
}

// A sentence break at the blank at position b (1-based; 1 when there is none, and only the first
// character gets its capital).
void maakZinBijBlanco(QString& s, std::int32_t b, QString& ervoor, QString& erna) {
    // The last character before the blank: the line feed of a break made here before does not count.
    qsizetype voor = b - 2;
    while (voor > 0 && s[voor] == u'\n')
        --voor;
    ervoor = b == 1 ? QString() : s.mid(voor, 1);
    const qsizetype hoofd = b == 1 ? 0 : b; // the first character after the blank
    maakHoofdletter(s, hoofd);
    erna = s.mid(hoofd, 1);
    if (b > 1) {
        if (!eindigtZin(s[voor])) s.insert(voor + 1, u'.'); // the blank moves one on
        s.insert(b, u'\n');
    }
}

} // namespace

// Breaks the text at the word boundary nearest the caret: a period ends the word before it (unless it
// already ends in a punctuation mark), the word after it starts a new line with a capital. Speaker
// markers count as one boundary, so none is ever cut.
void TformVelmora::miMaakZinClick() {
    std::int32_t p = caretOffset(meTranscriptie) + 1;
    QString s = tekst::trim(memoTekst(meTranscriptie).replace(QLatin1String("  "), QLatin1String(" ")));
    if (s.isEmpty()) return;
    p = std::min(p, std::int32_t(s.size()));
    std::int32_t b = zoekWoordgrens(p, s);
    QString ervoor, erna;
    if (const std::optional<MarkerStrook> m = strookBij(s, p - 1, b))
        b = std::int32_t(maakZinBijMarkers(s, *m, ervoor, erna));
    else
        maakZinBijBlanco(s, b, ervoor, erna);
    zetTekst(meTranscriptie, s);
    zetCaret(meTranscriptie, b);
    isModified = true; // like typing: the memo is stored into the turn later
    meExpert->appendPlainText(QStringLiteral("[TURN: ") + QString::number(deCXMLfile->turnNum) +
                              QStringLiteral("] Rij woorden gesplitst in een zin."));
    meExpert->appendPlainText(QStringLiteral("Eerste woord links van de invoeging eindigt nu  met een punt"));
    meExpert->appendPlainText(
        QStringLiteral("Eerste woord recht  van de invoeging begint nu met een hoofdletter"));
    meExpert->appendPlainText(QStringLiteral("Karakter ervoor: ") + ervoor +
                              QStringLiteral(" Karakter erna: ") + erna);
    meExpert->appendPlainText(QString());
    zetCaret(meTranscriptie, b);
}

void TformVelmora::miVoegSprekerInClick() {
    const int p = caretOffset(meTranscriptie);
    meExpert->appendPlainText(QStringLiteral("SelStart: ") + QString::number(p));
    QTextCursor c = meTranscriptie->textCursor();
    c.setPosition(p); // inserted at the caret, never over a selection
    c.insertText(sprekerMarker);
    zetCaret(meTranscriptie, p + int(sprekerMarker.size()));
    isModified = true;
}

void TformVelmora::zoekVervangDialoog(
    const std::function<void(const QString& zoek, const QString& vervang)>& werk) {
    const int p = caretOffset(meTranscriptie);
    const auto caretTerug = qScopeGuard([this, p] { zetCaret(meTranscriptie, p); }); // also after a failure
    bool doen = false;
    QString zoek, vervang;
    {
        TformZoekVervang dialoog(this);
        // As plain text: line breaks as line feeds, as the memo's text holds them.
        const QString selectie = selectieTekst(meTranscriptie);
        if (!selectie.isEmpty()) {
            dialoog.edZoek->setText(selectie);
            dialoog.edVervang->setText(selectie);
            dialoog.edVervang->setFocus();
        } else {
            dialoog.edZoek->setFocus();
        }
        const int resultaat = toonZoekVervang ? toonZoekVervang(dialoog) : dialoog.exec();
        if (resultaat == 1) {
            doen = dialoog.doen;
            zoek = dialoog.sZoek;
            vervang = dialoog.sVervang;
        }
    }
    if (doen) werk(zoek, vervang);
}

void TformVelmora::miZoekVervangClick() {
    if (telTurns() == 0) return;
    zoekVervangDialoog([this](const QString& zoek, const QString& vervang) {
        bewaarTurn(); // the shown turn's edits take part
        const std::int32_t n = deCXMLfile->ZoekVervang(zoek, vervang);
        if (n > 0) isModified = true;
        const QString melding = QString::number(n) + QStringLiteral(" replacements of \"") + zoek +
                                QStringLiteral("\" by \"") + vervang + u'"';
        meExpert->appendPlainText(melding);
        laSenR->setText(melding);
        laRinT->setText(QStringLiteral("Replaced in turns: ") + deCXMLfile->sTinT);
        toonTurn();
    });
}

void TformVelmora::miRestructureClick() {
    if (telTurns() == 0) return;
    dialogs_->confirmYesNo(herstructureerVraag, [this](bool ja) {
        // The answer may come later: by then the document may be gone.
        if (ja && deCXMLfile && telTurns() > 0) voerUit([this] { herstructureer(); });
    });
}

void TformVelmora::herstructureer() {
    const int voor = telTurns();
    herstructureerMet({&TCXMLfile::verwijderLegeTurns, &TCXMLfile::maakTurnPerSpreker,
                       &TCXMLfile::plakTurnsMetZelfdeSpreker});
    laNofT->setText(QStringLiteral("Number of turns from: ") + QString::number(voor) +
                    QStringLiteral(" to ") + QString::number(telTurns()));
}

// A step that adds or removes turns changed the document, and so did a split that only gave turns their
// tags' speakers. The memo is stored first and the turn shown again after, so typing is neither lost nor
// later stored into a turn that has taken the shown one's place: also after a step that failed on an
// unreadable time, having removed turns or moved turnNum already.
void TformVelmora::herstructureerMet(std::initializer_list<void (TCXMLfile::*)()> stappen, bool spelen) {
    if (telTurns() == 0) return;
    bewaarTurn();
    std::exception_ptr fout;
    for (auto stap : stappen) {
        const int voor = telTurns();
        deCXMLfile->aantalGesplitst = 0;
        try {
            ((*deCXMLfile).*stap)();
        } catch (...) {
            fout = std::current_exception();
        }
        if (telTurns() != voor || deCXMLfile->aantalGesplitst > 0) isModified = true;
        if (fout) break;
    }
    toonTurn(spelen);
    if (fout) std::rethrow_exception(fout);
}

void TformVelmora::miDeleteEmptyTurnsClick() {
    herstructureerMet({&TCXMLfile::verwijderLegeTurns});
}

void TformVelmora::miMakeTurnPerSpeakerClick() {
    herstructureerMet({&TCXMLfile::maakTurnPerSpreker});
}

void TformVelmora::miGlueSameSpeakersClick() {
    herstructureerMet({&TCXMLfile::plakTurnsMetZelfdeSpreker});
}

void TformVelmora::miGluePrevClick() {
    herstructureerMet({&TCXMLfile::GlueWithPrev}, true);
}

void TformVelmora::miGlueNextClick() {
    herstructureerMet({&TCXMLfile::GlueWithNext}, true);
}

void TformVelmora::miGlueBothClick() {
}
