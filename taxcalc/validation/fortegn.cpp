// The sign checks of the tax record and of the business-accounts sheets.
#include "taxcalc/validation/fortegn.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "base/numdate.h"
#include "data/feltmap.h"
#include "data/virkregnskopl.h"

namespace {

// A field as the remark names it and its key in the tax record ("" when the key is the number
// written with four digits). A key of a plain field ("0454") is the row the remark is about,
// whatever number the remark names.
struct TFortegnFelt {
  uint16_t Nr;
  const char* Key;
};

struct TFortegnSektion {
  uint8_t Kode;
  const char* Titel;
  std::initializer_list<TFortegnFelt> Felter;
  uint8_t KunArt;  // 0 always, else only for that computation kind
};

const TFortegnSektion kSektioner[] = {
    {cSektionPersonlig, "Personlig indkomst",
     {{201, "1201"}, {207, "1207"}, {210, "1210"}, {311, "1311"}, {243, ""}, {568, ""}, {569, ""}, {260, ""},
      {258, ""}, {259, ""}, {256, ""}, {302, ""}, {303, ""}, {304, "0304"}, {304, "1304"}, {304, "2304"},
      {305, ""}, {306, ""}, {309, ""}, {315, ""}, {216, ""}, {228, ""}, {204, "6204"}, {204, "7204"}, {212, ""},
      {250, ""}, {253, ""}, {416, ""}, {433, ""}, {477, ""}, {426, ""}, {425, ""}, {229, ""}, {546, ""},
      {547, ""}, {355, ""}, {356, ""}, {530, ""}, {533, ""}, {215, ""}, {931, ""}, {825, ""}},
     0},
    {cSektionForskudt, "Forskudt indkomstår",
     {{261, ""}, {266, "0266"}, {266, "7266"}, {917, ""}, {918, ""}, {919, ""}, {923, ""}},
     0},
    {cSektionKapital, "Kapitalindkomst", {{247, ""}, {249, ""}, {483, ""}, {481, ""}, {489, ""}, {485, ""}, {532, ""}}, 0},
    {cSektionLigning, "Ligningsmæssige fradrag",
     {{570, ""}, {439, "3439"}, {417, ""}, {419, ""}, {449, ""}, {411, ""}, {412, ""}, {472, ""}, {3490, ""}},
     0},
    {cSektionVirksomhed, "Virksomhedsbeløb",
     {{221, ""}, {435, ""}, {473, ""}, {237, ""}, {246, ""}, {488, ""}, {438, ""}, {440, ""}, {445, ""},
      {230, ""}, {241, ""}, {205, ""}, {226, ""}, {227, ""}, {432, ""}, {431, ""}, {434, ""}, {280, ""},
      {278, ""}, {277, ""}, {276, ""}, {270, ""}, {236, ""}, {257, ""}, {269, ""}, {531, ""}, {235, ""},
      {593, ""}, {605, ""}, {598, ""}, {835, ""}, {424, ""}, {209, ""}, {211, ""}, {220, ""}, {422, ""},
      {203, ""}, {206, ""}, {208, ""}},
     0},
    {cSektionSoemand, "Dansk sømandsindkomst",
     {{717, ""}, {272, ""}, {267, ""}, {741, ""}, {743, ""}, {506, ""}, {508, ""}, {450, ""}, {453, ""},
      {595, ""}, {519, ""}},
     0},
    {cSektionAktie, "Aktieindkomst", {{310, ""}, {316, ""}, {501, ""}, {505, ""}, {352, ""}, {1017, ""}}, 0},
    {cSektionUnderskud, "Underskud mv.",
     {{470, "0454"}, {474, "0455"}, {584, "0576"}, {469, "0467"}, {464, ""}, {945, ""}, {849, ""}, {890, ""},
      {892, "0892"}, {892, "1892"}, {892, "3892"}, {893, "0893"}, {893, "1893"}, {893, "3893"}, {9001, ""},
      {9011, ""}, {9021, ""}},
     0},
    {cSektionDelaar, "Delårsskattepligt, § 14 stk. 2", {{820, ""}, {821, ""}}, 0},
    {cSektionBetalt, "Betalte skatter", {{364, ""}, {1006, ""}}, 1},
    {cSektionSkattekort, "Skattekort", {{353, ""}, {360, ""}, {364, ""}, {365, ""}}, 2},
    {cSektionBegraenset, "Begrænset skattepligt",
     {{204, "6204"}, {204, "7204"}, {475, ""}, {427, ""}, {559, ""}, {1025, ""}, {1026, ""}},
     0},
    {cSektionForsker, "Forskerindkomst", {{334, ""}, {335, ""}, {336, ""}, {337, ""}, {338, ""}, {339, ""}}, 0},
};

std::string FireCifre(uint16_t nr) {
  char b[8];
  std::snprintf(b, sizeof b, "%04u", static_cast<unsigned>(nr));
  return b;
}

bool ErDagFelt(uint16_t nr) {
  return nr == 717 || nr == 718 || nr == 720 || nr == 741 || nr == 742 || nr == 743;
}

// Sheet amount blocks the sign checks read, in checking order: index into the sheet's amounts.
struct TBladFelt {
  uint16_t Nr;
  int Blok;  // 1-based block of the sheet
};
constexpr TBladFelt kBladFelter[] = {{641, 1}, {643, 2},  {645, 3},  {647, 4},  {648, 5},
                                     {631, 10}, {633, 11}, {666, 14}, {667, 15}, {676, 16}};

}  // namespace

bool CheckIkkeNegativ(uint16_t fieldNo, double value, TBemaerkning& bem) {
  if (value >= 0.0) return true;
  bem.Number = static_cast<uint16_t>(fieldNo + 50000);
  bem.Felt = fieldNo;
  bem.LineA = Cp1252Truncate(std::string(ErDagFelt(fieldNo) ? "Antal dage" : "Beløbet") + " i felt " +
                                 FormatIntWidth(fieldNo, 4) + " må ikke være negativt.",
                             cBemLinjeMax);
  return false;
}

namespace {

// Each checked field's amount place in the tax record, found once (the check runs before every
// computation, trial runs too); -1 where the key has none, which the lookup then reports. The
// sections' places lie one after another, section i's from Start[i] to Start[i + 1], so a check
// of a person's column walks one array.
struct TFortegnSteder {
  std::vector<int64_t> Ofs;
  std::vector<const TFortegnFelt*> Felt;
  std::size_t Start[std::size(kSektioner) + 1] = {};
  bool Ukendt[std::size(kSektioner)] = {};  // a key without a place: the section takes the full walk
};

// Whether any of a section's amounts in one cell is negative, read without a branch per field:
// nearly every section has none, and only one that has is walked field by field for the remark.
bool NogenNegativ(const TFortegnSteder& steder, std::size_t si, const TIndRec& felter, int celle) {
  if (steder.Ukendt[si]) return true;
  const uint8_t* data = felter.Data + celle * sizeof(TBelCelle) + offsetof(TBelCelle, Bel);
  bool negativ = false;
  for (std::size_t k = steder.Start[si]; k < steder.Start[si + 1]; ++k) {
    double v;
    std::memcpy(&v, data + steder.Ofs[k], sizeof v);
    negativ |= v < 0.0;
  }
  return negativ;
}

const TFortegnSteder& FortegnSteder() {
  static const TFortegnSteder steder = [] {
    TFortegnSteder r;
    std::size_t si = 0;
    for (const TFortegnSektion& s : kSektioner) {
      r.Start[si++] = r.Ofs.size();
      for (const TFortegnFelt& f : s.Felter) {
        const auto sted = FindFeltSted(f.Key[0] ? std::string(f.Key) : FireCifre(f.Nr));
        const bool plads = sted && sted->Art == TFeltArt::Belob && sted->Ofs + sizeof(TFeltCelle) <= cIndRecSize;
        r.Ofs.push_back(plads ? static_cast<int64_t>(sted->Ofs) : -1);
        r.Felt.push_back(&f);
        if (!plads) r.Ukendt[si - 1] = true;
      }
    }
    r.Start[si] = r.Ofs.size();
    return r;
  }();
  return steder;
}

// The same for all four cells of a section's fields at once.
bool NogenNegativIFireCeller(const TFortegnSteder& steder, std::size_t si, const TIndRec& felter) {
  if (steder.Ukendt[si]) return true;
  const uint8_t* data = felter.Data + offsetof(TBelCelle, Bel);
  bool negativ = false;
  const int64_t* ofs = steder.Ofs.data();
  for (std::size_t k = steder.Start[si], til = steder.Start[si + 1]; k < til; ++k) {
    const uint8_t* q = data + ofs[k];
    double a, b, c, e;
    std::memcpy(&a, q, sizeof a);
    std::memcpy(&b, q + sizeof(TBelCelle), sizeof b);
    std::memcpy(&c, q + 2 * sizeof(TBelCelle), sizeof c);
    std::memcpy(&e, q + 3 * sizeof(TBelCelle), sizeof e);
    negativ |= (a < 0.0) | (b < 0.0) | (c < 0.0) | (e < 0.0);
  }
  return negativ;
}

}  // namespace

bool CheckFortegn(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem) {
  bem.Clear();
  bem.SetTitle("Fortegn");
  const uint8_t art = d.BeregningsArt();
  const TFortegnSteder& steder = FortegnSteder();
  // The title of the section checked last goes into the remark once, when the check ends (each
  // title is converted as it is set).
  const char* titel = nullptr;
  // Nearly every customer has no negative amount in any cell: one pass over the four cells of
  // every field checked tells that, and only a customer with one has the cells walked in the
  // remark's order.
  const char* sidsteTitel = nullptr;
  bool nogenNegativ = false;
  {
    std::size_t si = 0;
    for (const TFortegnSektion& s : kSektioner) {
      const std::size_t i = si++;
      if (sektion != cSektionAlle && sektion != s.Kode) continue;
      if (s.KunArt != 0 && art != s.KunArt) continue;
      sidsteTitel = s.Titel;
      nogenNegativ = nogenNegativ || NogenNegativIFireCeller(steder, i, *d.Felter);
    }
  }
  const bool ok = PersonKolonneLoop(d, bem, [&](int p, int c) {
    if (!nogenNegativ) {
      titel = sidsteTitel;
      return true;
    }
    const int celle = (p - 1) * 2 + (c - 1);  // the loop gives persons and columns 1 and 2 only
    std::size_t si = 0;
    for (const TFortegnSektion& s : kSektioner) {
      const std::size_t fra = steder.Start[si], til = steder.Start[si + 1];
      ++si;
      if (sektion != cSektionAlle && sektion != s.Kode) continue;
      if (s.KunArt != 0 && art != s.KunArt) continue;
      titel = s.Titel;
      if (!NogenNegativ(steder, si - 1, *d.Felter, celle)) continue;
      for (std::size_t k = fra; k < til; ++k) {
        const int64_t ofs = steder.Ofs[k];
        const TFortegnFelt& f = *steder.Felt[k];
        const double v = ofs >= 0 ? d.Felter->Belob(static_cast<uint32_t>(ofs)).Celle[celle].Bel
                                  : d.BelNr(f.Key[0] ? std::string(f.Key) : FireCifre(f.Nr), p, c);
        // Nearly every amount is not negative: no call for it.
        if (v >= 0.0) continue;
        if (!CheckIkkeNegativ(f.Nr, v, bem)) {
          if (f.Key[0] == '0') bem.Felt = static_cast<uint32_t>(std::stoi(f.Key));
          return false;
        }
      }
    }
    return true;
  });
  if (titel) bem.SetTitle(titel);
  return ok;
}

bool CheckFortegnRegnskabsBlad(int person, const TVirkRegnskOplRec& sheet, TBemaerkning& bem) {
  for (const TBladFelt& f : kBladFelter)
    if (!CheckIkkeNegativ(f.Nr, sheet.BelobFelter[f.Blok - 1].GetBel(person, 1), bem)) return false;
  return true;
}

int RegnskabsbladAntal(const TKontrolData& d) {
  return d.ZediKunde ? d.ZediKunde->GetVirkRegnskOplList().GetCount() : 0;
}

TVirkRegnskOplRec Regnskabsblad(const TKontrolData& d, int n) {
  TVirkRegnskOplRec rec{};
  if (n < 1 || n > RegnskabsbladAntal(d)) throw ERangeError("Regnskabsblad uden for listen: " + std::to_string(n));
  auto* obj = dynamic_cast<TSSpcVirkRegnskOplObj*>(d.ZediKunde->GetVirkRegnskOplList().GetObjAt(n - 1));
  KV_REQUIRE(obj != nullptr, "a business-accounts line of another kind");
  obj->ObjToRecord(rec);
  return rec;
}

bool RegnskabsbladLoop(const TKontrolData& d, uint8_t sektion, const char* titel, TBemaerkning& bem, uint16_t& sheetNo,
                       const std::function<bool(int, const TVirkRegnskOplRec&, TBemaerkning&)>& sheetCheck) {
  bem.Clear();
  sheetNo = 0;
  bem.SetTitle(titel);
  return PersonKolonneLoop(d, bem, [&](int p, int) {
    if (sektion != cSektionAlle && sektion != cSektionVirksomhed) return true;
    bem.SetTitle("Virksomhedsbeløb");
    const int antal = RegnskabsbladAntal(d);
    for (int n = 1; n <= antal; ++n) {
      if (!sheetCheck(p, Regnskabsblad(d, n), bem)) {
        sheetNo = static_cast<uint16_t>(n);
        bem.Column = 1;
        bem.Person = static_cast<uint8_t>(p);
        bem.SetTitle("Regnskabsoplysninger: Blad " + std::to_string(n));
        return false;
      }
    }
    return true;
  });
}

bool CheckFortegnRegnskabsopl(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem, uint16_t& sheetNo) {
  return RegnskabsbladLoop(d, sektion, "Fortegn", bem, sheetNo, CheckFortegnRegnskabsBlad);
}
