// The line blocks every business printout is made of: the line record and its fillers, the
// pending line that gets its type when the next line is known, zero suppression, the amount
// and text formats, the section titles and subtitles, and the block writer that lays a block
// out as one table in one of eight column layouts under the section's shaded title box.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class TProgPrint;
class TTablePrint;
class TVirkSession;

// One printed line. Type: 1 heading, 2 plain text, 3 amount, 4 last amount before a total
// (underlined), 5 intermediate total, 6 total, 7 empty line, 8 text, 9 column headings; a
// two-digit type acts as its tens digit, and in layout 5 its units digit empties a column.
struct LinPrintType {
  uint8_t Type = 0;
  std::string Tekst;   // up to 80 characters
  std::string Tekst2;  // up to 20 characters: the value column of layouts 4 and 6
  std::array<double, 5> Beloeb{};
};
using TLinPrintLinjer = std::vector<LinPrintType>;

// Each clears the record, then sets what it names; the texts are cut to their lengths.
void MakeLin(uint8_t type, const std::string& tekst, LinPrintType& rec);
void MakeLin2Txt(uint8_t type, const std::string& tekst, const std::string& tekst2, LinPrintType& rec);
void MakeLin1Tal(uint8_t type, const std::string& tekst, LinPrintType& rec, double b1);
void MakeLin2Tal(uint8_t type, const std::string& tekst, LinPrintType& rec, double b1, double b2);
void MakeLin2Txt2Tal(uint8_t type, const std::string& tekst, const std::string& tekst2, LinPrintType& rec, double b1,
                     double b2);
void MakeLin3Tal(uint8_t type, const std::string& tekst, LinPrintType& rec, double b1, double b2, double b3);
void MakeLin5Tal(uint8_t type, const std::string& tekst, LinPrintType& rec, const std::array<double, 5>& b);

// The line appended to Lines, filled by the maker.
LinPrintType& AddLin(TLinPrintLinjer& lines);

// Pending lines: a section stores a line and flushes it with the type the next line decides.
struct LinSkrivType {
  std::string Tekst;
  double Beloeb = 0;
  bool Fyldt = false;
};
struct LinSkriv2Txt2TalType {
  std::string Tekst, Tekst2;
  double Beloeb1 = 0, Beloeb2 = 0;
  bool Fyldt = false;
};
void SetLinSkriv(const std::string& tekst, LinSkrivType& buf, double beloeb);
// A filled buffer becomes the next line of Lines with Type; the buffer is cleared either way.
void FlushLinSkriv(uint8_t type, LinSkrivType& buf, TLinPrintLinjer& lines);
// A line of a chain: when Vis, the pending line is flushed as type 3 and this one is pending.
void NextLinSkriv(bool vis, const std::string& tekst, LinSkrivType& buf, double beloeb, TLinPrintLinjer& lines);
// The end of a chain: the pending line as type 4 (underlined), then the total as type 6.
void EndLinSkriv(const std::string& tekst, LinSkrivType& buf, double total, TLinPrintLinjer& lines);
void SetLinSkriv2Txt2Tal(const std::string& tekst, const std::string& tekst2, LinSkriv2Txt2TalType& buf, double b1,
                         double b2);
void FlushLinSkriv2Txt2Tal(uint8_t type, LinSkriv2Txt2TalType& buf, TLinPrintLinjer& lines);

// The program's two print settings under its key "Print"; both count as on where missing.
struct TVirkPrintSettings {
  bool NoZero = true;  // "Undertryk nul-beløb linjer"
  bool Grafik = true;  // "Udskriv grafisk": every cell framed
};
TVirkPrintSettings ReadVirkPrintSettings();
void WriteVirkPrintSettings(const TVirkPrintSettings& s);

// The amount rounded to whole kroner (half away from zero) is not 0.
bool IsNonZeroAmount(double beloeb);

// What a printout's sections read: the business data and the settings, read once per printout.
struct TVirkPrintData {
  const TVirkSession& Session;
  TVirkPrintSettings Settings;
  bool IsNoZeroOn() const { return Settings.NoZero; }
  // Zero suppression off, or the amount is not 0 kroner.
  bool ShowAmountLine(double beloeb) const { return !IsNoZeroOn() || IsNonZeroAmount(beloeb); }
};

// The income year moved by Offset years ("2009", and -1 gives "2008") for the printouts' texts.
std::string VirkYearText(int offset = 0);

// Whole kroner with "." between thousands and a leading minus: -1234.5 gives "-1.235".
std::string FormatLinAmount(double beloeb);
// The text column of a line type: bold for 1, 5 and 6, a single blank for 7 and for an empty
// text; a "#" of the text prints as itself.
std::string FormatLinText(const std::string& tekst, uint8_t type);
// A value column's text by line type: underlined for 4 unless framed, bold for 5 and 6.
std::string FormatLinCellText(uint8_t type, const std::string& tekst, bool grafik);
// An amount column: empty for the types without amounts (1, 2, 7, 8, 9).
std::string FormatLinAmountText(uint8_t type, double beloeb, bool grafik);

// Titles 1..22 (6, 13, 14, 16 and any other number: empty).
std::string GetSectionTitle(int nr);
// Kind 0: "VIRKSOMHED : " and the name of business Virk (cut to 46); 1, 2 the person's name;
// 3 both names joined by " og "; another kind is empty.
std::string GetSectionSubtitle(const TVirkSession& s, int virk, int kind);

// The block writer of one printout run, on the print form's print and table components.
class TVirkBlockWriter {
public:
  TVirkBlockWriter(const TVirkPrintData& data, TProgPrint& progPrint, TTablePrint& tablePrint);

  // Lays Lines out in Layout (1..8) under title TitleNo. SectionStart is the caller's: set
  // before a section's first block; the block that prints clears it. No lines: nothing.
  void PrintLinBlock(uint8_t layout, int virk, int subtitleKind, uint8_t& sectionStart, const TLinPrintLinjer& lines,
                     int titleNo);
  // Margins 1 cm, Times New Roman 10 point, table mode off.
  void SetupPrintPage();
  // The title box as the repeated table head; the first section prints it once more directly.
  void PrintSectionTitle(const std::string& title, const std::string& subtitle, bool first);
  void PrintTitleBox(const std::string& title, const std::string& subtitle);

  const TVirkPrintData& Data;
  TProgPrint& ProgPrint;
  TTablePrint& TablePrint;
  // Set by the printout driver before its first section, cleared by the first block.
  uint8_t FirstSection = 1;
  // Layout 7's five column headings for a title; the simulation printouts give them.
  std::function<std::array<std::string, 5>(int titleNo)> SimulationColumnTexts;

  // Each section of the person in layout 1 under title TitleNo, as one section of the document.
  using TPersonSection = std::function<void(const TVirkPrintData&, int person, TLinPrintLinjer&)>;
  void PrintPersonSections(int person, int titleNo, std::initializer_list<TPersonSection> sections);

private:
  void SetupColumns(uint8_t layout, bool grafik);
  void CellText(int16_t column, const std::string& text);
};
