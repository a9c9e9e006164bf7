// The speaker dialog: its controls, the OK and Cancel buttons and Escape acting as Cancel.
#include "unitSpeakers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Every control is created here without a parent. The layouts below hand each one to the group box
// or to the dialog, which then deletes it.
TformSpeakers::TformSpeakers(QWidget* parent)
    : QDialog(parent), laHeader(new QLabel(QStringLiteral("Speakers"))),
      gbSpeaker(new QGroupBox(QStringLiteral("Speaker"))), edSpkID(new QLineEdit), cbSpkGender(new QComboBox),
      edSpkName(new QLineEdit), cbSpkRole(new QComboBox), meSpkDescription(new QPlainTextEdit),
      cbDefaultSpeaker(new QCheckBox(QStringLiteral("is the Default Speaker"))),
      btOk(new QPushButton(QStringLiteral("OK"))), btCancel(new QPushButton(QStringLiteral("Cancel"))) {
    setObjectName(QStringLiteral("formSpeakers"));
    // A single table gives each widget an object name equal to its member name, so the names
    // cannot drift apart one by one.
    const std::pair<QWidget*, const char*> namen[] = {{laHeader, "laHeader"},
                                                      {gbSpeaker, "gbSpeaker"},
                                                      {edSpkID, "edSpkID"},
                                                      {cbSpkGender, "cbSpkGender"},
                                                      {edSpkName, "edSpkName"},
                                                      {cbSpkRole, "cbSpkRole"},
                                                      {meSpkDescription, "meSpkDescription"},
                                                      {cbDefaultSpeaker, "cbDefaultSpeaker"},
                                                      {btOk, "btOk"},
                                                      {btCancel, "btCancel"}};
    for (auto [w, naam] : namen)
        w->setObjectName(QLatin1String(naam));
    // Gender is a fixed choice. Role is editable, so a typed role outside the three items is kept
    // as the combo box's text. Index 0 starts on "Interviewee".
    cbSpkGender->addItems({QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Other")});
    cbSpkRole->setEditable(true);
    cbSpkRole->addItems(
        {QStringLiteral("Interviewee"), QStringLiteral("Interviewer"), QStringLiteral("Other")});
    cbSpkRole->setCurrentIndex(0);
    meSpkDescription->setFixedHeight(60);

    // Built with gbSpeaker as its parent, this form layout is installed on the group box. The
    // checkbox row has no label and spans both columns.
    auto* velden = new QFormLayout(gbSpeaker);
    velden->addRow(QStringLiteral("ID"), edSpkID);
    velden->addRow(QStringLiteral("Gender"), cbSpkGender);
    velden->addRow(QStringLiteral("Name"), edSpkName);
    velden->addRow(QStringLiteral("Role"), cbSpkRole);
    velden->addRow(QStringLiteral("Description"), meSpkDescription);
    velden->addRow(cbDefaultSpeaker);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(btOk);
    knoppen->addWidget(btCancel);
    auto* vorm = new QVBoxLayout(this);
    vorm->addWidget(laHeader);
    vorm->addWidget(gbSpeaker);
    vorm->addLayout(knoppen);

    // Enter triggers OK. OK closes with result 1 and reads no fields: the caller reads the
    // controls afterwards.
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(btCancel, &QPushButton::clicked, this, &TformSpeakers::btCancelClick);
}

// Result 2 is neither QDialog::Accepted (1) nor Rejected (0), so callers compare with 2.
void TformSpeakers::btCancelClick() {
    done(2);
}

// Escape and closing the window call reject(). Routing that through btCancelClick makes them
// return 2 like Cancel, not QDialog's default 0.
void TformSpeakers::reject() {
    btCancelClick();
}
