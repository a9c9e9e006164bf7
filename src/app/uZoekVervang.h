// uZoekVervang: TformZoekVervang, the small borderless find-and-replace dialog: a search text and a
// replacement, confirmed with "Ok" (modal result 1) or dropped with "Cancel" (2). It holds no logic:
// the main window fills it, shows it and reads the public fields. QtWidgets and the text helpers only:
// it knows neither the document nor the main window.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TformZoekVervang : public QDialog {
    Q_OBJECT
public:
    explicit TformZoekVervang(QWidget* owner);

    QLabel* laKop;
    QLineEdit *edZoek, *edVervang;
    QPushButton *btOk, *btCancel;

    bool doen = false; // true after "Ok", false after "Cancel"
    QString sZoek;     // the search text taken on "Ok", trimmed; empty after "Cancel"
    QString sVervang;  // the replacement taken on "Ok", trimmed; empty after "Cancel"

    void btOkClick();
    void btCancelClick();
};
