// unitSpeakers: TformSpeakers, the speaker dialog: id, gender, name, role and description of one speaker
// and the box that makes it the default speaker. It holds no logic: the main window fills its controls,
// shows it and reads them after OK (modal result 1; Cancel and Escape give 2).
// Widgets only: it knows neither the document nor the main window.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TformSpeakers : public QDialog {
    Q_OBJECT
public:
    explicit TformSpeakers(QWidget* parent = nullptr);

    QLabel* laHeader;
    QGroupBox* gbSpeaker;
    QLineEdit* edSpkID;
    QComboBox* cbSpkGender; // "Male", "Female", "Other"
    QLineEdit* edSpkName;
    QComboBox* cbSpkRole; // editable: "Interviewee", "Interviewer", "Other"
    QPlainTextEdit* meSpkDescription;
    QCheckBox* cbDefaultSpeaker;
    QPushButton* btOk;
    QPushButton* btCancel;

    void btCancelClick();
    void reject() override; // Escape and closing the window act as Cancel
};
