// The data presence tests and the return form kinds.
#include "taxcalc/driver/datatest.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/numdate.h"
#include "data/ejendomrec.h"
#include "data/sbemobj.h"
#include "data/sfeltobj.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/foreign/udlandkomp.h"

namespace {

// The places are found when the program is compiled: the relief asks on every component.
bool Har(const TKundeRec& kunde, TBelobFelt felt, int p, int c) {
  return kunde.RecInd.Belob(felt.Ofs).GetBel(p, c) != 0;
}

bool HarNogen(const TKundeRec& kunde, std::initializer_list<TBelobFelt> felter, int p, int c) {
  for (const TBelobFelt felt : felter)
    if (Har(kunde, felt, p, c)) return true;
  return false;
}

uint8_t Felt2901(const TKundeRec& kunde) {
  return kunde.RecInd.Bytes(TIndRec::Sted("2901", TFeltArt::Toggle)).Value[0];
}

}  // namespace

bool HarVirkAktivitet(const TIndRec& felter, int p, int c) {
  CheckPersonKolonne(p, c);
  static constexpr TBelobFelt kFelter[] = {
      "0213", "0221", "0874", "0237", "0246", "0440", "0445", "0205", "0226", "0227", "0241",
      "0230", "0236", "0257", "0269", "0270", "0276", "0277", "0278", "0280", "0431", "0432",
      "0434", "0435", "0438", "0467", "0473", "0488", "0531", "0593", "0598", "0215", "0931",
      "0825", "0895", "2001", "0296", "0297", "0415", "0418", "0291", "0289", "0292"};
  for (const TBelobFelt felt : kFelter)
    if (felter.Belob(felt.Ofs).GetBel(p, c) != 0) return true;
  return false;
}

bool HasVirkBeloeb(const TKundeRec& kunde, int p, int c) { return HarVirkAktivitet(kunde.RecInd, p, c); }

bool CheckPersonOgAegtefaelle(const TBerParamRec& berParam, const TKundeRec& kunde, int p) {
  CheckPerson(p);
  if (berParam.UskiftetBo == 0) return HasVirkBeloeb(kunde, p, 1);
  return HasVirkBeloeb(kunde, p, 1) || HasVirkBeloeb(kunde, 3 - p, 1);
}

bool HasEjerandelForPerson(const TPrvdZediKundeObj& zedi, int p, int lokation, int registrering) {
  CheckPerson(p);
  if (!zedi.Ejendomme || zedi.Ejendomme->GetCount() == 0) return false;
  bool fundet = false, alleMatcher = true;
  for (int32_t i = 0; i < zedi.Ejendomme->GetCount(); ++i) {
    const auto* linje = dynamic_cast<const TSSpcEjdObj*>(zedi.Ejendomme->GetItem(i));
    if (!linje) continue;
    const TEjendomRec e = EjendomFraLinje(*linje);
    const double andel = e.Andel[p - 1];
    const bool ejet = e.Art > cEjendomIngen && andel / 100 > 0;
    const bool lokationOk = lokation == 0 || (lokation == 1 && e.IDanmark != 0) || (lokation == 2 && e.IDanmark == 0);
    bool registreringOk;
    switch (registrering) {
      case 0: registreringOk = true; break;
      case 1: case 3: registreringOk = e.StemmerMedRegister != 0; break;
      case 2: case 4: registreringOk = e.StemmerMedRegister == 0; break;
      default: registreringOk = false; break;
    }
    if (ejet && lokationOk && (registrering == 3 || registrering == 4) && !registreringOk) alleMatcher = false;
    if (ejet && lokationOk && registreringOk) fundet = true;
  }
  return fundet && alleMatcher;
}

bool HasBeregningsBeloeb(const TDataKilde& k, int p, int c) {
  CheckPersonKolonne(p, c);
  for (int sum : {131, 230, 132})
    if (k.Sum1.Sum(sum).GetBel(p, c) != 0) return true;
  KV_REQUIRE(k.BerDataPersonBeloeb != nullptr, "no per-person amount of the computation is given");
  return k.BerDataPersonBeloeb(p) != 0;
}

bool HasUdlandBeloeb(const TDataKilde& k, int p, int c) {
  CheckPersonKolonne(p, c);
  int maaned = 1;
  if (k.StamData.RegnskPerFra < NoDateNum) {
    uint16_t d, m, y;
    DecodeDateNum(static_cast<uint16_t>(k.StamData.RegnskPerFra), d, m, y);
    if (m >= 1 && m <= 12) maaned = m;
  }
  if (maaned != 1) return true;
  if (HarNogen(k.Kunde, {"0261", "0266", "7266"}, p, c)) return true;
  for (int sum : {61, 64, 67, 70})
    if (k.Sum1.Sum(sum).GetBel(p, c) != 0) return true;
  return HarNogen(k.Kunde, {"0917", "0918", "0919", "0923"}, p, c);
}

std::unique_ptr<TUdlandKompRec> LagretUdlandRecord(const TPrvdZediKundeObj* zedi) {
  if (!zedi || !zedi->UdlandActive || !zedi->UdlandObj) return nullptr;
  const std::vector<uint8_t>& stored = zedi->UdlandObj->Record;
  KV_REQUIRE(stored.size() == cUdlandKompRecSize, "the stored components record has the wrong size");
  auto buf = std::make_unique<TUdlandKompRec>();
  std::memcpy(buf.get(), stored.data(), cUdlandKompRecSize);
  return buf;
}

bool HasLagretVirkData(const TDataKilde& k, int p, bool medSektion3, bool medSektion20) {
  CheckPerson(p);
  if (k.Kunde.GetKomponentMark() == 0) return false;
  const auto buf = LagretUdlandRecord(k.Zedi);
  return buf && HasVirkData(*buf, p == 1, p != 1, medSektion3, medSektion20);
}

bool HasFelt0455(const TKundeRec& kunde, int p, int c) {
  CheckPersonKolonne(p, c);
  return Har(kunde, "0455", p, c);
}

bool HasFelter0001Til0121(const TKundeRec& kunde, int p) {
  CheckPerson(p);
  return HarNogen(kunde, {"0001", "0011", "0012", "0013"}, p, 2) ||
         HarNogen(kunde, {"0021", "0022", "0023", "0031", "0032", "0033"}, p, 1) ||
         HarNogen(kunde, {"0031", "0032", "0033"}, p, 2) ||
         HarNogen(kunde, {"0041", "0042", "0043"}, p, 1) ||
         Har(kunde, "0051", p, 2) ||
         HarNogen(kunde, {"0101", "0102", "0103", "0104", "0105", "0106", "0107", "0108"}, p, 1) ||
         HarNogen(kunde, {"0101", "0102", "0103", "0104", "0105", "0106", "0107", "0108", "0121"}, p, 2);
}

void GetBlanketType(const TBerParamRec& b, TBlanketTypeRec& ud, const TKundeRec& kunde) {
  ud.Person1Art = cBlanketSelvangivelse;
  ud.Person2Art = cBlanketSelvangivelse;
  ud.Person1Med = 1;
  ud.Person2Med = (b.Gift != 0 || b.Samboende != 0) ? 1 : 0;
  const uint8_t type = Felt2901(kunde);
  if (type == 2) {
    ud.Person1Art = ud.Person2Art = cBlanketForskud;
  } else if (type == 1) {
    if (b.BegrSkattepligt != 0) {
      ud.Person1Art = ud.Person2Art = cBlanketBegraenset;
    } else if (b.SkiftetBo != 0) {
      if (b.AfdoedPerson == 1 || b.AfdoedPerson == 3) ud.Person1Art = cBlanketDoedsbo;
      if (b.AfdoedPerson == 2 || b.AfdoedPerson == 3) ud.Person2Art = cBlanketDoedsbo;
    } else if (b.UskiftetBo != 0) {
      if (b.AfdoedPerson == 1) ud.Person1Med = 0;
      if (b.AfdoedPerson == 2) ud.Person2Med = 0;
    }
  }
  if (!ud.Person1Med) ud.Person1Art = cBlanketIngen;
  if (!ud.Person2Med) ud.Person2Art = cBlanketIngen;
}
