/*
 * Shows the real toolkit dialogs behind DialogService, all parented to the window handed to the
 * constructor. Open and save share runFileDialog, which turns the window's "Description|patterns"
 * filter string into name filters with nameFilters and writes the user's choice back into the same
 * FileDialogState. askYesNo blocks until it is answered. confirmYesNo opens a window-modal box and
 * hands the answer to its callback later.
 */
#include "dialogService.h"

#include "defTekst.h"

#include <QFileDialog>
#include <QMessageBox>

// Example: "XML-file|*.xml; *.cxml|All|*.*" gives "XML-file (*.xml *.cxml)" and "All (*.*)". A
// trailing description with no pattern part is dropped, because the loop needs both members of a
// pair.
QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';');
        for (QString& p : patterns)
            p = tekst::trim(p);
        // Removes the empties left by ";;" or by a trailing ";", so that no blank pattern appears
        // inside the parentheses.
        patterns.removeAll(QString());
        out << parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return out;
}

bool QtDialogService::runFileDialog(FileDialogState& d, bool save) {
    QFileDialog dlg(parent_);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(d.filter);
    dlg.setNameFilters(filters);
    // filterIndex is 1-based; a value outside 1..count is ignored and the dialog keeps its first
    // filter.
    if (d.filterIndex >= 1 && d.filterIndex <= filters.size())
        dlg.selectNameFilter(filters[d.filterIndex - 1]);
    if (!d.initialDir.isEmpty()) dlg.setDirectory(d.initialDir);
    QString ext = d.defaultExt;
    // Accepts both ".srt" and "srt": the toolkit expects the suffix without its dot.
    if (ext.startsWith(u'.')) ext.remove(0, 1);
    dlg.setDefaultSuffix(ext);
    if (!d.fileName.isEmpty()) dlg.selectFile(d.fileName);
    // On cancel `d` is left exactly as it came in, so the next use still proposes the same name.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    d.fileName = dlg.selectedFiles().constFirst();
    // If the chosen filter cannot be found, indexOf gives -1 and filterIndex becomes 0.
    d.filterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    return true;
}

bool QtDialogService::openFile(FileDialogState& d) {
    return runFileDialog(d, false);
}

bool QtDialogService::saveFile(FileDialogState& d) {
    return runFileDialog(d, true);
}

bool QtDialogService::chooseFolder(const QString& caption, const QString& startDir, QString& chosen) {
    const QString dir = QFileDialog::getExistingDirectory(parent_, caption, startDir);
    if (dir.isEmpty()) return false;
    chosen = dir;
    return true;
}

void QtDialogService::showMessage(const QString& text) {
    QMessageBox::information(parent_, QString(), text);
}

bool QtDialogService::askYesNo(const QString& text, DefaultButton standard) {
    return QMessageBox::warning(parent_, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                standard == DefaultButton::No ? QMessageBox::No : QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void QtDialogService::confirmYesNo(const QString& text, std::function<void(bool)> answer) {
    auto* box =
        new QMessageBox(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, parent_);
    box->setDefaultButton(QMessageBox::Yes);
    // The box deletes itself when closed; using it as the connection's context also ends the
    // connection along with it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box,
                     [answer = std::move(answer)](int result) { answer(result == QMessageBox::Yes); });
    // open() returns at once, so the callback always runs after confirmYesNo has returned.
    box->open();
}
