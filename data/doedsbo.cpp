// The estate block: stored order with its version rules, and the record mapping.
#include "data/doedsbo.h"

#include "base/strmdsk.h"
#include "data/prvdhead.h"

namespace {

constexpr int Z = -1;  // a place of the record that stays 0
// Amount index per Double of the record, before and after the PersonNy byte.
constexpr int kFoer[57] = {
    cDbA + 0, cDbA + 1, cDbA + 2, cDbA + 3, cDbA + 4, cDbA + 5, cDbA + 6, cDbA + 7, cDbA + 8, cDbA + 9,
    cDbA + 10, cDbA + 11, cDbA + 12, cDbA + 13, cDbA + 14, cDbA + 15, cDbA + 16, cDbJ,
    cDbB + 0, cDbB + 1, cDbB + 2, cDbB + 3, cDbB + 4, cDbB + 5, cDbB + 6, cDbB + 7, cDbB + 8, cDbB + 9,
    cDbB + 10, cDbB + 11, cDbB + 12, cDbB + 13, cDbB + 14, cDbH + 0, cDbH + 1,
    cDbC + 0, cDbC + 1, cDbC + 2, Z, cDbC + 4, cDbC + 5, cDbC + 6, cDbC + 8, cDbF + 0, cDbK,
    cDbD + 0, cDbD + 1, cDbD + 2, cDbD + 3, cDbD + 4,
    cDbI + 0, cDbI + 1, cDbI + 2, cDbI + 3, cDbI + 4, cDbI + 5, cDbI + 6};
constexpr int kEfter[18] = {cDbE + 0, cDbE + 1, cDbE + 2, cDbE + 3, cDbE + 4, cDbE + 5, cDbE + 6,
                            cDbC + 9, cDbC + 10, cDbG, Z, Z, cDbC + 7, Z, Z, Z, Z, Z};

constexpr int cFoerstePersonNy = cDbG;  // PersonNy stands before G in the stored order

// The estate field of each place of the record (0: a place without a field number).
constexpr int32_t kFeltIPlads[75] = {
    25101, 25102, 25105, 25108, 25120, 25122, 25126, 25140, 25142, 25141,
    25151, 25152, 25160, 25163, 25165, 25166, 25167, 25168, 25201, 25202,
    25211, 25212, 25221, 25222, 25223, 25224, 25225, 25233, 25234, 25235,
    25236, 25237, 25248, 25226, 25227, 25351, 25352, 25353, 0,     25356,
    25357, 25358, 25363, 25364, 25365, 25620, 25621, 25623, 25624, 25625,
    25661, 25663, 25667, 25671, 25673, 25677, 25686, 25711, 25712, 25713,
    25714, 25715, 25716, 25717, 25512, 25513, 0,     25305, 0,     25362,
    25096, 25097, 25098, 25099, 0};

int PladsAfFelt(int32_t feltNr) {
  if (feltNr != 0)
    for (int i = 0; i < 75; ++i)
      if (kFeltIPlads[i] == feltNr) return i;
  throw ERangeError("Intet dødsbofelt " + std::to_string(feltNr));
}

}  // namespace

double TDoedsboRec::Plads(int plads) const {
  if (plads < 0 || plads >= 75) throw ERangeError("Dødsboplads uden for 0..74: " + std::to_string(plads));
  return plads < 57 ? Foer[plads] : Efter[plads - 57];
}

void TDoedsboRec::SetPlads(int plads, double v) {
  if (plads < 0 || plads >= 75) throw ERangeError("Dødsboplads uden for 0..74: " + std::to_string(plads));
  if (plads < 57) Foer[plads] = v;
  else Efter[plads - 57] = v;
}

int DoedsboBeloebIndeks(int32_t feltNr) {
  const int plads = PladsAfFelt(feltNr);
  const int i = plads < 57 ? kFoer[plads] : kEfter[plads - 57];
  if (i == Z) throw ERangeError("Dødsbofelt uden beløb i blokken: " + std::to_string(feltNr));
  return i;
}

double TDoedsboRec::Felt(int32_t feltNr) const { return Plads(PladsAfFelt(feltNr)); }

void TDoedsboRec::SetFelt(int32_t feltNr, double v) { SetPlads(PladsAfFelt(feltNr), v); }

TPrvdDoedsboObj::TPrvdDoedsboObj() {
  SetBookMarkStr(cDoedsboBlokNavn);
  for (auto& b : Beloeber) b = std::make_unique<TSDoubObj>();
  ClearPerson(1);
  ClearPerson(2);
}

TPrvdDoedsboObj::TPrvdDoedsboObj(TStrmDskObj& s) : TPrvdDoedsboObj(s, GetLastBlockVersion()) {}

TPrvdDoedsboObj::TPrvdDoedsboObj(TStrmDskObj& s, uint16_t version) : TPrvdDataBlockObj(s) {
  auto read = [&](int from, int to) {
    for (int i = from; i < to; ++i) Beloeber[i] = s.ReadNextIDAs<TSDoubObj>(cIdDoub);
  };
  auto empty = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      Beloeber[i] = std::make_unique<TSDoubObj>();
      Beloeber[i]->InitValues();
    }
  };
  read(cDbA, cFoerstePersonNy);
  PersonNy[0] = ReadValue<uint8_t>(s);
  PersonNy[1] = ReadValue<uint8_t>(s);
  read(cDbG, cDbH);
  if (version > 100) read(cDbH, cDbK);
  else empty(cDbH, cDbK);
  if (version > 101) read(cDbK, cDoedsboAntal);
  else empty(cDbK, cDoedsboAntal);
}

void TPrvdDoedsboObj::Save(TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  for (int i = 0; i < cDoedsboAntal; ++i) {
    if (i == cFoerstePersonNy) {
      WriteValue(s, PersonNy[0]);
      WriteValue(s, PersonNy[1]);
    }
    Beloeber[i]->Save(s);
  }
}

void TPrvdDoedsboObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TPrvdDoedsboObj>(dest);
  for (int i = 0; i < cDoedsboAntal; ++i) d.Beloeber[i].reset(static_cast<TSDoubObj*>(Beloeber[i]->CreateCopy().release()));
  d.PersonNy[0] = PersonNy[0];
  d.PersonNy[1] = PersonNy[1];
}

std::unique_ptr<TObjBase> TPrvdDoedsboObj::CreateCopy() const {
  auto c = std::make_unique<TPrvdDoedsboObj>();
  CopyTo(*c);
  return c;
}

void TPrvdDoedsboObj::ClearPerson(int person) {
  CheckPerson(person);
  PersonNy[person - 1] = 1;
  Person = static_cast<uint8_t>(person);
  for (auto& b : Beloeber) b->GetValue(person).ResetValue();
}

bool TPrvdDoedsboObj::HasLines(int person) const {
  CheckPerson(person);
  for (const auto& b : Beloeber)
    if (b->GetValue(person).Count() > 0) return true;
  return false;
}

TSDoubObj& TPrvdDoedsboObj::Beloeb(int i) const {
  if (i < 0 || i >= cDoedsboAntal) throw ERangeError("Dødsbobeløb uden for 0..70: " + std::to_string(i));
  return *Beloeber[i];
}

void GetDoedsboRecord(const TPrvdDoedsboObj& blok, int person, TDoedsboRec& rec) {
  CheckPerson(person);
  rec = TDoedsboRec{};
  for (int i = 0; i < 57; ++i)
    if (kFoer[i] != Z) rec.Foer[i] = blok.Beloeber[kFoer[i]]->GetValue(person).Amount;
  rec.PersonNy = blok.PersonNy[person - 1];
  for (int i = 0; i < 18; ++i)
    if (kEfter[i] != Z) rec.Efter[i] = blok.Beloeber[kEfter[i]]->GetValue(person).Amount;
}

void PutDoedsboRecord(TPrvdDoedsboObj& blok, int person, const TDoedsboRec& rec) {
  CheckPerson(person);
  for (int i = 0; i < 57; ++i)
    if (kFoer[i] != Z) blok.Beloeber[kFoer[i]]->GetValue(person).Amount = rec.Foer[i];
  blok.PersonNy[person - 1] = rec.PersonNy;
  for (int i = 0; i < 18; ++i)
    if (kEfter[i] != Z) blok.Beloeber[kEfter[i]]->GetValue(person).Amount = rec.Efter[i];
}

bool SaveDoedsboRecord(const std::string& fileName, TPrvdDoedsboObj& blok, int person, const TDoedsboRec& rec) {
  PutDoedsboRecord(blok, person, rec);
  return SaveDoedsboToFile(fileName, blok);
}

TSkiftetBoPeriode InitDoedsboParams(const TStamdataRec& stam, int person) {
  CheckPerson(person);
  TSkiftetBoPeriode p{};
  p.SkaeringsDagValgt = stam.SkiftetBoArt;
  const uint32_t fra = stam.RegnskPerFra;
  if (fra > 0xFFFF) throw ERangeError("RegnskPerFra uden for 16 bit: " + std::to_string(fra));
  p.IndkomstAarStart = static_cast<uint16_t>(fra);
  p.DoedDato = stam.DoedDato[person - 1];
  p.SkaeringsDato = stam.SkaeringsDato[person - 1];
  return p;
}
