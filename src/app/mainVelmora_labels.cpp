// Speaker labels, tags and the speaker menus.
#include "mainVelmora.h"

void TformVelmora::miZoekVervangSprekerClick() {
}

void TformVelmora::maakSprekersMenus() {
}

void TformVelmora::zetSprekerPerWoord() {
}
