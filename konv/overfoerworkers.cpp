// The transfers that are not built yet: each says so in the transfer log and carries nothing.
#include "konv/overfoerworkers.h"

#include "konv/konvlib.h"

namespace {

bool IkkeBygget(TKonvLibrary& lib, const std::string& what) {
  lib.SkrivKonvLog(what + " er ikke bygget endnu");
  return false;
}

}  // namespace

bool OverfoerEjendomWorker(TKonvLibrary& lib, int32_t, const std::string&, const std::string&, int, bool,
                           bool) {
  return IkkeBygget(lib, "Overførsel af ejendomme");
}

bool OverfoerEjendomsRecordWorker(TKonvLibrary& lib, const std::string&, const std::string&, uint16_t, int,
                                  int32_t, TEjendomRec&) {
  return IkkeBygget(lib, "Overførsel af en ejendom");
}

bool EksisterEjendomWorker(TKonvLibrary& lib, const std::string&, int) {
  return IkkeBygget(lib, "Opslag af ejendom");
}

void HentLoebenrKommentarWorker(TKonvLibrary& lib, const std::string&, int, std::string&, bool& fejl) {
  fejl = !IkkeBygget(lib, "Læsning af løbenummerets kommentar");
}

bool OverfoerUnderskudWorker(TKonvLibrary& lib, const std::string&, const std::string&) {
  return IkkeBygget(lib, "Overførsel af underskud");
}

bool OverfoerABL45ASaldoWorker(TKonvLibrary& lib, const std::string&, const std::string&, int) {
  return IkkeBygget(lib, "Overførsel af ABL45A-saldo");
}

bool OverfoerSingleDataWorker(TKonvLibrary& lib, const std::string&, const std::string&, int, bool, bool,
                              int32_t) {
  return IkkeBygget(lib, "Overførsel af persondata");
}

bool OverfoerSingleVirkWorker(TKonvLibrary& lib, const std::string&, const std::string&, int) {
  return IkkeBygget(lib, "Overførsel af virksomhedsdata");
}

bool OverfoerAlleVirkWorker(TKonvLibrary& lib, const std::string&, const std::string&, int) {
  return IkkeBygget(lib, "Overførsel af alle virksomhedstal");
}

bool ImportKommaFilWorker(TKonvLibrary& lib, const std::string&, const std::string&) {
  return IkkeBygget(lib, "Import af kommafiler til virksomhedsmodulet");
}
