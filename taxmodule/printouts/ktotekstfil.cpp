// The report-text files of the printouts on the account texts reader.
#include "taxmodule/printouts/ktotekstfil.h"

#include "base/tpstring.h"

std::string RapportTekstFilNavn(const std::string& mappe, const std::string& stem, uint8_t sprog) {
  const char* kode = sprog == 0 ? "DK" : sprog == 1 ? "UK" : "";
  return mappe + "/" + stem + "_09." + kode;
}

bool TKtoTekstfil::Open(const std::string& fileName) {
  Close();
  KtRec_.FilNavn = fileName;
  Aaben = OpenKontoTekstFil(KtRec_);
  return Aaben;
}

void TKtoTekstfil::Close() {
  if (Aaben) CloseKontoTekstFil(KtRec_);
  Aaben = false;
}

void TKtoTekstfil::OpenRapport(const std::string& fileName) {
  if (Aaben && KtRec_.FilNavn == fileName) return;
  if (!Open(fileName))
    throw EReportException("Filen med rapporttekster " + UpperStr(fileName) +
                           " kan ikke åbnes.");
}

std::string TKtoTekstfil::Tekst(int32_t nummer) {
  std::string t;
  if (Aaben && ReadKontoTekst(KtRec_, nummer, t) && !t.empty()) return t;
  return KontoTekstFejlLinje(nummer);
}
