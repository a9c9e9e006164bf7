// dialogService: the one seam through which the window asks the user anything: open and save file
// dialogs, the folder chooser, message boxes, Yes/No questions answered in place and Yes/No
// confirmations answered through a callback. DialogService is the interface; QtDialogService shows the
// real modal dialogs. Tests install a scripted fake (tests/app/scriptedDialogs.h), so none ever blocks.
// It knows neither the window nor the document; only QtDialogService uses QtWidgets.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The button of a Yes/No question that Enter presses.
enum class DefaultButton { Yes, No };

// The state of an open or save dialog component, kept by the window between uses.
struct FileDialogState {
    QString filter;      // "Description|*.a;*.b|Other|*.c": pairs of description and patterns
    int filterIndex = 1; // 1-based index of the chosen pair; the service writes back the one the user took
    QString initialDir;  // folder the dialog opens in
    QString fileName;    // proposed name going in; the chosen full path coming out
    QString defaultExt;  // added by a save dialog to a name typed without extension (".srt" or "srt")
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Open and save dialogs: true when the user confirmed; then `d.fileName` is the chosen path.
    virtual bool openFile(FileDialogState& d) = 0;
    virtual bool saveFile(FileDialogState& d) = 0;
    // The folder chooser: true when confirmed; then `chosen` is the folder.
    virtual bool chooseFolder(const QString& caption, const QString& startDir, QString& chosen) = 0;
    // An information message with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // A warning with the buttons Yes and No, answered before it returns: true for Yes. Enter presses
    // `standard`.
    virtual bool askYesNo(const QString& text, DefaultButton standard = DefaultButton::Yes) = 0;
    // A confirmation with Yes (default) and No that hands the answer to `answer` once given (true = Yes);
    // the service may call it before or after it returns.
    virtual void confirmYesNo(const QString& text, std::function<void(bool)> answer) = 0;
};

// The filter pairs as name filters of the toolkit's file dialog: "XML-file (*.xml)".
QStringList nameFilters(const QString& filter);

class QtDialogService : public DialogService {
public:
    explicit QtDialogService(QWidget* parent) : parent_(parent) {}
    bool openFile(FileDialogState& d) override;
    bool saveFile(FileDialogState& d) override;
    bool chooseFolder(const QString& caption, const QString& startDir, QString& chosen) override;
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text, DefaultButton standard = DefaultButton::Yes) override;
    void confirmYesNo(const QString& text, std::function<void(bool)> answer) override;

private:
    bool runFileDialog(FileDialogState& d, bool save);
    QWidget* parent_;
};
