// The open customer of the accounts module.
#include "accounts/core/prkundesession.h"

#include "base/exception.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/strmmark.h"
#include "data/aabnkunde.h"
#include "data/privdata.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"

TRKundeObj& TPRKundeSession::Kunde() const {
  KV_REQUIRE(CurrentPRKunde != nullptr, "no accounts block is open");
  return *CurrentPRKunde->Kunde;
}

TPRKundeAabning TPRKundeSession::LoadPRKunde(int16_t& version) {
  TBusyScope busy;
  CurrentPRKunde.reset();
  version = PRVersion;
  // A file that is no customer file, or a damaged one, is refused as the other modules refuse it,
  // never taken for a customer without accounts. This also clears what a killed save left beside
  // the file.
  CheckKundeFil(KundeFil, BlockKindPr);
  TPrvdStrmObj s;
  if (s.GetFileBookMarks(KundeFil)->IndexOfName(cPRKundeBlokNavn) < 0) {
    CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    return TPRKundeAabning::Ny;
  }
  std::array<int16_t, 10> versions{};
  versions.fill(100);
  ReadFileBlockVersions(KundeFil, versions);
  version = versions[BlockKindPr];
  if (version < 0 || !IsVersionAccepted(static_cast<uint16_t>(version), BlockKindPr))
    return TPRKundeAabning::VersionAfvist;
  CurrentPRKunde = LoadPRKundeFromFile(KundeFil);
  return CurrentPRKunde ? TPRKundeAabning::Indlaest : TPRKundeAabning::IkkeLaest;
}

TPrvdPRKundeObj& StampPRKunde(TPRKundeSession& s) {
  const uint16_t dag = TodayDateNum();
  if (!s.CurrentPRKunde) s.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  TRKundeObj& k = *s.CurrentPRKunde->Kunde;
  k.Version = PRVersion;
  k.SetGemtAf(s.OperatoerInitialer);
  k.GemtDato = dag;
  return *s.CurrentPRKunde;
}

void SavePRKunde(TPRKundeSession& s) {
  TBusyScope busy;
  StampPRKunde(s);
  // The file's own refusal (a header of a later program) writes nothing and must not pass for
  // saved.
  if (!SavePRKundeToFile(s.KundeFil, *s.CurrentPRKunde))
    throw Exception("Skrivning af kundefil lykkedes ikke: " + SaveRefusedText(s.KundeFil));
}
