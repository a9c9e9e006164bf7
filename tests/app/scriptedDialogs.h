// scriptedDialogs: ScriptedDialogs, the dialog service of the window tests. A test queues the answers
// the user would give; every dialog the window shows takes the next answer of its kind and is recorded,
// so a test can check what was asked. Nothing ever blocks: a dialog with no answer queued is recorded in
// `unexpected` and answered as cancelled (No).
#pragma once

#include "dialogService.h"

#include <QList>

class ScriptedDialogs : public DialogService {
public:
    // Answers, taken first to last. A file or folder answer that is empty cancels the dialog.
    QStringList openAnswers, saveAnswers, folderAnswers;
    QList<bool> yesNoAnswers, confirmAnswers;

    // What the window showed.
    QList<FileDialogState> fileDialogs; // each open or save dialog as it was shown
    QStringList folderCaptions, messages;
    QStringList questions;                 // askYesNo and confirmYesNo texts
    QList<DefaultButton> questionDefaults; // the default button of each question, in step with questions
    QStringList unexpected;                // dialogs shown with no answer queued

    bool openFile(FileDialogState& d) override;
    bool saveFile(FileDialogState& d) override;
    bool chooseFolder(const QString& caption, const QString& startDir, QString& chosen) override;
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text, DefaultButton standard = DefaultButton::Yes) override;
    void confirmYesNo(const QString& text, std::function<void(bool)> answer) override;

private:
    bool answerFile(QStringList& answers, FileDialogState& d, const char* kind);
    bool answerYesNo(QList<bool>& answers, const QString& text, DefaultButton standard);
};
