// The find-and-replace dialog: its controls and the two buttons that close it.
#include "uZoekVervang.h"

#include "defTekst.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The widgets are created without a parent; the QVBoxLayout built on this dialog takes each one
// over, so they are deleted with the dialog. Because Ok is the default button, Enter in either
// line edit confirms.
TformZoekVervang::TformZoekVervang(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("formZoekVervang"));
    setWindowTitle(QStringLiteral("Search & Replace"));
    laKop = new QLabel(QStringLiteral("Search & Replace"));
    edZoek = new QLineEdit;
    edZoek->setObjectName(QStringLiteral("edZoek"));
    edVervang = new QLineEdit;
    edVervang->setObjectName(QStringLiteral("edVervang"));
    btOk = new QPushButton(QStringLiteral("Ok"));
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btCancel = new QPushButton(QStringLiteral("Cancel"));
    btCancel->setObjectName(QStringLiteral("btCancel"));

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(btOk);
    knoppen->addWidget(btCancel);
    auto* kolom = new QVBoxLayout(this);
    kolom->addWidget(laKop);
    kolom->addWidget(new QLabel(QStringLiteral("Search ...")));
    kolom->addWidget(edZoek);
    kolom->addWidget(new QLabel(QStringLiteral("Replace ...")));
    kolom->addWidget(edVervang);
    kolom->addLayout(knoppen);

    connect(btOk, &QPushButton::clicked, this, &TformZoekVervang::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, &TformZoekVervang::btCancelClick);
}

// Trims both texts and ends exec() with 1, which equals QDialog::Accepted.
void TformZoekVervang::btOkClick() {
    doen = true;
    sZoek = tekst::trim(edZoek->text());
    sVervang = tekst::trim(edVervang->text());
    done(1);
}

// Clears both texts so a caller sees empty strings, and returns 2. Escape goes through
// QDialog::reject instead, which returns 0 and does not run this.
void TformZoekVervang::btCancelClick() {
    doen = false;
    sZoek.clear();
    sVervang.clear();
    done(2);
}
