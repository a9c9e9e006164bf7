// The editor's entry point: the toolkit, the one main window, the message loop. No arguments are read.
#include "mainVelmora.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TformVelmora formVelmora;
    formVelmora.show();
    return app.exec();
}
