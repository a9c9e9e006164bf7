// mainVelmora: TformVelmora, the main window of the editor.
// It owns the document object and drives subsystem 1; nothing below it includes this header.
#pragma once

#include <QMainWindow>

class TformVelmora : public QMainWindow {
    Q_OBJECT
public:
    explicit TformVelmora(QWidget* parent = nullptr);
};
