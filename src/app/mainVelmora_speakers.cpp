// The speaker grid of the Speakers tab, the speaker dialog, the default speaker and the speaker list of
// the side panel. The grid is an editing buffer until a save command writes it into the document.
#include "mainVelmora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The grid columns that hold an attribute of the speaker element of their row.
struct AttribuutKolom {
    // Index of the grid column that this entry reads into and writes from.
    int kolom;
    // Pointer to the speaker getter whose text fills the column; it is called through the handle
    // in eenSpreker.
    QString (IXMLSpeaker::*lees)() const;
    // The setter is a const member, so writing goes through a copy of the speaker handle, as
    // schrijfSprekersInDocument does.
    void (IXMLSpeaker::*schrijf)(const QString&) const;
};
// The default-speaker marker sits in kolSetting, which maps to the speaker's context attribute, so
// saving the grid stores it there.
const AttribuutKolom gridKolommen[] = {
    {TformVelmora::kolID, &IXMLSpeaker::Get_Id, &IXMLSpeaker::Set_Id},
    {TformVelmora::kolGender, &IXMLSpeaker::Get_Sex, &IXMLSpeaker::Set_Sex},
    {TformVelmora::kolName, &IXMLSpeaker::Get_Name, &IXMLSpeaker::Set_Name},
    {TformVelmora::kolRole, &IXMLSpeaker::Get_Role, &IXMLSpeaker::Set_Role},
    {TformVelmora::kolDescription, &IXMLSpeaker::Get_Description, &IXMLSpeaker::Set_Description},
    {TformVelmora::kolSetting, &IXMLSpeaker::Get_Context, &IXMLSpeaker::Set_Context}};
// The two columns of the speaker list sgSpeakers.
const AttribuutKolom lijstKolommen[] = {{0, &IXMLSpeaker::Get_Id, &IXMLSpeaker::Set_Id},
                                        {1, &IXMLSpeaker::Get_Name, &IXMLSpeaker::Set_Name}};

// Row i of `grid` from speaker i of the document (which becomes eenSpreker).
template <std::size_t N>
void vulMetSprekers(TCXMLfile& doc, QTableWidget* grid, const AttribuutKolom (&kolommen)[N]) {
    // A document without a speaker list gives zero rows, which empties the grid.
    const int n = doc.deSprekers ? doc.deSprekers.GetCount() : 0;
    grid->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        // eenSpreker is overwritten on each pass and is left holding the last speaker read.
        doc.eenSpreker = doc.deSprekers.Get_Speaker(i);
        for (const AttribuutKolom& k : kolommen)
            zetCel(grid, i, k.kolom, (doc.eenSpreker.*k.lees)());
    }
}

// Writes 1-based numbers from row vanaf on; after deleting row 1 of four, rows 1 and 2 become "2"
// and "3".
void nummerRijen(QTableWidget* grid, int vanaf) {
    for (int r = vanaf; r < grid->rowCount(); ++r)
        zetCel(grid, r, TformVelmora::kolNr, QString::number(r + 1));
}

} // namespace

// Gives "ID - Name" from the grid cells, for example "SP_2 - Ann", and is used as a turn's speaker
// label.
QString TformVelmora::sprekerLabel(int rij) const {
    return celTekst(sgSprekers, rij, kolID) + QStringLiteral(" - ") + celTekst(sgSprekers, rij, kolName);
}

// The dialog is built once and reused, so its fields keep old values; each caller sets every field
// it shows.
TformSpeakers& TformVelmora::sprekerDialoog(const QString& caption) {
    if (!formSpeakers) formSpeakers = std::make_unique<TformSpeakers>();
    formSpeakers->setWindowTitle(caption);
    return *formSpeakers;
}

bool TformVelmora::dialoogBevestigd() {
    return toonSprekerDialoog(*formSpeakers) == 1;
}

void TformVelmora::sgSprekersCellClick(int, int row) {
    if (row < 0 || row >= sgSprekers->rowCount()) return;
    spkSelect = row;
    TformSpeakers& d = sprekerDialoog(QStringLiteral("Modify a Speakers"));
    d.edSpkID->setText(celTekst(sgSprekers, row, kolID));
    // The loop below overrides this fallback; if several entries match, the last one wins.
    d.cbSpkGender->setCurrentIndex(2); // "Other" for a gender that is none of the entries
    for (int i = 0; i < d.cbSpkGender->count(); ++i)
        if (tekst::sameText(d.cbSpkGender->itemText(i), celTekst(sgSprekers, row, kolGender)))
            d.cbSpkGender->setCurrentIndex(i);
    d.edSpkName->setText(celTekst(sgSprekers, row, kolName));
    d.cbSpkRole->setCurrentText(celTekst(sgSprekers, row, kolRole));
    d.meSpkDescription->setPlainText(celTekst(sgSprekers, row, kolDescription));
    // A cancelled dialog leaves the grid unchanged, but spkSelect already points at this row.
    if (!dialoogBevestigd()) return;
    schrijfRijUitDialoog(row);
    neemDefaultUitDialoog(row);
    spkDefaultAan = true;
    verversSprekerKnoppen();
}

void TformVelmora::btSpkNieuwClick() {
    TformSpeakers& d = sprekerDialoog(QStringLiteral("Add a Speaker"));
    // The proposed ID counts from the current rows; with three rows it is "SP_4".
    d.edSpkID->setText(QStringLiteral("SP_") + QString::number(sgSprekers->rowCount() + 1));
    d.cbSpkGender->setCurrentIndex(2);
    d.edSpkName->setText(QStringLiteral("First name and Family name"));
    d.cbSpkRole->setCurrentIndex(0);
    d.meSpkDescription->clear();
    if (!dialoogBevestigd()) return;
    // The new row is appended, so its index is the old row count.
    spkSelect = sgSprekers->rowCount();
    sgSprekers->setRowCount(spkSelect + 1);
    schrijfRijUitDialoog(spkSelect);
    // This is read first because neemDefaultUitDialoog unchecks the box.
    const bool isStandaard = d.cbDefaultSpeaker->isChecked();
    neemDefaultUitDialoog(spkSelect);
    if (isStandaard)
        laDefSpeaker->setText(QStringLiteral("Default Speaker is: ") + QString::number(spkDefault + 1));
    spkDefaultAan = true;
    verversSprekerKnoppen();
}

void TformVelmora::schrijfRijUitDialoog(int rij) {
    const TformSpeakers& d = *formSpeakers;
    // Rows written here get no position in Qt::UserRole, so getoondePositie gives -1 for rows that
    // were added.
    zetCel(sgSprekers, rij, kolNr, QString::number(rij + 1));
    zetCel(sgSprekers, rij, kolID, tekst::trim(d.edSpkID->text()));
    zetCel(sgSprekers, rij, kolGender, tekst::trim(d.cbSpkGender->currentText()));
    zetCel(sgSprekers, rij, kolName, tekst::trim(d.edSpkName->text()));
    zetCel(sgSprekers, rij, kolRole, tekst::trim(d.cbSpkRole->currentText()));
    zetCel(sgSprekers, rij, kolDescription, tekst::trim(d.meSpkDescription->toPlainText()));
}

// A checked default box makes this row the only default one and is cleared; otherwise the row is none.
void TformVelmora::neemDefaultUitDialoog(int rij) {
    QCheckBox* box = formSpeakers->cbDefaultSpeaker;
    if (!box->isChecked()) {
        zetCel(sgSprekers, rij, kolSetting, QString());
        return;
    }
    // Clearing first keeps at most one row marked as the default.
    wisDefaultSpreker();
    zetCel(sgSprekers, rij, kolSetting, standaardSpreker);
    spkDefault = rij;
    box->setChecked(false);
}

// Empties the marker column of every row; it does not change spkDefault.
void TformVelmora::wisDefaultSpreker() {
    for (int r = 0; r < sgSprekers->rowCount(); ++r)
        zetCel(sgSprekers, r, kolSetting, QString());
}

void TformVelmora::verversSprekerKnoppen() {
    laSprekerIndex->setText(QStringLiteral("Speaker Index: ") + QString::number(spkSelect));
    zetBediening();
}

void TformVelmora::btSpkDeleteClick() {
    if (spkSelect >= 0 && spkSelect < sgSprekers->rowCount()) {
        sgSprekers->removeRow(spkSelect);
        // Only rows from the deleted index on need new numbers.
        nummerRijen(sgSprekers, spkSelect);
        spkSelect = -1;
    }
    spkDefaultAan = false;
    verversSprekerKnoppen();
}

// Empties the document's speaker list and adds one blank element per grid row;
// schrijfSprekersInDocument then fills them by index, so it must run after this.
void TformVelmora::maakSprekerElementen() {
    const IXMLSpeakers sprekers = deCXMLfile->deSprekers;
    sprekers.Clear();
    while (sprekers.GetCount() < sgSprekers->rowCount())
        sprekers.Add();
    deCXMLfile->aantalSprekers = sprekers.GetCount();
}

void TformVelmora::schrijfSprekersInDocument() {
    for (int i = 0; i < sgSprekers->rowCount(); ++i) {
        const IXMLSpeaker spreker = deCXMLfile->deSprekers.Get_Speaker(i);
        for (const AttribuutKolom& k : gridKolommen)
            (spreker.*k.schrijf)(celTekst(sgSprekers, i, k.kolom));
    }
}

// The memo was stored before: the turn texts are rebuilt from the document, and the turn shown again.
void TformVelmora::naSprekersOpslaan() {
    spkDefaultAan = false;
    namenAangepast = true;
    herschrijfTurnTeksten();
    isModified = true;
    toonTurn();
}

void TformVelmora::btReplaceSaveAllSpeakersClick() {
    if (!cxmlGeladen) return;
    // The shown turn is stored before the speakers are rebuilt, so typed text is not lost.
    bewaarTurn();
    maakSprekerElementen();
    schrijfSprekersInDocument();
    vulSprekersLijst();
    maakSprekersMenus();
    vulSprekerNamen();
    // Unlike the plain save, this variant rewrites existing speaker labels and then switches to
    // the memo tab.
    herschrijfSprekerLabels();
    naSprekersOpslaan();
    tcData->setCurrentWidget(tiMemo);
}

void TformVelmora::btSaveAllSpeakersClick() {
    if (!cxmlGeladen) return;
    bewaarTurn();
    maakSprekerElementen();
    // With the rewrite box checked, the default is applied before the attributes are written, and
    // applied again below after the lists are refilled.
    if (cbRewriteSpeakers->isChecked() && spkDefault != -1) zetDefaultSpreker(spkDefault);
    schrijfSprekersInDocument();
    vulSprekersLijst();
    maakSprekersMenus();
    vulSprekerNamen();
    if (spkDefault != -1) zetDefaultSpreker(spkDefault);
    naSprekersOpslaan();
}

// Turns whose speaker is no known speaker get this row's label. A default row that a deletion moved
// out of the grid gives none.
void TformVelmora::zetDefaultSpreker(int rij) {
    // Out-of-range rows are ignored, so nothing in the grid or the document changes.
    if (rij < 0 || rij >= sgSprekers->rowCount()) return;
    wisDefaultSpreker();
    // The marker goes to spkDefault, while the label comes from rij; btSpkDefaultClick makes the
    // two equal.
    if (spkDefault >= 0 && spkDefault < sgSprekers->rowCount())
        zetCel(sgSprekers, spkDefault, kolSetting, standaardSpreker);
    const QString label = sprekerLabel(rij);
    bewaarTurn();
    vulSprekersLijst();
    vulSprekerNamen();
    // The label is written to the document only after the turn is stored and the lists are
    // refilled.
    deCXMLfile->schrijfDefaultSpreker(label);
    isModified = true;
    sgSprekers->setCurrentCell(rij, kolName);
    sgSprekers->setFocus();
}

void TformVelmora::btSpkDefaultClick() {
    if (spkSelect == -1) return;
    // Remembers the selected row as the default before applying it.
    spkDefault = spkSelect;
    zetDefaultSpreker(spkSelect);
}

void TformVelmora::tiSprekersClick() {
    zetBediening();
}

// The "#" cell keeps the position, so that it moves with its row when rows are deleted.
int TformVelmora::getoondePositie(int rij) const {
    const QTableWidgetItem* nr = sgSprekers->item(rij, kolNr);
    // A row without a "#" item or without stored data reports -1.
    const QVariant positie = nr ? nr->data(Qt::UserRole) : QVariant();
    return positie.isValid() ? positie.toInt() : -1;
}

void TformVelmora::vulSprekersGrid() {
    vulMetSprekers(*deCXMLfile, sgSprekers, gridKolommen);
    nummerRijen(sgSprekers, 0);
    // Each row's original index is stored with the "#" item, so it moves with its row when rows
    // are removed.
    for (int r = 0; r < sgSprekers->rowCount(); ++r)
        sgSprekers->item(r, kolNr)->setData(Qt::UserRole, r);
    // After a refill, no row is selected until the next cell click.
    spkSelect = -1;
    verversSprekerKnoppen();
    vulSprekerNamen();
}

void TformVelmora::vulSprekersLijst() {
    // The side-panel list shows only ID and name, in two columns.
    vulMetSprekers(*deCXMLfile, sgSpeakers, lijstKolommen);
}
