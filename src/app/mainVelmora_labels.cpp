// Speakers as texts: the tag list, the speaker menus (insert a tag, set the turn's speaker), relabelling
// the raw labels an import left, rebuilding the turn texts, replacing in speaker names and giving every
// transcription word a speaker.
#include "mainVelmora.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// The label an import gives the speaker at `positie`: "SPEAKER_" with at least two digits.
QString rauwLabel(int positie) {
    return QStringLiteral("SPEAKER_") + tekst::zeroPad(positie, 2);
}

QString alsTag(const QString& label) {
    return u'[' + label + u']';
}

// What replaces the raw label of the speaker at `positie`.
QString nieuwLabel(const IXMLSpeaker& spreker, int positie) {
    return QStringLiteral("SP_") + QString::number(positie + 1) + QStringLiteral(" - ") +
           tekst::trim(spreker.Get_Name());
}

// Destroys the items of a menu, last first; an item that opens a submenu goes with its submenu.
void wisItems(QMenu* menu) {
    const QList<QAction*> items = menu->actions();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        QMenu* sub = (*it)->menu<QMenu*>();
        if (sub && sub->menuAction() == *it)
            delete sub;
        else
            delete *it;
    }
}

struct RauwLabel {
    QString rauw, rauwTag, nieuw;
    bool standaard; // its grid row is the default speaker
};

// A word's speaker and text, with every raw label made new. In a recognition word the text around a raw
// tag is trimmed and spaced; in a transcription word the new tag follows the text before it directly.
void herlabelWoord(const IXMLWord& woord, const QList<RauwLabel>& labels, bool herkenning) {
    const QString oudeSpreker = woord.Get_Speaker(), oudeTekst = woord.Get_Text();
    QString spreker = oudeSpreker, tekst = oudeTekst;
    for (const RauwLabel& r : labels) {
        if (spreker == r.rauw) spreker = r.nieuw;
        const qsizetype p = tekst.indexOf(r.rauwTag);
        if (p < 0) continue;
        const QString links = tekst::trim(tekst.left(p));
        const QString rechts = tekst::trim(tekst.mid(p + r.rauwTag.size()));
        const QString tag = alsTag(r.nieuw);
        tekst = herkenning ? tekst::trim(links + u' ' + tag + u' ' + rechts) : links + tag + u' ' + rechts;
    }
    if (spreker != oudeSpreker) woord.Set_Speaker(spreker);
    if (tekst != oudeTekst) woord.Set_Text(tekst);
}

} // namespace

void TformVelmora::vulSprekerNamen() {
    tekst::TStringList& tags = deCXMLfile->lijstSprekers;
    tags.Clear();
    for (int r = 0; r < sgSprekers->rowCount(); ++r)
        tags.Add(alsTag(sprekerLabel(r)));
}

// The first item of popMenu gets one sub-item per speaker (it acts as a command again without any);
// popMenuK is made of nothing but speaker items.
void TformVelmora::maakSprekersMenus() {
    QAction* eerste = popMenu->actions().constFirst();
    QMenu* sub = eerste->menu<QMenu*>();
    if (sub) wisItems(sub);
    wisItems(popMenuK);
    const int n = deCXMLfile->deSprekers ? deCXMLfile->deSprekers.GetCount() : 0;
    if (n > 0 && !sub) {
        sub = new QMenu(popMenu);
        eerste->setMenu(sub);
    } else if (n == 0 && sub) {
        eerste->setMenu(nullptr);
        delete sub;
    }
    for (int i = 0; i < n; ++i) {
        const IXMLSpeaker spreker = deCXMLfile->deSprekers.Get_Speaker(i);
        const QString label = spreker.Get_Id() + QStringLiteral(" - ") + spreker.Get_Name();
        const std::pair<QMenu*, void (TformVelmora::*)(QAction*)> plaatsen[] = {
            {popMenu, &TformVelmora::popSprekerClick}, {popMenuK, &TformVelmora::popTurnSprekerClick}};
        for (auto [eigenaar, handler] : plaatsen) {
            auto* item = new QAction(label, eigenaar);
            item->setData(i);
            connect(item, &QAction::triggered, this,
                    [this, item, handler] { voerUit([&] { (this->*handler)(item); }); });
            (eigenaar == popMenu ? sub : popMenuK)->addAction(item);
        }
    }
}

// The letter after the caret begins the new speaker's words; the caret ends after the tag's line.
void TformVelmora::popSprekerClick(QAction* item) {
    const QString invoeging = u'\n' + alsTag(item->text()) + u'\n';
    QTextCursor c = meTranscriptie->textCursor();
    c.clearSelection();
    const int p = c.position();
    c.beginEditBlock();
    const QChar volgende = meTranscriptie->document()->characterAt(p);
    if (volgende >= u'a' && volgende <= u'z') {
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        c.insertText(volgende.toUpper());
        c.setPosition(p);
    }
    c.insertText(invoeging);
    c.endEditBlock();
    meTranscriptie->setTextCursor(c);
    isModified = true;
    meExpert->appendPlainText(QStringLiteral("[TURN: ") + QString::number(deCXMLfile->turnNum) +
                              QStringLiteral("] Speaker inserted"));
    meExpert->appendPlainText(invoeging);
    meExpert->appendPlainText(QString());
}

void TformVelmora::popTurnSprekerClick(QAction* item) {
    laSpreker->setText(item->text());
    if (!haalHuidigeTurn()) return;
    deCXMLfile->deTurn.Set_SpeakerId(item->text());
    isModified = true;
}

// Every word is visited once and takes the speakers in order.
void TformVelmora::herschrijfSprekerLabels() {
    const IXMLSpeakers sprekers = deCXMLfile->deSprekers;
    QList<RauwLabel> labels;
    for (int i = 0; i < sprekers.GetCount(); ++i)
        labels.append({rauwLabel(i), alsTag(rauwLabel(i)), nieuwLabel(sprekers.Get_Speaker(i), i),
                       celTekst(sgSprekers, i, kolSetting) == standaardSpreker});
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    const int n = dialoog.GetCount();
    for (int t = 0; t < n; ++t) {
        const IXMLTurn turn = dialoog.Get_Turn(t);
        for (const RauwLabel& r : labels)
            if (r.standaard) turn.Set_SpeakerId(r.nieuw);
        const IXMLWordList herkenning = turn.Get_Recognition().Get_Word();
        for (int w = 0; w < herkenning.GetCount(); ++w)
            herlabelWoord(herkenning.Get_Item(w), labels, true);
        const IXMLWordList transcriptie = turn.Get_Transcription().Get_Word();
        for (int w = 0; w < transcriptie.GetCount(); ++w)
            herlabelWoord(transcriptie.Get_Item(w), labels, false);
    }
}

// Every tag begins a line; after the speakers were saved the raw tags of every turn are relabelled.
void TformVelmora::herschrijfTurnTeksten() {
    meTranscriptie->clear();
    const IXMLSpeakers sprekers = deCXMLfile->deSprekers;
    QList<std::pair<QString, QString>> tags; // raw tag, new tag
    if (namenAangepast)
        for (int i = 0; i < sprekers.GetCount(); ++i)
            tags.append({alsTag(rauwLabel(i)), alsTag(nieuwLabel(sprekers.Get_Speaker(i), i))});
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    for (int t = 0; t < dialoog.GetCount(); ++t) {
        deCXMLfile->deTurn = dialoog.Get_Turn(t);
        const IXMLTranscription transcriptie = deCXMLfile->deTurn.Get_Transcription();
        QString s = alsRegels(transcriptie.Get_Utterance());
        for (const auto& [rauw, nieuw] : tags)
            s = tekst::trim(s.replace(rauw, nieuw));
        transcriptie.Set_Utterance(s);
    }
    namenAangepast = false;
}

void TformVelmora::vervangInSprekerNamen(const QString& zoek, const QString& vervang) {
    const IXMLSpeakers sprekers = deCXMLfile->deSprekers;
    sgSprekers->setRowCount(sprekers.GetCount());
    for (int i = 0; i < sprekers.GetCount(); ++i) {
        const IXMLSpeaker spreker = sprekers.Get_Speaker(i);
        const QString naam = tekst::replaceText(spreker.Get_Name(), zoek, vervang);
        spreker.Set_Name(naam);
        zetCel(sgSprekers, i, kolName, naam);
    }
}

void TformVelmora::miZoekVervangSprekerClick() {
    zoekVervangDialoog(
        [this](const QString& zoek, const QString& vervang) { doeZoekVervangSpreker(zoek, vervang); });
}

void TformVelmora::doeZoekVervangSpreker(const QString& zoek, const QString& vervang) {
    if (!cxmlGeladen) return;
    bewaarTurn();
    const std::int32_t n = deCXMLfile->ZoekVervangSprekers(zoek, vervang);
    vervangInSprekerNamen(zoek, vervang);
    const QString melding = QString::number(n) + QStringLiteral(" speaker replacements of \"") + zoek +
                            QStringLiteral("\" by \"") + vervang + u'"';
    meExpert->appendPlainText(melding);
    laSenR->setText(melding);
    laRinT->clear();
    isModified = true;
    toonTurn();
}

// A word without a speaker takes the one last seen, from the first turn's first word on.
void TformVelmora::zetSprekerPerWoord() {
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    const int n = dialoog ? dialoog.GetCount() : 0;
    if (n == 0) return;
    const IXMLTurn eerste = dialoog.Get_Turn(0);
    QString huidig;
    for (const IXMLWordList& woorden :
         {eerste.Get_Transcription().Get_Word(), eerste.Get_Recognition().Get_Word()})
        if (huidig.isEmpty() && woorden.GetCount() > 0) huidig = woorden.Get_Item(0).Get_Speaker();
    if (huidig.isEmpty()) return;
    for (int t = 0; t < n; ++t) {
        const IXMLWordList woorden = dialoog.Get_Turn(t).Get_Transcription().Get_Word();
        for (int w = 0; w < woorden.GetCount(); ++w) {
            const IXMLWord woord = woorden.Get_Item(w);
            const QString spreker = tekst::trim(woord.Get_Speaker());
            if (!spreker.isEmpty())
                huidig = spreker;
            else
                woord.Set_Speaker(huidig);
        }
    }
}
