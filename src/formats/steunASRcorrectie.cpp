#include "steunASRcorrectie.h"

#include "defTekst.h"

#include <memory>

namespace {

std::unique_ptr<tekst::TStringList> steunLijst; // a later call replaces the list; freed at exit

} // namespace

bool maakSteunLijst() {
    steunLijst = std::make_unique<tekst::TStringList>();
    return steunLijst != nullptr;
}
