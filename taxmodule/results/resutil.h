// The read-only grids of the result views: a store of rows per page (text, the two persons'
// figures rounded to whole kroner, the row style), the running sums a view builds its sum lines
// from, the shown text and colours of each cell, and the widths of the text column.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TEntryGrid;

inline constexpr int cResRaekker = 50;
inline constexpr int cResPersonKolBredde = 90;

// Kind and has-value of person 1, then of person 2.
struct TRowStyle {
  uint8_t Kind[2];
  uint8_t HasValue[2];
};
inline constexpr TRowStyle StyleBlank{{4, 4}, {0, 0}};
inline constexpr TRowStyle StyleNormal{{2, 2}, {1, 1}};
inline constexpr TRowStyle StyleSum{{3, 3}, {1, 1}};

// One person's figure of a row; Har false: the row has no figure for the person.
struct TResKilde {
  bool Har = false;
  double V = 0;
};
inline TResKilde Kilde(double v) { return {true, v}; }

enum : uint8_t { cResBeloeb = 0, cResDato = 1, cResTekst = 3 };

struct RowValue {
  int32_t TekstNr = 0;
  int32_t Ekstra = 0;
  uint8_t Art = cResBeloeb;
  double Vaerdi[2] = {0, 0};  // rounded
  bool HarKilde[2] = {false, false};
  bool Neg[2] = {false, false};
  uint16_t Dato[2] = {0, 0};
  std::string Tekst[2];
};

struct RowFormat {
  int32_t TekstBaggrund = 0;
  int32_t TekstFont = 0;
  TRowStyle Stil{};
  bool ReadOnly[2] = {false, false};
  int32_t PersonBaggrund[2] = {0, 0};
  int32_t BeloebFont = 0;
};

struct TResRaekke {
  std::string Tekst;
  RowValue Vaerdi;
  RowFormat Format;
  bool Skjult = false;
};

struct TResSide {
  std::array<TResRaekke, cResRaekker + 1> Raekker;  // row 0 is the heading
  uint8_t RowCounter = 1;                           // the next free row
};

// The page store of one view with its running sums and the text of the next unnumbered row.
class TResultatSider {
public:
  // Tekst: the account text of a number (it raises the texts file's error when the file is
  // missing, and that stops the fill).
  TResultatSider(int sider, std::function<std::string(int32_t)> tekst);

  int Antal() const { return static_cast<int>(FSider.size()); }
  TResSide& Side(int side);
  const TResSide& Side(int side) const;
  // A page's fill starts at row 1.
  void StartSide(int side);

  // The row is added at the page's next free row, which moves on; the row number is returned.
  // HideWhenZero hides a row whose present figures all round to 0, and shows it otherwise; every
  // other row is shown, so a refill leaves no hidden state behind. A negated row shows and sums
  // both figures with the sign turned.
  int AddAmountRow(int side, int32_t tekstNr, TResKilde p1, TResKilde p2, bool hideWhenZero,
                   const TRowStyle& stil, bool negated = false);
  int AddBlankRow(int side);
  int AddDateRow(int side, int32_t tekstNr, uint16_t dato1, uint16_t dato2, const TRowStyle& stil);
  int AddTextRow(int side, int32_t tekstNr, const std::string& tekst1, const std::string& tekst2,
                 const TRowStyle& stil);
  // The text the next row added with text number 0 takes.
  std::string NextRowText;

  void ResetSums() { FSum[0] = FSum[1] = 0; }
  void SetSums(double p1, double p2) { FSum[0] = p1, FSum[1] = p2; }
  void SetSum1(double v) { FSum[0] = v; }
  void SetSum2(double v) { FSum[1] = v; }
  double GetSum(int person) const;
  void AddToSums(bool negated, TResKilde p1, TResKilde p2);

  // What a cell shows: the column title in row 0, the row text in column 0, a person's figure
  // ("1.235", "-250", a date or a text) or a single blank where the row has none.
  std::string CellText(int side, int row, int col) const;
  // The page into a grid of three columns: texts, colours, locked cells, hidden rows, and the
  // row limit at the page's next free row.
  void VisSide(int side, TEntryGrid& grid) const;

private:
  TResRaekke& NyRaekke(int side, int32_t tekstNr, const TRowStyle& stil);
  void CheckRaekke(int side, int row) const;
  std::function<std::string(int32_t)> FTekst;
  std::vector<TResSide> FSider;
  double FSum[2] = {0, 0};
};

// The column titles.
inline constexpr const char* cResKolTitler[3] = {"Tekst", "Person 1", "Person 2"};

// The text column's width with N (0..2) person columns hidden; StoreSkrifter: more than 96
// pixels per inch.
int BaseTextColumnWidth(int hidden, bool storeSkrifter);
// The text column's width on a form of Width with the base width Base.
int CalcResultTextWidth(int width, int base, bool storeSkrifter);
