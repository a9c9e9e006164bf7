// The editor's entry point: the platform, the main window, the message loop.
#include "mainVelmora.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TformVelmora form;
    form.show();
    return app.exec();
}
