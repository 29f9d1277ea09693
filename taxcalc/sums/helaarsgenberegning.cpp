// Full-year recomputation of the open customer.
#include "taxcalc/sums/helaarsgenberegning.h"

#include <cstring>
#include <filesystem>
#include <memory>

#include "base/exception.h"
#include "base/fileutil.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "data/helaar.h"
#include "platform/folders.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/foreign/udlandfelter.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"
#include "taxcalc/sums/personbeloeb.h"

namespace {

// Step 3.1: converted in this order.
constexpr int kFelterA[] = {
    200,  1201, 2201, 3201, 1202, 203,  6204, 7204, 205,  206,  1207, 2207, 3207, 208,  1208, 209,  1210, 2210,
    3210, 211,  212,  213,  214,  216,  217,  218,  220,  1220, 226,  227,  228,  229,  230,  241,  1230, 233,
    236,  237,  239,  243,  1243, 4243, 7243, 246,  247,  249,  250,  253,  254,  256,  7256, 257,  258,  259,
    260,  1260, 4260, 7260, 261,  4261, 5261, 266,  4266, 5266, 6266, 7266, 8266, 267,  272,  4272, 5272, 274,
    275,  269,  270,  276,  277,  278,  280,  281,  283,  285,  287,  289,  290,  291,  292,  293,  294,  295,
    296,  297,  298,  299,  302,  303,  304,  1304, 2304, 305,  306,  309,  310,  311,  1311, 2311, 3311, 312,
    315,  316,  317,  341,  1341, 342,  344,  353,  1357, 2357, 3357, 4357, 5357, 9357, 1358, 2358, 3358, 4358,
    5358, 360,  361,  364,  365,  411,  412,  1412, 413,  414,  415,  416,  417,  418,  419,  422,  424,  425,
    427,  431,  432,  433,  434,  435,  438,  1439, 2439, 3439, 440,  445,  449,  450,  453,  454,  455,  464,
    467,  472,  473,  5473, 6473, 7473, 477,  481,  483,  485,  1485, 488,  489,  493,  495,  496,  501,  502,
    505,  506,  508,  519,  530,  531,  532,  533,  537,  538,  539,  540,  546,  547,  559,  560,  568,  569,
    570,  576,  586,  593,  595,  598,  624,  698,  717,  720,  741,  743,  753,  754,  828,  835,  874,  917,
    918,  919,  923,  1001, 1009, 1010, 1011, 1016, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1109, 1110, 1111,
    1112, 1113, 1115, 1116, 1117, 1118, 1119, 1127, 1128, 1130, 1131, 1133, 1134, 1172, 2001, 2003, 2004, 2005,
    2021, 2022, 9101, 9107, 9110, 9111, 9172, 9301, 9307, 9310, 9311, 9372};
static_assert(std::size(kFelterA) == 264);

// Step 3.2: the capital explanation fields re-added from their lines, field and column.
struct TLinjeSum {
  int Felt;
  int Kolonne;
};
constexpr TLinjeSum kKapitalForklaring[] = {
    {1, 2},   {11, 2},  {12, 2},  {13, 2},  {21, 1},  {22, 1},  {23, 1},  {24, 1},  {31, 1},  {32, 1},  {33, 1},
    {31, 2},  {32, 2},  {33, 2},  {41, 1},  {42, 1},  {43, 1},  {101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1},
    {106, 1}, {107, 1}, {108, 1}, {101, 2}, {102, 2}, {103, 2}, {104, 2}, {105, 2}, {106, 2}, {107, 2}, {108, 2}};
static_assert(std::size(kKapitalForklaring) == 33);

// Step 3.3.
constexpr int kFelterC[] = {3490, 215,  271,  4271, 5271, 282,  4282, 5282, 286,  4286, 5286, 288,  4288, 5288,
                            849,  1849, 2849, 3849, 890,  1890, 2890, 3890, 891,  1891, 2891, 3891, 892,  1892,
                            2892, 3892, 893,  1893, 2893, 3893, 818,  819,  820,  821,  9143, 9160, 9144, 9161,
                            895,  825,  931,  945,  1006, 1007, 1017, 1018, 355,  356,  352,  331,  232,  1023,
                            475,  1019, 235,  426,  605,  9000, 9001, 9002, 9010, 9011, 9012, 9020, 9021, 9022};
static_assert(std::size(kFelterC) == 70);

// Step 3.4: the field the conversion test is asked for, and the group routine it starts.
struct TGruppeRutine {
  int Felt;
  int Rutine;  // 1201: RecalcHelaarsFelt1201
};
constexpr TGruppeRutine kGrupper[] = {{201, 1201},  {207, 2207},  {210, 2210},  {311, 2311}, {260, 1260},
                                      {243, 1243},  {272, 5272},  {261, 5261},  {266, 5266}, {281, 5281},
                                      {283, 283},   {290, 290},   {293, 293},   {294, 5294}, {271, 5271},
                                      {282, 5282},  {286, 5286},  {288, 5288},  {2001, 2020}};

// First pass: the sub-specified amounts of a wage section and of a country section.
constexpr TVirkFelt kLoenSpecFelter[] = {{16006, 211}, {16008, 275}, {16080, 339}, {16089, 371}, {16081, 403}};
constexpr TVirkFelt kLandSpecFelter[] = {{16043, 638}, {16045, 702}, {16070, 1086}, {16095, 1118}, {16071, 1150}};
// An amount with a part that is never scaled (total, part), and the person's byte that keeps
// an amount entered as a full-year amount from conversion (its first byte of the pair).
struct TDelFelt {
  int Felt;
  std::size_t Total, Del, Vagt;
};
// Second pass, country sections.
constexpr TDelFelt kLandDelFelter[] = {{16017, 68, 100, 1640}, {16126, 164, 2216, 1644}, {16131, 2280, 2312, 1646}};
// Wage sections: the wage of a Danish employer and the foreign wage with contributions withheld,
// each less its contributions.
constexpr TDelFelt kLoenDelFelter[] = {{16003, 51, 83, 475}, {16137, 147, 859, 477}};

// The total's full-year amount: its part as entered plus the rest converted.
template <class B>
void KonverterMedDel(TKundeSession& s, const TStamdataRec& stam, const TDelFelt& d, B& blok, int p) {
  const double del = blok.Bel(d.Del, p, 1);
  blok.SetBel(d.Del, p, 2, del);
  double rest[4] = {};
  rest[(p - 1) * 2] = blok.Bel(d.Total, p, 1) - del;
  CalcHelaarsBeloebRec(s, d.Felt, rest, stam, p);
  blok.SetBel(d.Total, p, 2, rest[(p - 1) * 2 + 1] + del);
}


std::string Nr(int felt) { return TPrvdZediKundeObj::FormatFeltNr(felt); }

template <class B>
void LaesGruppe(const B& blok, std::size_t ofs, double (&plain)[4]) {
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= 2; ++c) plain[(p - 1) * 2 + (c - 1)] = blok.Bel(ofs, p, c);
}
template <class B>
void SkrivGruppe(B& blok, std::size_t ofs, const double (&plain)[4]) {
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= 2; ++c) blok.SetBel(ofs, p, c, plain[(p - 1) * 2 + (c - 1)]);
}

// Removes the safety copy however the run ends.
class TSikkerhedskopi {
public:
  explicit TSikkerhedskopi(std::string navn) : Navn(std::move(navn)) {}
  ~TSikkerhedskopi() {
    std::error_code ec;
    std::filesystem::remove(Navn, ec);
  }
  TSikkerhedskopi(const TSikkerhedskopi&) = delete;
  TSikkerhedskopi& operator=(const TSikkerhedskopi&) = delete;

private:
  std::string Navn;
};

class TGenberegning {
public:
  TGenberegning(TZediBeregning& b, uint8_t mode, bool fremdrift)
      : B(b), S(b.Kunde), Stam(b.Kunde.StamData().Rec), Mode(mode), Fremdrift(fremdrift) {}

  void Koer(int fra, int til) {
    Trin();
    Trin();
    Trin();
    Udland(fra, til);
    Trin();
    FrivilligeIndbetalingerType frivillige;
    frivillige.InitPeriode(cBeregningsAar);
    for (int p = fra; p <= til; ++p) {
      for (int f : kFelterA) Konverter(f, p);
      for (const TLinjeSum& l : kKapitalForklaring) {
        SumFeltLinesToCelle(S, Felt(l.Felt), l.Felt, p, l.Kolonne);
        Trin();
      }
      for (int f : kFelterC) Konverter(f, p);
      if (Mode != cHelaarIngen)
        for (const TGruppeRutine& g : kGrupper) {
          if (!SkalOmregnes(g.Felt, p)) continue;
          if (g.Rutine == 1201 && S.Profil().Gruppe1201EfterLinjer) RecalcHelaarsFelt1201(S, p);
          else if (g.Rutine == 1201) RecalcHelaarsFelt1201Direct(S, p);
          else RecalcHelaarsGruppe(S, g.Rutine, p);
        }
      RecalcPersonBeloeb(B, frivillige, p, 1);
      RecalcPersonBeloeb(B, frivillige, p, 2);
    }
  }

private:
  TFeltCelle& Felt(int nr) { return S.Kunde().RecInd.Belob(Nr(nr)); }

  void Trin() {
    ++Antal;
    if (!Fremdrift) return;
    const double pct = RoundByRule(1, static_cast<double>(static_cast<long double>(Antal) / cHelaarTrin * 100));
    if (pct <= 100) ReportProgress(static_cast<int>(pct), 100);
  }

  // The conversion test of the mode for the person and field.
  bool SkalOmregnes(int felt, int p) {
    if (Mode == cHelaarAlle) return true;
    if (Mode == cHelaarKopier) return IsHelaarsKopi(S, Stam, felt, p);
    return false;
  }

  void Konverter(int felt, int p) {
    RecalcFeltCelle(S, Felt(felt), felt, Mode, p);
    Trin();
  }

  void Udland(int fra, int til) {
    TPrvdZediKundeObj& zedi = S.ZediKunde();
    TKundeRec& kunde = S.Kunde();
    // Only a record that is really stored is recomputed: storing back an unloaded buffer would
    // put an empty record in place of the customer's.
    if (!zedi.UdlandActive || !zedi.UdlandObj || kunde.GetKomponentMark() <= 0) return;
    auto rec = std::make_unique<TUdlandKompRec>();
    std::memset(rec.get(), 0, sizeof *rec);
    LoadVirkBeregningRecord(*rec, kunde.GetKomponentMark(), zedi, kunde);

    for (int s = 1; s <= cSidsteLandSektion; ++s)
      for (int p = fra; p <= til; ++p) {
        if (s == 3 || !HasVirkDataForPerson(*rec, s, p)) continue;
        if (s <= 2) {
          for (const TVirkFelt& v : kLoenSpecFelter) SpecFelt(rec->Blok33AFor(s), v, s, p);
        } else {
          for (const TVirkFelt& v : kLandSpecFelter) SpecFelt(rec->Land(s), v, s, p);
        }
      }

    if (Mode != cHelaarIngen)
      for (int s = cForsteLandSektion; s <= cSidsteLandSektion; ++s)
        for (int p = fra; p <= til; ++p)
          if (HasVirkDataForPerson(*rec, s, p)) LandHelaar(rec->Land(s), p);

    kunde.SetKomponentMark(0);
    StoreVirkBeregningRecord(*rec, zedi, kunde);
  }

  template <class B>
  void SpecFelt(B& blok, const TVirkFelt& v, int s, int p) {
    double plain[4];
    LaesGruppe(blok, v.Ofs, plain);
    RecalcUdlandFelt(S, plain, v.Felt, s, p, Mode);
    SkrivGruppe(blok, v.Ofs, plain);
    Trin();
  }

  void LandHelaar(TLandBlok& blok, int p) {
    for (const TDelFelt& d : kLandDelFelter)
      if (SkalOmregnes(d.Felt, p)) KonverterMedDel(S, Stam, d, blok, p);
    for (const TVirkFelt& v : kLandFelter) {
      if (!SkalOmregnes(v.Felt, p)) continue;
      double plain[4];
      LaesGruppe(blok, v.Ofs, plain);
      CalcHelaarsBeloebRec(S, v.Felt, plain, Stam, p);
      SkrivGruppe(blok, v.Ofs, plain);
    }
  }

  TZediBeregning& B;
  TKundeSession& S;
  const TStamdataRec& Stam;
  uint8_t Mode;
  bool Fremdrift;
  int Antal = 0;
};

std::string Join(const std::string& folder, const std::string& file) {
  if (folder.empty() || folder.back() == '/') return folder + file;
  return folder + "/" + file;
}

}  // namespace

// The conversion library's build converts the country sections only (its data test never names
// the wage sections 1 to 3); it runs this one, which converts the wage sections 1 and 2 as the
// tax module does, so a file the library computes holds the full-year wage a save of the tax
// module holds, and the tax module's next computation does not transfer another figure.
void RecalcVirkHelaar(TKundeSession& s, TUdlandKompRec& rec, const TStamdataRec& stam) {
  for (int p = 1; p <= 2; ++p) {
    // The wage sections by their own switches: the data test counts country sections only.
    for (int sektion : {1, 2}) {
      if (rec.SektionFlag(sektion, p) == 0) continue;
      T33ABlok& blok = rec.Blok33AFor(sektion);
      for (const TDelFelt& d : kLoenDelFelter)
        if (blok.Byte(d.Vagt, p) == 0) KonverterMedDel(s, stam, d, blok, p);
    }
    for (int sektion = cForsteLandSektion; sektion <= cSidsteLandSektion; ++sektion) {
      if (!HasVirkDataForPerson(rec, sektion, p)) continue;
      TLandBlok& blok = rec.Land(sektion);
      for (const TDelFelt& d : kLandDelFelter)
        if (blok.Byte(d.Vagt, p) == 0) KonverterMedDel(s, stam, d, blok, p);
    }
  }
}

// The safety copy goes to the user's private temporary folder, not the data folder: in a shared
// folder a ".TD1" beside the customer file would be seen, opened or removed by the other users, and
// a copy that the program crashes over would be left there for them.
std::string HelaarSikkerhedskopi(const std::string& fileName) {
  const std::string navn = std::filesystem::path(fileName).filename().string();
  if (navn.size() < 3) return {};
  const std::string folder = PlatformTempFolder();
  if (folder.empty()) return {};
  std::string kopi = navn;
  kopi[kopi.size() - 3] = 'T';
  return folder + "/" + kopi;
}

void GenberegnHelaar(TZediBeregning& b, uint8_t personValg, uint8_t mode, bool fremdrift) {
  if (personValg > 2) throw ERangeError("Personvalg uden for 0..2: " + std::to_string(personValg));
  TGenberegning(b, mode, fremdrift).Koer(personValg == 2 ? 2 : 1, personValg == 1 ? 1 : 2);
}

bool GenberegnHelaarstal(TZediBeregning& b, const std::string& folder, const std::string& fileName,
                         uint8_t personValg, uint8_t mode, bool fremdrift) {
  if (personValg > 2) throw ERangeError("Personvalg uden for 0..2: " + std::to_string(personValg));
  const std::string kopi = HelaarSikkerhedskopi(fileName);
  bool kopieret = false;
  if (!kopi.empty()) {
    try {
      kopieret = CopyFileKeepDate(Join(folder, fileName), kopi, false);
    } catch (...) {
      kopieret = false;
    }
  }
  TSikkerhedskopi fjern(kopi);
  // Told, not skipped in silence: the user asked for the recomputation, and a silent skip leaves the
  // part-year figures unconverted while the user believes they are.
  if (!kopieret) {
    ShowError("Helårstallene er ikke genberegnet, fordi der ikke kunne tages en sikkerhedskopi af kundefilen " +
              fileName + ".");
    return false;
  }
  GenberegnHelaar(b, personValg, mode, fremdrift);
  return true;
}
