/*
 * Answers the window's dialogs from queues that the test fills. Each call records what was shown,
 * takes the next answer of its kind, and answers cancelled or No when that queue is empty, logging
 * the dialog in unexpected.
 */
#include "scriptedDialogs.h"

bool ScriptedDialogs::answerFile(QStringList& answers, FileDialogState& d, const char* kind) {
    // The state is recorded before any answer is applied, so cancelled dialogs are listed too and
    // show the file name as it was offered.
    fileDialogs << d;
    if (answers.isEmpty()) {
        unexpected << QLatin1String(kind) + QStringLiteral(" dialog");
        return false;
    }
    const QString answer = answers.takeFirst();
    // An empty queued answer cancels the dialog and leaves d.fileName untouched.
    if (answer.isEmpty()) return false;
    d.fileName = answer;
    return true;
}

bool ScriptedDialogs::openFile(FileDialogState& d) {
    return answerFile(openAnswers, d, "open");
}

bool ScriptedDialogs::saveFile(FileDialogState& d) {
    return answerFile(saveAnswers, d, "save");
}

bool ScriptedDialogs::chooseFolder(const QString& caption, const QString&, QString& chosen) {
    folderCaptions << caption;
    if (folderAnswers.isEmpty()) {
        unexpected << QStringLiteral("folder chooser: ") + caption;
        return false;
    }
    chosen = folderAnswers.takeFirst();
    // An empty folder answer is taken but counts as cancelled.
    return !chosen.isEmpty();
}

void ScriptedDialogs::showMessage(const QString& text) {
    messages << text;
}

bool ScriptedDialogs::answerYesNo(QList<bool>& answers, const QString& text, DefaultButton standard) {
    questions << text;
    questionDefaults << standard;
    if (answers.isEmpty()) {
        unexpected << QStringLiteral("question: ") + text;
        return false;
    }
    return answers.takeFirst();
}

bool ScriptedDialogs::askYesNo(const QString& text, DefaultButton standard) {
    return answerYesNo(yesNoAnswers, text, standard);
}

void ScriptedDialogs::confirmYesNo(const QString& text, std::function<void(bool)> answer) {
    // confirmYesNo always records Yes as the default, and it calls the callback before returning
    // rather than later.
    answer(answerYesNo(confirmAnswers, text, DefaultButton::Yes));
}
