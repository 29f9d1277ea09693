#include "taxmodule/results/resutil.h"

#include <cfenv>
#include <cmath>

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/numdate.h"
#include "kit/widgets/entrygrid.h"

TResultatSider::TResultatSider(int sider, std::function<std::string(int32_t)> tekst)
    : FTekst(std::move(tekst)), FSider(static_cast<std::size_t>(sider)) {}

TResSide& TResultatSider::Side(int side) {
  if (side < 0 || side >= Antal()) throw ERangeError("Resultatside uden for 0.." + std::to_string(Antal() - 1));
  return FSider[static_cast<std::size_t>(side)];
}

const TResSide& TResultatSider::Side(int side) const { return const_cast<TResultatSider*>(this)->Side(side); }

void TResultatSider::StartSide(int side) { Side(side).RowCounter = 1; }

void TResultatSider::CheckRaekke(int side, int row) const {
  (void)Side(side);
  if (row < 1 || row > cResRaekker) throw ERangeError("Resultatrække uden for 1..50: " + std::to_string(row));
}

double TResultatSider::GetSum(int person) const {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return FSum[person - 1];
}

TResRaekke& TResultatSider::NyRaekke(int side, int32_t tekstNr, const TRowStyle& stil) {
  TResSide& s = Side(side);
  CheckRaekke(side, s.RowCounter);
  TResRaekke& r = s.Raekker[s.RowCounter];
  r = TResRaekke{};
  if (tekstNr != 0) {
    r.Tekst = FTekst ? FTekst(tekstNr) : std::string();
  } else {
    r.Tekst = NextRowText;
    NextRowText.clear();
  }
  r.Vaerdi.TekstNr = tekstNr;
  RowFormat& f = r.Format;
  f.Stil = stil;
  f.TekstBaggrund = clSilver;
  f.TekstFont = clBlack;
  f.BeloebFont = clBlack;
  for (int i = 0; i < 2; ++i) {
    switch (stil.Kind[i]) {
      case 2:
      case 4:
        f.PersonBaggrund[i] = clSilver;
        f.ReadOnly[i] = true;
        break;
      case 3:
        f.PersonBaggrund[i] = clGray;
        f.ReadOnly[i] = true;
        f.BeloebFont = clWhite;
        break;
      default:
        f.PersonBaggrund[i] = clWhite;
        break;
    }
  }
  // The text cell follows person 1's kind.
  if (stil.Kind[0] == 3) {
    f.TekstBaggrund = clGray;
    f.TekstFont = clWhite;
  } else if (stil.Kind[0] == 4) {
    f.TekstFont = clNavy;
  }
  ++s.RowCounter;
  return r;
}

int TResultatSider::AddAmountRow(int side, int32_t tekstNr, TResKilde p1, TResKilde p2, bool hideWhenZero,
                                 const TRowStyle& stil, bool negated) {
  TResRaekke& r = NyRaekke(side, tekstNr, stil);
  const TResKilde k[2] = {p1, p2};
  for (int i = 0; i < 2; ++i) {
    r.Vaerdi.HarKilde[i] = k[i].Har;
    r.Vaerdi.Vaerdi[i] = k[i].Har ? RoundDecimals(0, k[i].V) : 0;
    r.Vaerdi.Neg[i] = negated;
  }
  if (hideWhenZero && (p1.Har || p2.Har))
    r.Skjult = (!p1.Har || r.Vaerdi.Vaerdi[0] == 0) && (!p2.Har || r.Vaerdi.Vaerdi[1] == 0);
  AddToSums(negated, p1, p2);
  return Side(side).RowCounter - 1;
}

int TResultatSider::AddBlankRow(int side) { return AddAmountRow(side, 0, {}, {}, false, StyleBlank); }

int TResultatSider::AddDateRow(int side, int32_t tekstNr, uint16_t dato1, uint16_t dato2, const TRowStyle& stil) {
  TResRaekke& r = NyRaekke(side, tekstNr, stil);
  r.Vaerdi.Art = cResDato;
  r.Vaerdi.Dato[0] = dato1;
  r.Vaerdi.Dato[1] = dato2;
  r.Vaerdi.HarKilde[0] = r.Vaerdi.HarKilde[1] = true;
  return Side(side).RowCounter - 1;
}

int TResultatSider::AddTextRow(int side, int32_t tekstNr, const std::string& tekst1, const std::string& tekst2,
                               const TRowStyle& stil) {
  TResRaekke& r = NyRaekke(side, tekstNr, stil);
  r.Vaerdi.Art = cResTekst;
  r.Vaerdi.Tekst[0] = Cp1252Truncate(tekst1, 20);
  r.Vaerdi.Tekst[1] = Cp1252Truncate(tekst2, 20);
  r.Vaerdi.HarKilde[0] = r.Vaerdi.HarKilde[1] = true;
  return Side(side).RowCounter - 1;
}

void TResultatSider::AddToSums(bool negated, TResKilde p1, TResKilde p2) {
  const TResKilde k[2] = {p1, p2};
  for (int i = 0; i < 2; ++i) {
    const double v = k[i].Har ? RoundDecimals(0, k[i].V) : 0;
    FSum[i] += negated ? -v : v;
  }
}

std::string TResultatSider::CellText(int side, int row, int col) const {
  if (col < 0 || col > 2) throw ERangeError("Resultatkolonne uden for 0..2: " + std::to_string(col));
  if (row == 0) return cResKolTitler[col];
  if (row > cResRaekker) return {};
  CheckRaekke(side, row);
  const TResRaekke& r = Side(side).Raekker[static_cast<std::size_t>(row)];
  if (col == 0) return r.Tekst;
  const int i = col - 1;
  if (!r.Format.Stil.HasValue[i]) return " ";
  switch (r.Vaerdi.Art) {
    case cResDato: return DateNumToStr(r.Vaerdi.Dato[i], ".", true);
    case cResTekst: return r.Vaerdi.Tekst[i];
    default: {
      double v = r.Vaerdi.Vaerdi[i];
      // A negated zero is shown as 0, never as a minus zero.
      if (r.Vaerdi.Neg[i] && v != 0) v = -v;
      return FormatAmount(0, 0, true, v);
    }
  }
}

void TResultatSider::VisSide(int side, TEntryGrid& g) const {
  const TResSide& s = Side(side);
  g.SetRowCount(s.RowCounter);
  for (int c = 0; c < 3; ++c) g.Cell(0, c).Text = cResKolTitler[c];
  for (int row = 1; row < s.RowCounter; ++row) {
    const TResRaekke& r = s.Raekker[static_cast<std::size_t>(row)];
    g.SetRowHidden(row, r.Skjult);
    for (int c = 0; c < 3; ++c) {
      TCell& cell = g.Cell(row, c);
      cell.Text = CellText(side, row, c);
      cell.Locked = true;
      if (c == 0) {
        cell.Color = r.Format.TekstBaggrund;
        cell.FontColor = r.Format.TekstFont;
      } else {
        const int i = c - 1;
        cell.Color = r.Format.PersonBaggrund[i];
        cell.FontColor = r.Format.Stil.Kind[i] == 3 ? r.Format.BeloebFont : clBlack;
      }
      cell.Bold = false;
    }
  }
}

int BaseTextColumnWidth(int hidden, bool storeSkrifter) {
  if (hidden < 0 || hidden > 2) throw ERangeError("Skjulte kolonner uden for 0..2: " + std::to_string(hidden));
  if (!storeSkrifter) return 278 + cResPersonKolBredde * hidden;
  return hidden == 0 ? 318 : 298 + 94 * hidden;
}

int CalcResultTextWidth(int width, int base, bool storeSkrifter) {
  if (storeSkrifter) {
    // Halves to even, as the runtime's rounding does.
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    base = 500 - static_cast<int>(std::nearbyint((500 - base) * 1.25));
    std::fesetround(old);
  }
  return width + base - 500;
}
