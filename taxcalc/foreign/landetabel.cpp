// The country table's constants and its lookups.
#include "taxcalc/foreign/landetabel.h"

#include <cstring>

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/tpstring.h"

namespace {

enum class TBetingelse : uint8_t { Altid, Delt, IkkeDelt, Frankrig, IkkeFrankrig };

struct TLandKonst {
  uint8_t Kode;
  const char* Navn;
  uint8_t Metode, Kode2, Udbytte, Renter, Royalty;
  uint8_t A[3], B[3];
  TBetingelse Betingelse;
};

using T = TBetingelse;

// In build order; the condition says in which variant a row is built.
constexpr TLandKonst kLande[] = {
    {1, "Ikke oplyst", 4, 6, 100, 100, 100, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {47, "Argentina (Credit)", 6, 6, 15, 12, 15, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {55, "Argentina (Exemption)", 4, 6, 0, 0, 0, {2, 2, 2}, {0, 0, 0}, T::Delt},
    {47, "Argentina", 6, 6, 15, 12, 15, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {5, "Australien", 6, 0, 15, 10, 10, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {6, "Belgien", 6, 6, 15, 10, 0, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {7, "Brasilien", 4, 0, 25, 25, 25, {0, 0, 0}, {0, 1, 1}, T::Altid},
    {60, "Bulgarien", 6, 6, 15, 0, 0, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {8, "Canada (Credit)", 6, 6, 15, 10, 10, {2, 2, 2}, {0, 0, 0}, T::Delt},
    {56, "Canada (Exemption)", 4, 6, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {8, "Canada", 6, 6, 15, 10, 10, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {9, "Cypern", 6, 6, 15, 10, 0, {3, 3, 3}, {2, 2, 0}, T::Altid},
    {35, "Estland", 6, 6, 15, 10, 10, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {10, "Finland (Credit)", 6, 6, 15, 0, 0, {2, 2, 2}, {0, 0, 0}, T::Delt},
    {41, "Finland (Exemption)", 4, 6, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {10, "Finland", 6, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {11, "Frankrig", 5, 5, 100, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Frankrig},
    {12, "Færøerne (Credit)    ", 6, 6, 15, 0, 0, {2, 2, 2}, {0, 0, 0}, T::Delt},
    {42, "Færøerne (Exemption)", 4, 6, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {12, "Færøerne", 6, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {38, "Grækenland", 6, 6, 18, 8, 5, {3, 3, 3}, {0, 0, 0}, T::Frankrig},
    {38, "Grækenland", 6, 6, 38, 8, 5, {3, 3, 3}, {0, 0, 0}, T::IkkeFrankrig},
    {13, "Grønland", 6, 6, 100, 0, 10, {1, 1, 1}, {3, 0, 0}, T::Altid},
    {14, "Irland", 6, 0, 15, 0, 0, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {15, "Island (Credit)", 6, 6, 15, 0, 0, {2, 2, 2}, {0, 0, 0}, T::Delt},
    {43, "Island (Exemption)", 4, 6, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {15, "Island", 6, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {61, "Israel", 4, 6, 15, 25, 10, {0, 0, 0}, {0, 1, 1}, T::Frankrig},
    {61, "Israel", 4, 6, 25, 25, 25, {0, 0, 0}, {0, 1, 1}, T::IkkeFrankrig},
    {16, "Italien", 6, 6, 15, 10, 5, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {17, "Japan", 6, 0, 15, 10, 10, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {53, "Jugoslavien", 6, 6, 15, 0, 10, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {59, "Kina", 6, 0, 10, 10, 20, {3, 3, 3}, {1, 1, 1}, T::Altid},
    {18, "Kroatien", 6, 6, 10, 5, 0, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {36, "Letland", 6, 6, 15, 10, 10, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {37, "Litauen", 6, 6, 15, 10, 10, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {19, "Luxembourg", 6, 6, 15, 0, 0, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {46, "Makedonien", 6, 6, 15, 0, 10, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {20, "Malaysia", 4, 0, 28, 0, 0, {0, 0, 0}, {0, 2, 2}, T::Altid},
    {62, "Mexico", 6, 6, 15, 15, 10, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {21, "Nederlandene (Credit)", 6, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {54, "Nederlandene (Exemption)", 4, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {21, "Nederlandene", 6, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {22, "New Zealand", 6, 0, 15, 10, 10, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {23, "Norge (Credit)", 6, 6, 15, 0, 0, {2, 2, 2}, {0, 0, 0}, T::Delt},
    {44, "Norge (Exemption)", 4, 6, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {23, "Norge", 6, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {24, "Polen", 6, 6, 15, 5, 5, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {25, "Portugal", 6, 0, 10, 10, 10, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {26, "Rumænien", 6, 6, 15, 10, 10, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {48, "Rusland", 6, 6, 10, 0, 0, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {27, "Schweiz", 6, 6, 0, 0, 0, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {64, "Singapore", 6, 6, 10, 10, 10, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {39, "Slovakiet", 6, 6, 15, 0, 5, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {40, "Slovenien", 6, 6, 15, 5, 5, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {33, "SNG (Credit)", 6, 0, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {63, "SNG (Exemption)", 4, 0, 15, 0, 0, {2, 2, 2}, {0, 0, 0}, T::Delt},
    {33, "SNG", 6, 0, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {2, "Storbritannien", 6, 0, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {3, "Sverige (Credit)", 6, 6, 15, 0, 0, {2, 2, 2}, {0, 0, 0}, T::Delt},
    {45, "Sverige (Exemption)", 4, 6, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {3, "Sverige", 6, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {49, "Sydafrika", 6, 0, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Altid},
    {4, "Tjekkiet", 6, 6, 15, 0, 5, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {57, "Tyrkiet (Credit)", 6, 0, 20, 15, 10, {2, 2, 2}, {2, 2, 2}, T::Delt},
    {58, "Tyrkiet (Exemption)", 4, 0, 20, 15, 10, {0, 0, 0}, {2, 2, 2}, T::Delt},
    {57, "Tyrkiet", 6, 0, 20, 15, 10, {0, 0, 0}, {2, 2, 2}, T::IkkeDelt},
    {29, "Tyskland (Credit)", 6, 6, 15, 0, 0, {2, 2, 2}, {0, 0, 0}, T::Delt},
    {51, "Tyskland (Exemption)", 4, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::Delt},
    {29, "Tyskland", 6, 6, 15, 0, 0, {0, 0, 0}, {0, 0, 0}, T::IkkeDelt},
    {50, "Ukraine", 6, 6, 15, 10, 10, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {30, "Ungarn", 6, 6, 15, 0, 0, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {31, "USA", 6, 0, 15, 0, 0, {3, 3, 3}, {0, 0, 0}, T::Altid},
    {32, "Østrig", 6, 6, 15, 0, 0, {1, 3, 3}, {0, 0, 0}, T::Altid},
};

bool Bygges(TBetingelse b, bool frankrig, bool delt) {
  switch (b) {
    case T::Altid: return true;
    case T::Delt: return delt;
    case T::IkkeDelt: return !delt;
    case T::Frankrig: return frankrig;
    case T::IkkeFrankrig: return !frankrig;
  }
  return false;
}

// How many entries the lookups by code search.
int SoegAntal(bool frankrig, bool delt) {
  if (frankrig) return cLandeAntalFrankrig;
  if (delt) return cLandeAntalDelt;
  return cLandeAntalUdelt;
}

const TLandRec* FindKode(const TLandeTabel& t, bool frankrig, bool delt, int32_t kode) {
  int n = SoegAntal(frankrig, delt);
  if (n > t.Antal) n = t.Antal;
  const TLandRec* fund = nullptr;
  for (int i = 0; i < n; ++i)
    if (t.Lande[i].Kode == kode) fund = &t.Lande[i];
  return fund;
}

TLandeTabel Bygget(bool frankrig, bool delt) {
  TLandeTabel t;
  BuildLandeTabel(frankrig, delt, t);
  return t;
}

// Each variant is built from the constants once per process; both switches together raise on
// every call, as the build does.
const TLandeTabel& Tabel(bool frankrig, bool delt) {
  if (!frankrig) {
    static const TLandeTabel kUdelt = Bygget(false, false), kDelt = Bygget(false, true);
    return delt ? kDelt : kUdelt;
  }
  if (!delt) {
    static const TLandeTabel kFrankrig = Bygget(true, false);
    return kFrankrig;
  }
  static const TLandeTabel kBegge = Bygget(true, true);
  return kBegge;
}

void Navn(bool frankrig, bool delt, uint16_t pos, uint8_t& kode, std::string& navn) {
  if (pos < 1 || pos > cLandeTabelMax) return;
  const TLandeTabel& t = Tabel(frankrig, delt);
  kode = t.At(pos).Kode;
  navn = t.At(pos).Navn.Get();
}

}  // namespace

const TLandRec& TLandeTabel::At(int pos) const {
  if (pos < 1 || pos > cLandeTabelMax)
    throw ERangeError("Landeposition uden for 1..60: " + std::to_string(pos));
  return Lande[pos - 1];
}

void BuildLandeTabel(bool frankrig, bool delt, TLandeTabel& tabel) {
  std::memset(&tabel, 0, sizeof(tabel));
  tabel.Antal = 0;
  for (const TLandKonst& k : kLande) {
    if (!Bygges(k.Betingelse, frankrig, delt)) continue;
    if (tabel.Antal >= cLandeTabelMax)
      throw ERangeError("Landetabellen har plads til 60 lande");
    TLandRec& r = tabel.Lande[tabel.Antal++];
    r.Kode = k.Kode;
    r.Navn.Set(k.Navn);
    r.Metode = k.Metode;
    r.Kode2 = k.Kode2;
    r.SatsUdbytte = k.Udbytte;
    r.SatsRenter = k.Renter;
    r.SatsRoyalty = k.Royalty;
    std::memcpy(r.A, k.A, 3);
    std::memcpy(r.B, k.B, 3);
  }
}

int FindLandIndex(bool frankrig, bool delt, int32_t kode) {
  const TLandeTabel& t = Tabel(frankrig, delt);
  const TLandRec* r = FindKode(t, frankrig, delt, kode);
  return r ? static_cast<int>(r - t.Lande) + 1 : 0;
}

uint8_t GetLandKode(bool frankrig, bool delt, int pos) {
  const TLandeTabel& t = Tabel(frankrig, delt);
  return t.At(pos).Kode;
}

void GetLandOplysninger(bool frankrig, bool delt, int32_t kode, bool alleSatser, TLandOplysninger& ud) {
  const TLandeTabel& t = Tabel(frankrig, delt);
  const TLandRec* r = FindKode(t, frankrig, delt, kode);
  if (!r) return;
  ud.Metode = r->Metode;
  ud.Kode2 = r->Kode2;
  if (alleSatser || (kode != 8 && kode != 14)) ud.SatsUdbytte = r->SatsUdbytte;
  if (alleSatser || kode != 20) ud.SatsRenter = r->SatsRenter;
  if (alleSatser || (kode != 20 && kode != 47)) ud.SatsRoyalty = r->SatsRoyalty;
  std::memcpy(ud.A, r->A, 3);
  std::memcpy(ud.B, r->B, 3);
}

void GetLandSatsUdbytte(int32_t kode, int32_t& sats) {
  const TLandeTabel& t = Tabel(false, true);
  if (const TLandRec* r = FindKode(t, false, true, kode)) sats = r->SatsUdbytte;
}

void GetLandSatsRenter(int32_t kode, int32_t& sats) {
  const TLandeTabel& t = Tabel(false, true);
  if (const TLandRec* r = FindKode(t, false, true, kode)) sats = r->SatsRenter;
}

void GetLandSatsRoyalty(int32_t kode, int32_t& sats) {
  const TLandeTabel& t = Tabel(false, true);
  if (const TLandRec* r = FindKode(t, false, true, kode)) sats = r->SatsRoyalty;
}

void GetLandNavn(uint16_t pos, uint8_t& kode, std::string& navn) { Navn(false, true, pos, kode, navn); }
void GetLandNavnUdelt(uint16_t pos, uint8_t& kode, std::string& navn) { Navn(false, false, pos, kode, navn); }
void GetLandNavnFrankrig(uint16_t pos, uint8_t& kode, std::string& navn) { Navn(true, false, pos, kode, navn); }

bool FindLandByName(TLandFund& fund, std::string& navn) {
  const TLandeTabel& t = Tabel(false, true);
  // The first n characters, counted as the stored Windows-1252 bytes, compared upper-cased.
  std::string soeg = Utf8ToCp1252(navn);
  if (soeg.size() > 20) soeg.resize(20);
  const std::size_t n = soeg.size();
  const std::string soegStor = UpperStr(Cp1252ToUtf8(soeg));
  for (int pos = 1; pos <= cLandeTabelMax; ++pos) {
    const TLandRec& r = t.At(pos);
    std::string egen(r.Navn.Bytes());
    if (egen.size() > n) egen.resize(n);
    if (UpperStr(Cp1252ToUtf8(egen)) != soegStor) continue;
    fund.Kode = r.Kode;
    fund.Metode = r.Metode;
    fund.Kode2 = r.Kode2;
    fund.SatsUdbytte = r.SatsUdbytte;
    fund.SatsRenter = r.SatsRenter;
    fund.SatsRoyalty = r.SatsRoyalty;
    navn = Cp1252ToUtf8(std::string(r.Navn.Bytes()).substr(0, 20));
    return true;
  }
  fund = TLandFund{};
  navn.clear();
  return false;
}

bool FindLandByNavn(std::string_view navn, TLandRec& ud) {
  const std::string soeg = UpperStr(LeftStr(navn, 20));
  const TLandeTabel& t = Tabel(false, true);
  for (int i = 1; i <= t.Antal; ++i) {
    const std::string n = UpperStr(t.At(i).Navn.Get());
    if (n.compare(0, soeg.size(), soeg) == 0) {
      ud = t.At(i);
      return true;
    }
  }
  return false;
}
