// Person data reset and new tax data.
#include "data/zedinulstil.h"

#include <cstring>
#include <vector>

#include "base/numdate.h"
#include "data/feltmap.h"
#include "data/gemkunde.h"

namespace {

constexpr int cAar = 2009;

// A byte field's place, checked when the program is compiled.
consteval uint32_t ByteOfs(const char* nr) {
  const auto s = FindFeltStedConst(nr);
  if (!s || (s->Art != TFeltArt::Byte && s->Art != TFeltArt::Flag && s->Art != TFeltArt::Toggle))
    throw "field has no byte place";
  return s->Ofs;
}

consteval uint32_t PladsOfs(const char* nr, TFeltArt art) {
  const auto s = FindFeltStedConst(nr);
  if (!s || s->Art != art) throw "field has no place of that kind";
  return s->Ofs;
}

struct TByteVaerdi {
  uint32_t Ofs;
  uint8_t Vaerdi;
};

constexpr TByteVaerdi kStartVaerdier[] = {
    {ByteOfs("0142"), 0}, {ByteOfs("0155"), 0}, {ByteOfs("0343"), 0}, {ByteOfs("2101"), 1}, {ByteOfs("2102"), 0},
    {ByteOfs("2106"), 0}, {ByteOfs("2107"), 1}, {ByteOfs("2108"), 0}, {ByteOfs("2109"), 0}, {ByteOfs("2111"), 0},
    {ByteOfs("2113"), 1}, {ByteOfs("2114"), 0}, {ByteOfs("2116"), 1}, {ByteOfs("T201"), 0}, {ByteOfs("T207"), 0},
    {ByteOfs("T311"), 0}, {ByteOfs("T210"), 0}, {ByteOfs("0061"), 0}, {ByteOfs("0184"), 3}, {ByteOfs("2902"), 1},
    {ByteOfs("2903"), 0}, {ByteOfs("0727"), 0}, {ByteOfs("0340"), 0},
};
constexpr uint32_t kTekstNulstil[] = {PladsOfs("9003", TFeltArt::Tekst), PladsOfs("9013", TFeltArt::Tekst),
                                      PladsOfs("9023", TFeltArt::Tekst)};
constexpr uint32_t cOfs2901 = ByteOfs("2901");
constexpr uint32_t cOfs0366 = PladsOfs("0366", TFeltArt::Dato);
constexpr uint32_t cOfs2910 = PladsOfs("2910", TFeltArt::Dato);
constexpr uint32_t cOfs2911 = PladsOfs("2911", TFeltArt::Dato);

// Fields that keep their amounts through a reset.
bool Bevares(const char* nr) {
  return std::strcmp(nr, "8357") == 0 || std::strcmp(nr, "6358") == 0 || std::strcmp(nr, "7358") == 0;
}

// The places a reset of one person's column clears, found once from the field map (every new
// customer and every open clears all four): the amount cells of the named amount fields but the
// kept ones, and the spare places after a field by the kind of the field before them.
struct TNulstilPladser {
  std::vector<uint32_t> Beloeb, Bytes, Datoer;
  // The same places for both persons and columns at once, as runs of adjoining bytes: most
  // places lie next to each other in the field map.
  struct TOmraade {
    uint32_t Ofs, Bytes;
  };
  std::vector<TOmraade> Omraader;
};

// The runs of adjoining places of one size, added to those already found. A run stays below 1 KB:
// the C library clears a longer one by a string instruction, which is no faster here and which
// an instruction count takes byte by byte.
void TilfoejOmraader(std::vector<TNulstilPladser::TOmraade>& r, const std::vector<uint32_t>& pladser, uint32_t str) {
  constexpr uint32_t cMaxBytes = 1024;
  for (const uint32_t ofs : pladser) {
    if (!r.empty() && r.back().Ofs + r.back().Bytes == ofs && r.back().Bytes + str <= cMaxBytes) r.back().Bytes += str;
    else r.push_back({ofs, str});
  }
}

const TNulstilPladser& NulstilPladser() {
  static const TNulstilPladser pladser = [] {
    TNulstilPladser n;
    TFeltArt forrige = TFeltArt::Belob;
    for (std::size_t i = 0; i < cFeltMapAntal; ++i) {
      const TFeltPlads& f = kFeltMap[i];
      const uint32_t ofs = kFeltMapOfs[i];
      if (f.Art != TFeltArt::Reserve) {
        forrige = f.Art;
        if (f.Art == TFeltArt::Belob && !Bevares(f.Nr)) n.Beloeb.push_back(ofs);
        continue;
      }
      switch (forrige) {
        case TFeltArt::Belob:
        case TFeltArt::Tekst:
          for (uint32_t o = 0; o + sizeof(TFeltCelle) <= f.Bytes; o += sizeof(TFeltCelle)) n.Beloeb.push_back(ofs + o);
          break;
        case TFeltArt::Flag:
        case TFeltArt::Toggle:
        case TFeltArt::Byte:
          for (uint32_t o = 0; o + sizeof(TBytePlads) <= f.Bytes; o += sizeof(TBytePlads)) n.Bytes.push_back(ofs + o);
          break;
        case TFeltArt::Dato:
          for (uint32_t o = 0; o + sizeof(TDatoPlads) <= f.Bytes; o += sizeof(TDatoPlads)) n.Datoer.push_back(ofs + o);
          break;
        default:
          break;
      }
    }
    // Cleared in the order the places are listed, so a place listed twice is cleared twice.
    TilfoejOmraader(n.Omraader, n.Beloeb, sizeof(TFeltCelle));
    TilfoejOmraader(n.Omraader, n.Bytes, sizeof(TBytePlads));
    TilfoejOmraader(n.Omraader, n.Datoer, sizeof(TDatoPlads));
    return n;
  }();
  return pladser;
}

const char* const kFravalgt1[] = {"0205", "0226", "0227", "0241", "0230", "0440", "0445"};
const char* const kFravalgt2[] = {"0431", "0432", "0434", "0280"};

void CheckRange(int v, const char* what) {
  if (v < 1 || v > 2) throw ERangeError(std::string(what) + " uden for 1..2: " + std::to_string(v));
}

}  // namespace

void ClearPersonBeloebCelle(int person, int kolonne, TFeltCelle& celle) {
  TBelCelle& c = celle.At(person, kolonne);
  c.Bel = 0;
  c.Mark = 0;
}

namespace {

// The person's own values of a reset (index 0 or 1), after its places were cleared.
void SetPersonStartVaerdier(int p, bool takeBeregningstype, TIndRec& recInd, uint8_t programType) {
  static const uint16_t first = EncodeDateNum(1, 1, cAar);
  static const uint16_t last = EncodeDateNum(31, 12, cAar);
  for (const uint32_t ofs : kTekstNulstil) recInd.Tekst(ofs).Value[p].Clear();
  for (const TByteVaerdi& v : kStartVaerdier) recInd.Bytes(v.Ofs).Value[p] = v.Vaerdi;
  uint8_t& type = recInd.Bytes(cOfs2901).Value[p];
  if (takeBeregningstype || (type != 1 && type != 2)) type = programType;
  recInd.Dato(cOfs0366).Value[p] = first;
  recInd.Dato(cOfs2910).Value[p] = first;
  recInd.Dato(cOfs2911).Value[p] = last;
}

// Both persons and both columns in one walk, as the four resets of ClearPersonFelter in turn
// leave the record (every open and every new customer resets all four).
void ClearAllePersonFelter(bool takeBeregningstype, TIndRec& recInd, uint8_t programType) {
  const TNulstilPladser& n = NulstilPladser();
  for (const TNulstilPladser::TOmraade& o : n.Omraader) {
    KV_REQUIRE(o.Ofs + o.Bytes <= sizeof recInd.Data, "place outside RecInd");
    std::memset(recInd.Data + o.Ofs, 0, o.Bytes);
  }
  for (int p = 0; p < 2; ++p) SetPersonStartVaerdier(p, takeBeregningstype, recInd, programType);
}

}  // namespace

void ClearPersonFelter(int person, int kolonne, bool takeBeregningstype, TIndRec& recInd, uint8_t programType) {
  CheckRange(person, "Person");
  CheckRange(kolonne, "Kolonne");
  const int p = person - 1;
  const int celle = p * 2 + (kolonne - 1);
  const TNulstilPladser& n = NulstilPladser();
  for (const uint32_t ofs : n.Beloeb) {
    TBelCelle& c = recInd.Belob(ofs).Celle[celle];
    c.Bel = 0;
    c.Mark = 0;
  }
  for (const uint32_t ofs : n.Bytes) recInd.Bytes(ofs).Value[p] = 0;
  for (const uint32_t ofs : n.Datoer) recInd.Dato(ofs).Value[p] = 0;
  SetPersonStartVaerdier(p, takeBeregningstype, recInd, programType);
}

namespace {

void Omraade(uint8_t sel, int& lo, int& hi) {
  lo = 1, hi = 2;
  if (sel == 1) hi = 1;
  else if (sel == 2) lo = 2;
}

}  // namespace

void InitZediRecord(TKundeSession& s, uint8_t personSel, uint8_t kolonneSel, bool takeBeregningstype,
                    const std::string& description, const std::string& programIniFile) {
  int p1, p2, k1, k2;
  Omraade(personSel, p1, p2);
  Omraade(kolonneSel, k1, k2);
  TKundeRec& k = s.Kunde();
  if (personSel == 0 && kolonneSel == 0) {
    std::memset(k.Indledning, 0, sizeof k.Indledning);
    k.IndkomstAar = cAar;
    k.HovedNr = 0;
    std::memset(&k.Beskrivelse, 0, sizeof k.Beskrivelse);
    k.Beskrivelse.Set(description);
    std::memset(&k.KundeId, 0, sizeof k.KundeId);
    std::memset(&k.HovedTekst, 0, sizeof k.HovedTekst);
    std::memset(k.PersonFlag, 1, sizeof k.PersonFlag);
    k.FaellesFlag[0] = k.FaellesFlag[1] = 1;
    k.HovedByte12[0] = k.HovedByte12[1] = 0;
    k.HovedByte3 = 0;
    k.HovedByte45[0] = k.HovedByte45[1] = 1;
    std::memset(k.HovedArbejde, 0, sizeof k.HovedArbejde);
    std::memset(k.Arbejde102, 0, sizeof k.Arbejde102);
    std::memset(k.Arbejde100, 0, sizeof k.Arbejde100);
  }
  // The setting is read only when a field needs it.
  auto programType = [&] {
    for (int p = p1; p <= p2; ++p) {
      const uint8_t t = k.RecInd.Bytes(cOfs2901).Value[p - 1];
      if (takeBeregningstype || (t != 1 && t != 2)) return GetBeregningstype(programIniFile);
    }
    return uint8_t{2};
  }();
  if (personSel == 0 && kolonneSel == 0) ClearAllePersonFelter(takeBeregningstype, k.RecInd, programType);
  for (int p = p1; p <= p2; ++p) {
    k.PersonOrd[p - 1] = 0;
    std::memset(k.PersonFlag[p - 1], 1, sizeof k.PersonFlag[p - 1]);
    if (personSel != 0 || kolonneSel != 0)
      for (int c = k1; c <= k2; ++c) ClearPersonFelter(p, c, takeBeregningstype, k.RecInd, programType);
    for (int i = 0; i < 4; ++i) {
      k.Tekst69[p - 1][i].Clear();
      k.Tekst40[p - 1][i].Clear();
    }
  }
}

void InitZediData(TKundeSession& s, uint8_t personSel, uint8_t kolonneSel, bool takeBeregningstype,
                  const std::string& description, const std::string& programIniFile) {
  InitZediRecord(s, personSel, kolonneSel, takeBeregningstype, description, programIniFile);
  int p1, p2, k1, k2;
  Omraade(personSel, p1, p2);
  Omraade(kolonneSel, k1, k2);
  TKundeRec& k = s.Kunde();
  TPrvdZediKundeObj& z = s.ZediKunde();
  if (personSel == 0) z.InitKundeFelter(0, 0, true);
  for (int p = p1; p <= p2; ++p)
    for (int c = k1; c <= k2; ++c) z.InitKundeFelter(p, c, false);
  CopyRecordToFelter(z, k);
}

void ClearFravalgteFelter(TIndRec& recInd, int person) {
  CheckRange(person, "Person");
  const uint8_t ordning = recInd.Bytes(cOfsFelt0184).Value[person - 1];
  auto clear = [&](const char* nr) {
    for (int c = 1; c <= 2; ++c) ClearPersonBeloebCelle(person, c, recInd.Belob(nr));
  };
  if (ordning == 1 || ordning == 3)
    for (const char* nr : kFravalgt1) clear(nr);
  if (ordning == 2 || ordning == 3)
    for (const char* nr : kFravalgt2) clear(nr);
}

bool AdjustDatoTilIndkomstAar(uint16_t& dato) {
  if (dato == NoDateNum) return false;
  uint16_t d, m, y;
  DecodeDateNum(dato, d, m, y);
  if (y == cAar) return false;
  // 29 February becomes 28 February, where the old rule stored the invalid date: the date is an
  // entered one (field 0366, the dates a transfer moves), and an invalid one would be lost from the
  // customer's data without a word at the next open; the end of February stays that.
  if (!IsValidDate(d, m, cAar)) d = 28;
  dato = EncodeDateNum(d, m, cAar);
  return true;
}
