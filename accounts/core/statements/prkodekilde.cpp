#include "accounts/core/statements/prkodekilde.h"

#include <filesystem>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/rootnode.h"
#include "base/numdate.h"
#include "base/tpstring.h"
#include "data/zedikunde.h"
#include "print/hiprntnt.h"
#include "print/prtparse.h"

TZediKodeKilde PRZediKodeKilde(const TPRKundeSession& s, const TFirmaOplRec& firma) {
  uint16_t version = 0;
  std::string tekst;
  // Without a customer file the codes come from the customer's own data alone.
  const std::unique_ptr<TPrvdZediKundeObj> zedi =
      s.KundeFil.empty() ? nullptr : LoadZediKundeFromFile(s.KundeFil, version);
  if (zedi && zedi->KundeObj && zedi->KundeObj->Kommentar) tekst = zedi->KundeObj->Kommentar->GetValue();
  return ZediKodeKildeAf(s.StamData, firma, std::filesystem::path(s.KundeFil).filename().string(), tekst, 0);
}

std::array<TVirkTekster, 3> GetBusinessTexts(const TPRKundeSession& s) {
  std::array<TVirkTekster, 3> v;
  if (!s.VirkDataLoaded) return v;
  const TStamdataRec& st = s.StamData;
  const TVirkIdentitet* kilder[3] = {&s.VirkIdentiteter[0], &s.VirkIdentiteter[cVirkIdentitetP1],
                                     &s.VirkIdentiteter[cVirkIdentitetP2]};
  for (size_t b = 0; b < 3; ++b) {
    const TVirkIdentitet& id = *kilder[b];
    // The first-business entries are person 1's and person 2's by their place.
    const int ejer = b == 0 ? id.Ejer : static_cast<int>(b);
    // An entry without a business stays empty.
    if (id.SENr.empty() && id.Virksomhed[0].empty() && id.Ejer == 0 && id.Faelle == 0) continue;
    TVirkTekster& t = v[b];
    t.SeNr = id.SENr;
    t.VirkNavn = id.Virksomhed[0];
    t.VirkAdresse = id.Virksomhed[1];
    t.VirkPostBy = id.Virksomhed[2];
    t.RevisorNavn = id.Revisor[0];
    t.RevisorAdresse = id.Revisor[1];
    t.RevisorPostBy = id.Revisor[2];
    if (ejer == 1 || ejer == 2) {
      GetEjerOplysninger(s, static_cast<uint8_t>(ejer), t.EjerNavn, t.EjerAdresse, t.EjerPostBy);
      // A single person has no spouse.
      if (st.CivilSt != 2) t.FaelleNavn = GetPersonensNavn(s, static_cast<uint8_t>(3 - ejer));
    }
  }
  return v;
}

TOpgKodeKilde PROpgKodeKilde(const TPRKundeSession& s) {
  TOpgKodeKilde k;
  const TStamdataRec& st = s.StamData;
  k.Enlig = st.CivilSt == 2;
  k.Navn = {st.Navn1.Get(), st.Navn2.Get()};
  k.CprNr = {st.CprNr1 ? CprToStr(st.CprNr1) : std::string(), st.CprNr2 ? CprToStr(st.CprNr2) : std::string()};
  for (int i = 0; i < 2; ++i) {
    k.Adresse[i] = st.Adresse[i][0].Get();
    k.By[i] = st.ByNavn[i].Get();
    k.PostNr[i] = st.PostNr[i];
    k.Skattekommune[i] = st.KommuneNavn[i].Get();
    k.Telefon[i] = st.Telefon[i].Get();
    k.RevisorNavn[i] = st.RevisorNavn[i].Get();
    k.RevisorTitel[i] = st.RevisorTitel[i].Get();
  }
  k.FirmaNavn = ZediFirmaNavn();
  if (s.FirmaOpl) {
    k.FirmaAdresse = s.FirmaOpl->FirmaAdr1.Get();
    k.FirmaPostBy = s.FirmaOpl->FirmaAdr2.Get();
  }
  k.KundeNummer = RemoveDotAndExt(std::filesystem::path(s.KundeFil).filename().string());
  k.Virksomheder = GetBusinessTexts(s);
  return k;
}

void ReplaceStatementCodes(const TPRKundeSession& s, std::string& rtf) {
  const TOpgKodeKilde kilde = PROpgKodeKilde(s);
  TKodeParser parser;
  TRootNodeObj::FillKodeParser(0, parser, &kilde);
  // The values go into the document as RTF: escaped, letters beyond ASCII as their codes.
  TKodeList& koder = parser.Koder();
  for (int32_t i = 0; i < koder.GetCount(); ++i) koder.GetKode(i)->SetValue(EscapeRtf(koder.GetKode(i)->GetValue()));
  parser.ReplaceAll(rtf);
}
