// The foreign-income results of the detailed computation from the relief's kept figures.
#include "taxmodule/printouts/virkoverfadapter.h"

#include <algorithm>

#include "base/exception.h"

namespace {

bool Kilde(int kilde) { return kilde >= 1 && kilde <= 20; }
bool Person(int person) { return person == 1 || person == 2; }
// Rows 1..7 are the positions the relief keeps figures of.
bool Position(int raekke) { return raekke >= 1 && raekke <= 7; }

// The section whose income kinds the relief limits to their rates.
constexpr int cSatsKilde = 5;

double SatsLempelse(const TVirkOverfRec& r, int indeks, int p) {
  double sum = 0;
  for (int f : {0, 1, 2, 3, 4, 5, 6, 9}) sum += r.SatsFigur[indeks][p][f];
  return sum;
}

// Every per-source and total figure by its name in the printout: source 1..20 (0 for a
// total) and person index 0..1 given.
using TLaeser = double (*)(const TVirkOverfRec&, int e, int p);
struct TNavngivet {
  int32_t Nr;  // the kind 0..10 of a source amount, or the text number of a total
  TLaeser Laes;
};
constexpr TNavngivet kKildeBeloeb[cKildeBeloebArter] = {
    {0, [](const TVirkOverfRec& r, int e, int p) { return r.AfsnitLempelse[e][p]; }},
    {1, [](const TVirkOverfRec& r, int e, int p) { return r.AfsnitBidrag[e][p]; }},
    {2, [](const TVirkOverfRec& r, int e, int p) { return r.AfsnitAndel[e][p]; }},
    // Figure 7 of position 3: only a business-scheme person's tax gets it.
    {3, [](const TVirkOverfRec& r, int e, int p) { return r.Figur[e][2][p][6]; }},
    {4, [](const TVirkOverfRec& r, int e, int p) { return r.LempelseB[e][p]; }},
    {5, [](const TVirkOverfRec& r, int e, int p) { return e + 1 == cSatsKilde ? r.SatsUdlandZedi[0][p] : 0.0; }},
    {6, [](const TVirkOverfRec& r, int e, int p) { return e + 1 == cSatsKilde ? r.SatsUdlandZedi[1][p] : 0.0; }},
    {7, [](const TVirkOverfRec& r, int e, int p) { return e + 1 == cSatsKilde ? r.SatsUdlandZedi[2][p] : 0.0; }},
    {8, [](const TVirkOverfRec& r, int e, int p) { return e + 1 == cSatsKilde ? SatsLempelse(r, 0, p) : 0.0; }},
    {9, [](const TVirkOverfRec& r, int e, int p) { return e + 1 == cSatsKilde ? SatsLempelse(r, 1, p) : 0.0; }},
    {10, [](const TVirkOverfRec& r, int e, int p) { return e + 1 == cSatsKilde ? SatsLempelse(r, 2, p) : 0.0; }},
};
constexpr TNavngivet kTotaler[] = {
    {16225, [](const TVirkOverfRec& r, int, int p) { return r.FoerBegraensning[p]; }},
    {16226, [](const TVirkOverfRec& r, int, int p) { return r.EfterBegraensning[p]; }},
    {16227, [](const TVirkOverfRec& r, int, int p) { return r.LempelseAndel[p]; }},
    {16228, [](const TVirkOverfRec& r, int, int p) { return r.LempelseIAlt[p]; }},
    {16231, [](const TVirkOverfRec& r, int, int p) { return r.UdlandSum[p]; }},
    {16232, [](const TVirkOverfRec& r, int, int p) { return r.LempelseAM[p]; }},
    {16233, [](const TVirkOverfRec& r, int, int p) { return r.Difference[p]; }},
};

}  // namespace

bool OrdningValgt(const TVirkOverfRec& r, int ordning, int kilde, int person) {
  if (!Position(ordning) || !Kilde(kilde) || !Person(person)) return false;
  return r.Fundet[kilde - 1][ordning - 1][person - 1];
}

double OrdningLinjeBeloeb(const TVirkOverfRec& r, int raekke, int kilde, int linje, int person) {
  if (!Position(raekke) || !Kilde(kilde) || linje < 0 || linje >= cLempFigurer || !Person(person)) return 0;
  return r.Figur[kilde - 1][raekke - 1][person - 1][linje];
}

std::string OrdningLinjeTekst(const TVirkOverfRec& r, int raekke, int kilde, int linje, int person) {
  if (raekke >= cOrdningTekstRaekker || !Position(raekke) || !Kilde(kilde) || linje < 0 || linje >= cLempFigurer ||
      !Person(person))
    return {};
  return r.FigurTekst[kilde - 1][raekke - 1][person - 1][linje];
}

double OrdningTabel(const TVirkOverfRec& r, TOrdningTabel tabel, int raekke, int kilde, int person) {
  if (!Kilde(kilde) || !Person(person)) return 0;
  const int e = kilde - 1, p = person - 1;
  switch (tabel) {
    case TOrdningTabel::A: return Position(raekke) ? r.BegraensetSum[e][raekke - 1][p] : 0;
    case TOrdningTabel::B: return Position(raekke) ? r.UdlandZedi[e][raekke - 1][p] : 0;
    case TOrdningTabel::C: return raekke == 0 ? r.LempelseA[e][p] : 0;
    case TOrdningTabel::D: {
      if (raekke != 0) return 0;
      double sum = 0;
      for (int k = 0; k < 3; ++k)
        sum += std::min(KildeBeloeb(r, 8 + k, kilde, person), KildeBeloeb(r, 5 + k, kilde, person));
      return sum;
    }
  }
  return 0;
}

double KildeBeloeb(const TVirkOverfRec& r, int art, int kilde, int person) {
  if (art < 0 || art >= cKildeBeloebArter || !Kilde(kilde) || !Person(person)) return 0;
  return kKildeBeloeb[art].Laes(r, kilde - 1, person - 1);
}

double VirkTotal(const TVirkOverfRec& r, int32_t tekstNr, int person) {
  if (!Person(person)) return 0;
  for (const TNavngivet& t : kTotaler)
    if (t.Nr == tekstNr) return t.Laes(r, 0, person - 1);
  throw ERangeError("Ingen udlandstotal med tekst " + std::to_string(tekstNr));
}

void VirkTotalPar(const TVirkOverfRec& r, int32_t tekstNr, double (&par)[2]) {
  par[0] = VirkTotal(r, tekstNr, 1);
  par[1] = VirkTotal(r, tekstNr, 2);
}
