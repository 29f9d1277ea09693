// The business module's hold on the tax data.
#include "data/virklink.h"

#include <algorithm>
#include <cstdio>

#include "base/tpstring.h"
#include "data/feltcelle.h"
#include "data/feltmap.h"
#include "data/helaar.h"
#include "data/zedikunde.h"

namespace {

constexpr int cVirkLaasteFelter[] = {2001, 438, 473, 237, 488, 440, 445, 230, 432, 434, 431, 280, 276, 277,
                                     278,  213, 184, 226, 227, 241, 270, 257, 269, 246, 205, 236, 895};

std::string FeltNavn(int nr) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", nr);
  return buf;
}

const TSKundeObj* KundeObj(TKundeSession& s) { return s.ZediKunde().KundeObj.get(); }

}  // namespace

bool IsVirkLockedFelt(int feltNr) {
  return std::find(std::begin(cVirkLaasteFelter), std::end(cVirkLaasteFelter), feltNr) != std::end(cVirkLaasteFelter);
}

bool IsVirkLockedFeltStr(const std::string& feltNr) {
  if (feltNr.empty() || feltNr.size() > 9 || feltNr.find_first_not_of("0123456789") != std::string::npos) return false;
  return IsVirkLockedFelt(std::stoi(feltNr));
}

bool VirkModulAktiv(TKundeSession& s) {
  const TSKundeObj* k = KundeObj(s);
  return k && k->AfhVirksomhedsmodul;
}

bool VirkDispositionGjort(TKundeSession& s) {
  const TSKundeObj* k = KundeObj(s);
  return k && k->HeaderFlag1;
}

namespace {

// The open customer's line count, none for a field the business module holds while it is active.
TFeltLinjeTal LinjerUdenVirk(TKundeSession& s) {
  return [&s, aktiv = VirkModulAktiv(s)](int32_t nr, int person, int kolonne) {
    if (nr < 0 || nr > 65535 || (aktiv && IsVirkLockedFelt(nr))) return 0;
    return GetFeltLineCount(s, nr, person, kolonne);
  };
}

}  // namespace

bool HasFeltLinesExceptVirk(TKundeSession& s, const std::vector<int>& feltNr, int person, int kolonne) {
  return AnyFieldHasLines(feltNr, person, kolonne, LinjerUdenVirk(s));
}

bool HasFeltLinesExceptVirkPairs(TKundeSession& s, const std::vector<std::pair<int, int>>& felter, int person,
                                 int kolonne) {
  std::vector<TIntPair> par;
  for (const auto& [f, anden] : felter) par.push_back({f, anden});
  return AnyPairFieldHasLines(par, person, kolonne, LinjerUdenVirk(s));
}

bool AnyFeltNotZero(TKundeSession& s, const std::vector<int>& feltNr, int person) {
  for (int nr : feltNr)
    if (s.Kunde().RecInd.Belob(FeltNavn(nr)).GetBel(person, 1) != 0) return true;
  return false;
}

std::string FeltListText(const std::vector<int>& feltNr) {
  std::string s;
  for (std::size_t i = 0; i < feltNr.size(); ++i) {
    if (i) s += i + 1 == feltNr.size() ? " og " : ", ";
    s += std::to_string(feltNr[i]);
  }
  return s + ".";
}

void RecalcHelaarsFelter(TKundeSession& s, const std::vector<int>& feltNr, int person) {
  for (int nr : feltNr) {
    TFeltCelle& celle = s.Kunde().RecInd.Belob(FeltNavn(nr));
    TFeltCelle kopi = celle;
    CalcHelaarsBeloebPair(s, nr, kopi, s.StamData().Rec, person);
    celle = kopi;
  }
}

std::string VirkOrdningNavn(int ordning) {
  switch (ordning) {
    case 1:
      return "Virksomhedsordning (VSO)";
    case 2:
      return "Kapitalafkastordning (KAO)";
    case 3:
      return "Personlig skatteloven (PSL)";
    default:
      return "ikke angivet";
  }
}

int VirkOrdning(TKundeSession& s, int person) { return s.Kunde().RecInd.Bytes("0184").Value[person - 1]; }

void CheckVirkSelskabsskat(TKundeSession& s) {
  TSKundeObj* k = s.ZediKunde().KundeObj.get();
  if (!k || !k->AfhVirksomhedsmodul || k->HeaderValue == cSelskabsskatSats) return;
  const int personer = s.StamData().Rec.CivilSt == 2 ? 1 : 2;
  for (int p = 1; p <= personer; ++p)
    if (VirkOrdning(s, p) != 3) k->HeaderFlag1 = false;
}

TVirkSnapshot TakeVirkSnapshot(TKundeSession& s) {
  TVirkSnapshot snap{};
  TIndRec& rec = s.Kunde().RecInd;
  for (int p = 1; p <= 2; ++p)
    snap[p - 1] = {rec.Belob("0217").GetBel(p, 1), rec.Belob(cOfsEfter0121).GetBel(p, 1)};
  return snap;
}

bool IsOverskudsdisponeringForaeldet(TKundeSession& s, const TVirkSnapshot& snapshot) {
  if (!VirkModulAktiv(s) || !VirkDispositionGjort(s)) return false;
  const TBerParamRec& bp = s.BerParam();
  const int personer = bp.Gift || bp.Samboende ? 2 : 1;
  if (VirkOrdning(s, 1) != 2 && (personer < 2 || VirkOrdning(s, 2) != 2)) return false;
  const TVirkSnapshot nu = TakeVirkSnapshot(s);
  for (int p = 0; p < personer; ++p)
    if (nu[p] != snapshot[p]) return true;
  return false;
}
