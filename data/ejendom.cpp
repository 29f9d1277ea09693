// The property business object.
#include "data/ejendom.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "data/sbemobj.h"

namespace {

const char* const kArter[cEjendomArter] = {
    "Ingen", "Helårshus", "Tofamilieshus", "Ejerlejlighed, helårsbolig",
    "Fritidshus", "Ejerlejlighed, fritidsbolig", "Landbrug"};

struct TStrengFelt {
  std::size_t Ofs, Size;  // Size counts the length byte
};

// The texts of the record, compared by their characters.
constexpr TStrengFelt kStrenge[] = {
    {offsetof(TEjendomRec, EjendomsNr), 7},
    {offsetof(TEjendomRec, Adresse) + 0 * 51, 51}, {offsetof(TEjendomRec, Adresse) + 1 * 51, 51},
    {offsetof(TEjendomRec, Adresse) + 2 * 51, 51}, {offsetof(TEjendomRec, Adresse) + 3 * 51, 51},
    {offsetof(TEjendomRec, LandTekst), 41},
    {offsetof(TEjendomRec, LandNavn), 41},
    {offsetof(TEjendomRec, Supplerende) + 0 * 70, 70}, {offsetof(TEjendomRec, Supplerende) + 1 * 70, 70},
    {offsetof(TEjendomRec, Supplerende) + 2 * 70, 70}, {offsetof(TEjendomRec, Supplerende) + 3 * 70, 70},
};

// The amounts of the record, compared as numbers.
const std::vector<std::size_t>& DoubleFelter() {
  static const std::vector<std::size_t> v = [] {
    std::vector<std::size_t> d;
    auto tilfoej = [&](std::size_t ofs, int n) {
      for (int i = 0; i < n; ++i) d.push_back(ofs + 8 * i);
    };
    tilfoej(offsetof(TEjendomRec, Andel), 2);
    tilfoej(offsetof(TEjendomRec, UdlSkatBetalt), 1);
    tilfoej(offsetof(TEjendomRec, UdlejetDelPct), 1);
    tilfoej(offsetof(TEjendomRec, ErhvervPct), 1);
    tilfoej(offsetof(TEjendomRec, ManuelZedi), 2);
    tilfoej(offsetof(TEjendomRec, SidsteAarsZedi), 2);
    tilfoej(offsetof(TEjendomRec, Vaerdi2001), 6);  // the three values and the whole property's three
    tilfoej(offsetof(TEjendomRec, FastfrossetNedslag), 2);
    tilfoej(offsetof(TEjendomRec, OmbygningIAar), 2);
    for (int i = 0; i < 4; ++i) d.push_back(offsetof(TEjendomRec, KapIndk) + 12 * i);
    tilfoej(offsetof(TEjendomRec, UdlZedi), 8);  // foreign tax, values, deposits, debt
    return d;
  }();
  return v;
}

double DoubleAt(const TEjendomRec& r, std::size_t ofs) {
  double v;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + ofs, sizeof v);
  return v;
}

bool SammeRecord(const TEjendomRec& a, const TEjendomRec& b) {
  const auto* pa = reinterpret_cast<const uint8_t*>(&a);
  const auto* pb = reinterpret_cast<const uint8_t*>(&b);
  std::array<bool, sizeof(TEjendomRec)> daekket{};
  for (const TStrengFelt& s : kStrenge) {
    const std::size_t la = pa[s.Ofs] < s.Size ? pa[s.Ofs] : s.Size - 1;
    const std::size_t lb = pb[s.Ofs] < s.Size ? pb[s.Ofs] : s.Size - 1;
    if (la != lb || std::memcmp(pa + s.Ofs + 1, pb + s.Ofs + 1, la) != 0) return false;
    for (std::size_t i = 0; i < s.Size; ++i) daekket[s.Ofs + i] = true;
  }
  for (std::size_t ofs : DoubleFelter()) {
    if (DoubleAt(a, ofs) != DoubleAt(b, ofs)) return false;
    for (std::size_t i = 0; i < 8; ++i) daekket[ofs + i] = true;
  }
  for (std::size_t i = 0; i < sizeof(TEjendomRec); ++i)
    if (!daekket[i] && pa[i] != pb[i]) return false;
  return true;
}

}  // namespace

TEjendom::TEjendom(TBusinessObj* parent, TEjendomKontekst kontekst)
    : TBusinessObj(parent), Kontekst(std::move(kontekst)) {
  Init();
}

int TEjendom::Idx(int p) {
  if (p < 1 || p > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(p));
  return p - 1;
}

void TEjendom::Init() {
  std::memset(&Record, 0, sizeof Record);
  Record.Art = cEjendomIngen;
  Record.IDanmark = 1;
  const bool enlig = IsEnlig();
  Record.Andel[0] = enlig ? 100 : 50;
  Record.Andel[1] = enlig ? 0 : 50;
  Record.BrugFastfrosset = 1;
  Record.BrugBegraensning = 1;
  Record.AntalVaerdier = 1;
  Record.StemmerMedRegister = 1;
}

// The rule copies and compares a list of fields that leaves out the foreign capital income and the
// computed values at the record's end; the program takes the whole record, as a partial copy
// would lose what was entered there and two properties differing there are not the same.
void TEjendom::Assign(const TBusinessObj& source, uint8_t mode, void* context, int32_t param) {
  TBusinessObj::Assign(source, mode, context, param);
  const auto& s = static_cast<const TEjendom&>(source);
  if (&s != this) std::memcpy(&Record, &s.Record, sizeof Record);
}

bool TEjendom::IsSame(const TBusinessObj& other, uint8_t mode, void* context, int32_t param) const {
  if (!TBusinessObj::IsSame(other, mode, context, param)) return false;
  const auto* o = dynamic_cast<const TEjendom*>(&other);
  return o != nullptr && SammeRecord(Record, o->Record);
}

TBusinessObj* TEjendom::CreateNew(TBusinessObj* parent) const { return new TEjendom(parent, Kontekst); }

bool TEjendom::Validate(void* owner, uint8_t what, int32_t& errField, std::string& errMsg, int32_t param,
                        uint8_t mode) {
  if (!TBusinessObj::Validate(owner, what, errField, errMsg, param, mode)) return false;
  errMsg.clear();
  if (mode != 1) return true;
  KV_REQUIRE(Kontekst.Kontrol != nullptr, "the property has no checks to validate by");
  TEjendomRec kopi = Record;
  uint16_t bemNr = 0;
  std::array<std::string, 3> linjer;
  if (WarningsMode) {
    if (Kontekst.Kontrol->CheckEjendomAdvarsel(mode, kopi, bemNr, linjer) == 0) errField = bemNr;
    return true;
  }
  std::array<uint8_t, 560> hoved{};
  const TPrvdZediKundeObj* z = Kontekst.Zedi;
  if (z && z->UdlandActive && z->UdlandObj && z->UdlandObj->Record.size() >= hoved.size())
    std::memcpy(hoved.data(), z->UdlandObj->Record.data(), hoved.size());
  if (Kontekst.Kontrol->CheckEjendomRecord(mode, kopi, bemNr, linjer, hoved.data()) == 0) {
    errMsg = "Fejl: " + std::to_string(bemNr) + "\r\n\r\n" + linjer[0] + linjer[1] + linjer[2];
    errField = bemNr;
  }
  return errMsg.empty();
}

double TEjendom::GetAndel(int p) const { return p == 1 || p == 2 ? Record.Andel[p - 1] : 0; }

void TEjendom::SetAndel(int p, double v) {
  if (p == 1 || p == 2) Record.Andel[p - 1] = v;
}

void TEjendom::FillKindList(std::vector<std::string>& liste) {
  for (const char* a : kArter) liste.emplace_back(a);
}

bool TEjendom::IsEnlig() const {
  const TBerParamRec* b = Kontekst.BerParam;
  return !b || (b->Gift == 0 && b->Samboende == 0);
}

bool TEjendom::HasPensionsalder(int p) const {
  return Kontekst.BerParam && HasPensionsalder(*Kontekst.BerParam, p);
}

bool TEjendom::HasPensionsalder(const TBerParamRec& b, int p) {
  const int i = Idx(p);
  return b.Alder3112[i] >= b.Pensionsalder[i];
}

void TakeEjendomStamdata(TEjendomRec& rec, const TStamdataRec& st, const TBerParamRec& k) {
  rec.CivilSt = st.CivilSt;
  rec.Samlevende = k.SamlevendeUltimo;
  for (int i = 0; i < 2; ++i) {
    rec.Pensionsalder[i] = TEjendom::HasPensionsalder(k, i + 1) ? 1 : 0;
    rec.EfterLevTilEP[i] = st.FEfterLevTilEP[i];
    rec.EftLonForPens[i] = st.FEftLonForPens[i];
  }
}

void TEjendom::AdjustAndel(int p) {
  const int i = Idx(p), a = 1 - i;
  const double egen = Record.Andel[i], anden = Record.Andel[a];
  if (egen + anden > 100 && egen <= 100 && anden > 0) Record.Andel[a] = 100 - egen;
}
