// The comma-file lines whose key is a field number: the rewriting of the key, the refused and
// locked numbers, and where each accepted number lands.
#include <algorithm>
#include <climits>
#include <span>
#include <iterator>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/virklink.h"
#include "data/vpfelter.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/foreign/udlandfelter.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/import/kommaimportlaeser.h"

namespace {

struct TRange {
  int Fra, Til;
};

constexpr TRange kIkkeImport[] = {
    {221, 221},   {228, 228},   {238, 238},   {275, 275},   {281, 281},   {283, 283},   {285, 285},
    {287, 287},   {289, 299},   {342, 342},   {361, 361},   {413, 415},   {435, 435},   {493, 493},
    {495, 496},   {537, 541},   {551, 553},   {563, 563},   {1001, 1001}, {1003, 1005}, {1014, 1014},
    {1019, 1021}, {1101, 1101}, {1103, 1107}, {1109, 1113}, {1115, 1118}, {1127, 1128}, {1130, 1130},
    {1133, 1133}, {1172, 1172}, {1221, 1221}, {1225, 1225}, {1243, 1243}, {1247, 1247}, {1260, 1260},
    {1412, 1412}, {1439, 1439}, {1485, 1485}, {1501, 1501}, {2007, 2007}, {2020, 2020}, {2082, 2085},
    {2088, 2090}, {2093, 2094}, {2201, 2201}, {2207, 2207}, {2210, 2210}, {2304, 2304}, {2311, 2311},
    {2439, 2439}, {3004, 3004}, {3201, 3201}, {3207, 3207}, {3210, 3210}, {3311, 3311}, {3357, 3358},
    {4201, 4201}, {4207, 4207}, {4210, 4210}, {4225, 4225}, {4243, 4243}, {4260, 4261}, {4266, 4266},
    {4272, 4273}, {4281, 4281}, {4287, 4287}, {4294, 4294}, {4299, 4299}, {4311, 4311}, {5201, 5202},
    {5204, 5204}, {5207, 5207}, {5210, 5210}, {5261, 5261}, {5266, 5266}, {5272, 5273}, {5281, 5281},
    {5287, 5287}, {5294, 5294}, {5299, 5299}, {5311, 5311}, {5357, 5358}, {7201, 7201}, {7210, 7210},
    {7243, 7243}, {7256, 7256}, {7260, 7260}, {7311, 7311}, {8201, 8201}, {9101, 9101}, {9107, 9107},
    {9110, 9111}, {9143, 9144}, {9160, 9161}, {9172, 9172}, {9301, 9301}, {9307, 9307}, {9310, 9311},
    {9357, 9358}, {9372, 9372}, {16085, 16086}};

// Business-accounts amount fields.
constexpr int kRegnskabsBeloeb[] = {631, 633, 634, 635, 641, 643, 645, 647, 648, 652, 654, 660, 662,
                                    666, 667, 669, 676, 680, 681, 683, 684, 685, 686, 688, 689, 690};
// Business-accounts yes/no fields.
constexpr int kRegnskabsJaNej[] = {603,  1604, 2604, 3604, 1608, 2608, 3608, 4608, 1609,
                                   2609, 1612, 2612, 3612, 1676, 2676, 3676, 4676};
// Yes/no fields of the tax record.
constexpr int kRecordJaNej[] = {142, 155, 343, 2101, 2106, 2107, 2108, 2109, 2113, 2114, 2116};
// Yes/no fields that are tested and stored nowhere.
constexpr int kJaNejUdenSted[] = {154, 176, 2102, 2110, 2111};
// Yes/no fields of the foreign-income lines (person lines, country lines).
constexpr int kLandJaNej[] = {16106, 16142, 16144, 16145, 16107, 16146, 16148, 16149};
static_assert(std::size(kLandJaNej) == std::size(kLoenJaNejFelter) + std::size(kLandJaNejFelter));

constexpr int kPersonLinjeFelter[] = {16001, 16006, 16007, 16008, 16009, 16080, 16081, 16089, 16108, 16113, 16115,
                                      16117, 16118, 16120, 16122, 16123, 16126, 16128, 16129, 16137, 16138};
constexpr int kLandLinjeFelter[] = {
    16017, 16025, 16026, 16027, 16033, 16035, 16036, 16037, 16038, 16042, 16043, 16044, 16045,
    16046, 16047, 16048, 16050, 16053, 16055, 16057, 16069, 16070, 16071, 16088, 16092, 16093,
    16094, 16095, 16096, 16097, 16098, 16099, 16100, 16101, 16102, 16103, 16104, 16105, 16109,
    16110, 16111, 16112, 16114, 16115, 16117, 16118, 16119, 16120, 16124, 16125, 16126, 16129,
    16131, 16133, 16150, 16151, 16152, 16153, 16157, 16158, 16159, 16160, 16161, 16162};
// Country-line amounts with a part that is never scaled: the total's place.
constexpr TVirkFelt kLandDelFelter[] = {{16017, 68}, {16126, 164}, {16131, 2280}};
// Field 16085, the dividend tax computed on a country line, and the amounts it rests on.
constexpr std::size_t cOfs16085 = 1182;
constexpr int kUdbytteFelter[] = {16093, 16157, 16094, 16158, 16124};

bool In(int n, std::span<const int> t) { return std::find(t.begin(), t.end(), n) != t.end(); }

bool IsIkkeImportFelt(int n) {
  for (const TRange& r : kIkkeImport)
    if (n >= r.Fra && n <= r.Til) return true;
  return false;
}

std::string Nr4(int n) { return TPrvdZediKundeObj::FormatFeltNr(n); }

int VirkByteIndex(int n) {
  const std::string nr = Nr4(n);
  for (int i = 0; i < cVirkByteAntal; ++i)
    if (nr == kVirkByteFelter[i]) return i;
  return -1;
}

int VirkBelobIndex(int n) {
  const std::string nr = Nr4(n);
  for (int i = 0; i < cVirkBelobAntal; ++i)
    if (nr == kVirkBelobFelter[i]) return i;
  return -1;
}

// The key as a field number; false when it is no whole number.
bool FeltNrFraTekst(const std::string& key, int64_t& nr) {
  std::string k = key;
  NormaliserFeltNr(k);
  if (k.empty() || k.size() > 12) return false;
  std::size_t i = k[0] == '-' || k[0] == '+' ? 1 : 0;
  if (i == k.size() || !IsAllDigits(k.substr(i))) return false;
  nr = std::stoll(k);
  return true;
}

}  // namespace

std::string RemoveChar(char c, std::string_view t) {
  std::string s;
  for (char x : t)
    if (x != c) s += x;
  return s;
}

uint8_t JaNejTegn(char c) { return c == 'J' ? 2 : c == 'N' ? 1 : 0; }

void NormaliserFeltNr(std::string& key) {
  for (;;) {
    std::string k = key;
    if (k.size() < 4) {
      if (k == "202") k = "201";
      if (k == "204") k = "304";
      if (k == "201") k = "1201";
      else if (k == "207") k = "1207";
      else if (k == "311") k = "1311";
      else if (k == "210") k = "1210";
      else if (k == "439") k = "3439";
    }
    if (k.size() == 4 && k[0] == '0') k.erase(0, 1);
    if (k == key) return;
    key = k;
  }
}

// ---- special field numbers ----

bool TKommaImportLaeser::SaerligtFelt() {
  std::string k = Key;
  NormaliserFeltNr(k);
  const bool jaNejKey = k == "SAMMEADRESSE";
  int64_t n = -1;
  if (!jaNejKey && !FeltNrFraTekst(Key, n)) return false;
  const int i = Person - 1;
  auto jaNejVaerdi = [&](bool& ja) {
    if (Compact != "JA" && Compact != "NEJ") {
      Rapporter("Angiv kun JA eller NEJ i feltet.", false);
      return false;
    }
    ja = Compact == "JA";
    return true;
  };
  if (jaNejKey) {
    bool ja = false;
    if (jaNejVaerdi(ja)) S.StamData().Rec.SammeAdresse = ja ? 1 : 0;
    return true;
  }
  if (n == 607 || n == 697) {
    if (!KraeverPerson(cIngenPerson)) return true;
    if (Compact.empty()) {
      Rapporter(cKanIkkeLaese, false);
      return true;
    }
    RegnskabsOplRecord().ByteFelter[VirkByteIndex(static_cast<int>(n))].Value[i] = JaNejTegn(Compact[0]);
    GemRegnskabsOpl();
    return true;
  }
  if (n == 184) {
    if (!KraeverPerson(cIngenPerson)) return true;
    uint8_t v = 0;
    if (Compact == "VSO") v = 1;
    else if (Compact == "KAO") v = 2;
    else if (Compact == "PSL") v = 3;
    if (v == 0) Rapporter("Angiv kun VSO, KAO eller PSL i feltet.", false);
    else S.Kunde().RecInd.Bytes(cOfsFelt0184).Value[i] = v;
    return true;
  }
  if (n == 340 || n == 727) {
    if (!KraeverPerson(cIngenPerson)) return true;
    int64_t v = 0;
    if (!ImportHeltalFraTekst(Compact, v)) v = 0;
    S.Kunde().RecInd.Bytes(Nr4(static_cast<int>(n))).Value[i] = static_cast<uint8_t>(v);
    return true;
  }
  if (n == 9003 || n == 9013 || n == 9023) {
    if (KraeverPerson(cIngenPerson)) S.Kunde().RecInd.Tekst(Nr4(static_cast<int>(n))).Value[i].Set(LeftStr(Compact, 23));
    return true;
  }
  const int nr = static_cast<int>(n);
  if (In(nr, kRegnskabsJaNej) || In(nr, kRecordJaNej) || In(nr, kJaNejUdenSted) || In(nr, kLandJaNej)) {
    if (!KraeverPerson(cIngenPerson)) return true;
    bool ja = false;
    if (!jaNejVaerdi(ja)) return true;
    if (In(nr, kRegnskabsJaNej)) {
      RegnskabsOplRecord().ByteFelter[VirkByteIndex(nr)].Value[i] = ja ? 1 : 0;
      GemRegnskabsOpl();
    } else if (In(nr, kRecordJaNej)) {
      S.Kunde().RecInd.Bytes(Nr4(nr)).Value[i] = ja ? 1 : 0;
    } else if (LandLinje == 1 || LandLinje == 2) {
      // The answers of a wage section; on the other lines they have no place and are dropped.
      if (const auto ofs = FindLoenJaNejOfs(nr)) Udland->Blok33AFor(LandLinje).SetByte(*ofs, Person, ja ? 1 : 0);
    } else if (LandLinje >= cForsteLandSektion && LandLinje <= cSidsteLandSektion) {
      if (const auto ofs = FindLandJaNejOfs(nr)) Udland->Land(LandLinje).SetByte(*ofs, Person, ja ? 1 : 0);
    }
    return true;
  }
  if (nr == 602) {
    if (KraeverPerson(cIngenPerson)) {
      // Person 1's business number is the CVR text, person 2's the SE text, as the form and the
      // submission file read them.
      TVirkRegnskOplRec& v = RegnskabsOplRecord();
      (i == 0 ? v.CVR : v.SE).Set(LeftStr(Compact, 11));
      GemRegnskabsOpl();
    }
    return true;
  }
  if (nr == 16078 || nr == 16079 || nr == 16082 || nr == 16083) {
    const uint16_t d = StrToDateNum(LeftStr(Compact, 10));
    if (d == NoDateNum) {
      Rapporter("eller dato-format er forkert.", true);
      return true;
    }
    if (!KraeverPerson(cIngenPerson)) return true;
    const bool start = nr == 16078 || nr == 16082;
    if ((nr == 16078 || nr == 16079) && (LandLinje == 1 || LandLinje == 2)) {
      T33ABlok& b = Udland->Blok33AFor(LandLinje);
      start ? b.SetPeriodeStart(Person, d) : b.SetPeriodeSlut(Person, d);
    } else if ((nr == 16082 || nr == 16083) && LandLinje >= 4 && LandLinje <= 19) {
      TLandBlok& b = Udland->Land(LandLinje);
      start ? b.SetPeriodeStart(Person, d) : b.SetPeriodeSlut(Person, d);
    }
    return true;
  }
  if (nr == 16077) {
    if (LandLinje == 1 || LandLinje == 2) Udland->Blok33AFor(LandLinje).Tekst().Set(LeftStr(Raa, 40));
    return true;
  }
  if (nr == 16010) {
    if (LandLinje >= 4 && LandLinje <= 19) Udland->Land(LandLinje).LandNavn().Set(LeftStr(Raa, 40));
    return true;
  }
  if (nr == 16090) {
    if (!KraeverPerson(cIngenPerson)) return true;
    if (LandLinje >= 4 && LandLinje <= 19) Udland->Land(LandLinje).Tekst11(Person).Set(LeftStr(Compact, 11));
    return true;
  }
  if (nr == 16012 || nr == 16014 || nr == 16015 || nr == 16016) {
    if (LandLinje < 5 || LandLinje > 19) {
      Rapporter("Lempelses-oplysninger kan kun angives hvis Landlinje er 5..19", true);
      return true;
    }
    TLandBlok& b = Udland->Land(LandLinje);
    if (b.LandKode() > cLandIkkeOplyst) {
      Rapporter("Lempelses-oplysninger kan ikke angives hvis der er valgt en DBO", true);
      return true;
    }
    if (nr == 16012) {
      b.SetLandKode(cLandIkkeOplyst);
      const char c = Compact.empty() ? ' ' : Compact[0];
      b.SetLempelsesArt(c == 'C' ? cLempelseCredit : c == 'G' ? cLempelseExemptionGl
                                                : c == 'D' ? cLempelseDanskRet : cLempelseExemptionNy);
      return true;
    }
    int64_t v = 0;
    if (!ImportHeltalFraTekst(Compact, v) || v < INT32_MIN || v > INT32_MAX) {
      Rapporter(cKanIkkeLaese, false);
      return true;
    }
    b.SetLandKode(cLandIkkeOplyst);
    b.SetSats(nr - 16014, static_cast<int32_t>(v));
    return true;
  }
  if (nr == 9999) {
    if (Compact == "JA") AfhVirk = false;
    return true;
  }
  return false;
}

void TKommaImportLaeser::Dbo() {
  if (LandLinje < 5 || LandLinje > 19) {
    Rapporter("DBO kan kun angives hvis Landlinje er 5..19", true);
    return;
  }
  TLandRec land{};
  if (!FindLandByNavn(LeftStr(Upper, 20), land)) return;
  TLandBlok& b = Udland->Land(LandLinje);
  Udland->HovedNavn(LandLinje).Set(land.Navn.Get());
  b.LandNavn().Set(land.Navn.Get());
  b.SetLandKode(land.Kode);
  b.SetLempelsesArt(LempelsesArtAfMetode(land.Metode, b.LempelsesArt()));
  b.SetSats(0, land.SatsUdbytte);
  b.SetSats(1, land.SatsRenter);
  b.SetSats(2, land.SatsRoyalty);
}

// ---- field-number lines ----

void TKommaImportLaeser::FeltLinje() {
  std::string k = Key;
  NormaliserFeltNr(k);
  int64_t n = 0;
  double bel = 0;
  if (!FeltNrFraTekst(Key, n) || !ImportTalFraTekst(Compact, bel)) {
    Rapporter(cKanIkkeLaese, false);
    return;
  }
  NoterPunktum(Compact, bel);
  if (!PersonValgt) {
    Rapporter(cIngenPerson, true);
    return;
  }
  const bool gyldig = n >= 0 && n <= 65535;
  const int nr = gyldig ? static_cast<int>(n) : -1;
  const int i = Person - 1;
  if (gyldig && IsIkkeImportFelt(nr)) {
    Rapporter("Der kan ikke importeres til felt " + k + ".", false);
    return;
  }
  if (gyldig && Helaar[i] && IsFeltExemptFromHelaar(S.BerParam(), S.StamData().Rec, S.Kunde().RecInd, Person, nr)) {
    Rapporter("Feltnummer indeholder et engangsbeløb,\r\nog der må således ikke være valgt Helårsberegning.", false);
    return;
  }
  if (gyldig && AfhVirk && IsVirkLockedFelt(nr)) {
    Rapporter("Feltnummer " + k + " er et låst felt, \r\nnår virksomhedsmodul er aktiv.", false);
    return;
  }
  if (gyldig && Valg.VPapirLaas && IsVPFelt(nr)) {
    Rapporter("Feltnummer " + k + " er et låst felt, \r\nnår Værdipapirmodul er aktiv.", false);
    return;
  }
  if (gyldig && In(nr, kRegnskabsBeloeb)) {
    ImportRegnskabsOplFelt(nr, bel);
    return;
  }
  if (!gyldig || !ImportBeloebFelt(nr, bel)) {
    Rapporter("Feltnummer " + k + " eksisterer ikke.", false);
    return;
  }
  if (Helaar[i]) {
    const char* mark = nr == 1201 ? "T201" : nr == 1207 ? "T207" : nr == 1210 ? "T210" : nr == 1311 ? "T311" : nullptr;
    if (mark) S.Kunde().RecInd.Bytes(mark).Value[i] = 1;
  }
}

bool TKommaImportLaeser::ImportBeloebFelt(int nr, double beloeb) {
  bool handled = false;
  if (nr >= 16000 && nr <= 16999) handled = ImportLandLinjeFelt(nr, beloeb);
  if (nr == 1201 || nr == 1207 || nr == 1210 || nr == 1311) ClearFeltLinesIfPresent(S, nr, Person);
  if (handled) return true;
  if (!In(nr, kBeloebFelter)) return false;
  int blok = nr;
  for (const TIntPair& a : kAndenBlok)
    if (a.First == nr) blok = a.Second;
  if (!FindFeltSted(Nr4(blok))) return false;
  SetFeltBeloeb(S.Kunde().RecInd.Belob(Nr4(blok)), nr, beloeb);
  return true;
}

void TKommaImportLaeser::SetFeltBeloeb(TFeltCelle& celle, int nr, double beloeb) {
  if (Helaar[Person - 1]) {
    celle.SetBel(Person, 2, beloeb);
  } else {
    celle.SetBel(Person, 1, beloeb);
    CalcHelaarsBeloebPair(S, nr, celle, S.StamData().Rec, Person);
  }
  ClearFeltLinesIfPresent(S, nr, Person);
}

template <class B>
void TKommaImportLaeser::SetLandLinjeBeloeb(B& blok, std::size_t ofs, int nr, double beloeb) {
  if (Helaar[Person - 1]) {
    blok.SetBel(ofs, Person, 2, beloeb);
    return;
  }
  blok.SetBel(ofs, Person, 1, beloeb);
  double plain[4];
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= 2; ++c) plain[(p - 1) * 2 + (c - 1)] = blok.Bel(ofs, p, c);
  CalcHelaarsBeloebRec(S, nr, plain, S.StamData().Rec, Person);
  blok.SetBel(ofs, Person, 2, plain[(Person - 1) * 2 + 1]);
}

bool TKommaImportLaeser::ImportLandLinjeFelt(int nr, double beloeb) {
  const int c = LandLinje;
  // Line 3 is the ship register's: its mark is the foreign-income update's, set from the seafarer
  // amounts of the tax record. No field lands on the line (its field is refused and the import
  // keeps nothing), so the mark is not set for it here.
  if (c >= 1 && c <= 19 && c != 3) Udland->SetSektionFlag(c, Person, 1);
  if (c == 1 || c == 2) {
    if (!In(nr, kPersonLinjeFelter)) return false;
    const auto ofs = FindLoenFeltOfs(nr);
    if (!ofs) return false;
    SetLandLinjeBeloeb(Udland->Blok33AFor(c), *ofs, nr, beloeb);
    return true;
  }
  if (c < 4 || c > 19) return false;
  TLandBlok& blok = Udland->Land(c);
  bool found = false;
  if (In(nr, kLandLinjeFelter)) {
    auto ofs = FindLandFeltOfs(nr);
    for (const TVirkFelt& d : kLandDelFelter)
      if (d.Felt == nr) ofs = d.Ofs;
    if (ofs) {
      SetLandLinjeBeloeb(blok, *ofs, nr, beloeb);
      found = true;
    }
  }
  OpdaterLandLinje(blok);
  return found;
}

void TKommaImportLaeser::OpdaterLandLinje(TLandBlok& blok) {
  UpdateUdlandLand(blok);
  // The person's matching-credit choice from the country's dividend mode; the import cannot
  // ask, so "ask" takes matching credit as "always" does.
  TLandOplysninger o;
  GetLandOplysninger(false, true, blok.LandKode(), false, o);
  const uint8_t mode = o.B[0];
  blok.SetByte(TLandBlok::OfsPersonByte1246, Person, mode == 1 || mode == 2 ? 2 : mode == 3 ? 3 : 1);
  long double sum = 0;
  for (int f : kUdbytteFelter) sum += blok.Bel(*FindLandFeltOfs(f), Person, 1);
  blok.SetBel(cOfs16085, Person, 1, static_cast<double>(sum * blok.Sats(0) / 100));
}

TVirkRegnskOplRec& TKommaImportLaeser::RegnskabsOplRecord() {
  bool har = false;
  if (GetVirkRegnskOplCount(S, har) == 0) AddVirkRegnskOpl(S);
  while (GetVirkRegnskOplCount(S, har) < RegnskabsOpl) AddVirkRegnskOpl(S);
  if (!Regnskab) Regnskab = std::make_unique<TVirkRegnskOplRec>();
  GetVirkRegnskOplRecord(S, RegnskabsOpl, *Regnskab);
  return *Regnskab;
}

void TKommaImportLaeser::GemRegnskabsOpl() { PutVirkRegnskOplRecord(S, RegnskabsOpl, *Regnskab); }

void TKommaImportLaeser::ImportRegnskabsOplFelt(int nr, double beloeb) {
  TVirkRegnskOplRec& rec = RegnskabsOplRecord();
  const int idx = VirkBelobIndex(nr);
  TFeltCelle celle = rec.BelobFelter[idx];
  celle.SetBel(Person, 1, beloeb);
  CalcHelaarsBeloebPair(S, nr, celle, S.StamData().Rec, Person);
  rec.BelobFelter[idx] = celle;
  GemRegnskabsOpl();
}
