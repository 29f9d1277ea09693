#include "accounts/core/prkodekilde.h"

#include <filesystem>

#include "accounts/core/prkundesession.h"
#include "data/zedikunde.h"

TZediKodeKilde PRZediKodeKilde(const TPRKundeSession& s, const TFirmaOplRec& firma) {
  uint16_t version = 0;
  const std::unique_ptr<TPrvdZediKundeObj> zedi = LoadZediKundeFromFile(s.KundeFil, version);
  std::string tekst;
  if (zedi && zedi->KundeObj && zedi->KundeObj->Kommentar) tekst = zedi->KundeObj->Kommentar->GetValue();
  return ZediKodeKildeAf(s.StamData, firma, std::filesystem::path(s.KundeFil).filename().string(), tekst, 0);
}
