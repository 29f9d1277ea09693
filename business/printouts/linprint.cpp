#include "business/printouts/linprint.h"

#include "base/numdate.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "business/core/pslberegning.h"
#include "business/core/virkflag.h"
#include "business/core/virksession.h"
#include "print/prtblock.h"
#include "print/prtcanvas.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"

namespace {

constexpr int cTekstLen = 80;
constexpr int cTekst2Len = 20;
constexpr int32_t cTitelGraa = 0xE6E6E6;  // RGB(230, 230, 230)

// The type a two-digit type acts as.
uint8_t BaseType(uint8_t type) { return type >= 10 ? static_cast<uint8_t>(type / 10) : type; }

// Line types whose amount columns stay blank.
bool HarIngenBeloeb(uint8_t type) {
  const uint8_t t = BaseType(type);
  return t == 1 || t == 2 || t == 7 || t == 8 || t == 9;
}

// A "#" of the data would be read as a format code of the document.
std::string UdenKoder(const std::string& s) { return ReplaceAllStr("#", "##", s); }

void Fyld(LinPrintType& rec, uint8_t type, const std::string& tekst, const std::string& tekst2) {
  rec = LinPrintType{};
  rec.Type = type;
  rec.Tekst = LeftStr(tekst, cTekstLen);
  rec.Tekst2 = LeftStr(tekst2, cTekst2Len);
}

}  // namespace

void MakeLin(uint8_t type, const std::string& tekst, LinPrintType& rec) { Fyld(rec, type, tekst, {}); }

void MakeLin2Txt(uint8_t type, const std::string& tekst, const std::string& tekst2, LinPrintType& rec) {
  Fyld(rec, type, tekst, tekst2);
}

void MakeLin1Tal(uint8_t type, const std::string& tekst, LinPrintType& rec, double b1) {
  Fyld(rec, type, tekst, {});
  rec.Beloeb[0] = b1;
}

void MakeLin2Tal(uint8_t type, const std::string& tekst, LinPrintType& rec, double b1, double b2) {
  Fyld(rec, type, tekst, {});
  rec.Beloeb[0] = b1;
  rec.Beloeb[1] = b2;
}

void MakeLin2Txt2Tal(uint8_t type, const std::string& tekst, const std::string& tekst2, LinPrintType& rec, double b1,
                     double b2) {
  Fyld(rec, type, tekst, tekst2);
  rec.Beloeb[0] = b1;
  rec.Beloeb[1] = b2;
}

void MakeLin3Tal(uint8_t type, const std::string& tekst, LinPrintType& rec, double b1, double b2, double b3) {
  Fyld(rec, type, tekst, {});
  rec.Beloeb[0] = b1;
  rec.Beloeb[1] = b2;
  rec.Beloeb[2] = b3;
}

void MakeLin5Tal(uint8_t type, const std::string& tekst, LinPrintType& rec, const std::array<double, 5>& b) {
  Fyld(rec, type, tekst, {});
  rec.Beloeb = b;
}

LinPrintType& AddLin(TLinPrintLinjer& lines) { return lines.emplace_back(); }

void SetLinSkriv(const std::string& tekst, LinSkrivType& buf, double beloeb) {
  buf.Tekst = tekst;
  buf.Beloeb = beloeb;
  buf.Fyldt = true;
}

void FlushLinSkriv(uint8_t type, LinSkrivType& buf, TLinPrintLinjer& lines) {
  if (buf.Fyldt) MakeLin1Tal(type, buf.Tekst, AddLin(lines), buf.Beloeb);
  buf = LinSkrivType{};
}

void NextLinSkriv(bool vis, const std::string& tekst, LinSkrivType& buf, double beloeb, TLinPrintLinjer& lines) {
  if (!vis) return;
  FlushLinSkriv(3, buf, lines);
  SetLinSkriv(tekst, buf, beloeb);
}

void EndLinSkriv(const std::string& tekst, LinSkrivType& buf, double total, TLinPrintLinjer& lines) {
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, tekst, AddLin(lines), total);
}

void SetLinSkriv2Txt2Tal(const std::string& tekst, const std::string& tekst2, LinSkriv2Txt2TalType& buf, double b1,
                         double b2) {
  buf.Tekst = tekst;
  buf.Tekst2 = tekst2;
  buf.Beloeb1 = b1;
  buf.Beloeb2 = b2;
  buf.Fyldt = true;
}

void FlushLinSkriv2Txt2Tal(uint8_t type, LinSkriv2Txt2TalType& buf, TLinPrintLinjer& lines) {
  if (buf.Fyldt) MakeLin2Txt2Tal(type, buf.Tekst, buf.Tekst2, AddLin(lines), buf.Beloeb1, buf.Beloeb2);
  buf = LinSkriv2Txt2TalType{};
}

TVirkPrintSettings ReadVirkPrintSettings() {
  const std::string key = GetAppRegKey("Print");
  TVirkPrintSettings s;
  s.NoZero = ReadBoolFromRegDB(0, key, "NoZero", true);
  s.Grafik = ReadBoolFromRegDB(0, key, "Grafik", true);
  return s;
}

void WriteVirkPrintSettings(const TVirkPrintSettings& s) {
  const std::string key = GetAppRegKey("Print");
  WriteBoolToRegDB(0, key, "Grafik", s.Grafik);
  WriteBoolToRegDB(0, key, "NoZero", s.NoZero);
}

bool IsNonZeroAmount(double beloeb) { return RoundByRule(rrHalfAwayFromZero, beloeb) != 0; }

std::string VirkYearText(int offset) { return std::to_string(cVirkIndkomstAar + offset); }

std::string FormatLinAmount(double beloeb) { return FormatAmount(0, 0, true, beloeb); }

std::string FormatLinText(const std::string& tekst, uint8_t type) {
  std::string t = TrimBlanks(tekst);
  const uint8_t base = BaseType(type);
  if (base == 7 || t.empty()) return " ";
  t = UdenKoder(t);
  if (base == 1 || base == 5 || base == 6) return "#B" + t + "#b";
  return t;
}

std::string FormatLinCellText(uint8_t type, const std::string& tekst, bool grafik) {
  std::string t = UdenKoder(TrimBlanks(tekst));
  if (t.empty()) return t;
  const uint8_t base = BaseType(type);
  if (base == 4 && !grafik) return "#U" + t + "#u";
  if (base == 5 || base == 6) return "#B" + t + "#b";
  return t;
}

std::string FormatLinAmountText(uint8_t type, double beloeb, bool grafik) {
  if (HarIngenBeloeb(type)) return {};
  return FormatLinCellText(type, FormatLinAmount(beloeb), grafik);
}

std::string GetSectionTitle(int nr) {
  switch (nr) {
    case 1: return "STAMOPLYSNINGER";
    case 2: return "HOVEDTAL FRA RESULTAT OG BALANCE";
    case 3: return "VSO OPLYSNINGER";
    case 4: return "KAO OPLYSNINGER";
    case 5: return "OVERSKUDSDISPONERING";
    case 7: return "VIRKSOMHEDSSKEMA";
    case 8: return "VIRKSOMHEDSSKATTEORDNINGEN - RESULTATSKEMA";
    case 9: return "KONCENTRERET SUMSKEMA";
    case 10: return "Simulering valg af ordning";
    case 11: return "AFKASTGRUNDLAG ULTIMO";
    case 12: return "Simulering overførsel til medarbejdende ægtefælle";
    case 15: return "Simulering opsparet overskud";
    case 17: return "Simulering opsparet overskud/topskat/mellemskat";
    case 18: return "Simulering medarbejdende ægtefælle/topskat/mellemskat";
    case 19: return "Simulering personlig indkomst";
    case 20: return "Simulering personlig indkomst/topskat/mellemskat";
    case 21: return "VSO OVERBLIK";
    case 22: return "Simulering personlig indkomst/topskat personlig indkomst/mellemskat";
    default: return {};
  }
}

std::string GetSectionSubtitle(const TVirkSession& s, int virk, int kind) {
  std::string t;
  switch (kind) {
    case 0: {
      const std::string navn = virk >= 1 && virk <= s.Data().AntalVirk ? s.Virk(virk).VirkNavnZedi.Get() : "";
      t = LeftStr("VIRKSOMHED : " + navn, 46);
      break;
    }
    case 1:
    case 2: t = GetPersonNavn(s, kind); break;
    case 3: t = GetPersonNavn(s, 1) + " og " + GetPersonNavn(s, 2); break;
    default: break;
  }
  return TrimBlanks(t);
}

// ---- The block writer ----

TVirkBlockWriter::TVirkBlockWriter(const TVirkPrintData& data, TProgPrint& progPrint, TTablePrint& tablePrint)
    : Data(data), ProgPrint(progPrint), TablePrint(tablePrint) {}

void TVirkBlockWriter::SetupPrintPage() {
  ProgPrint.SetTopMargin(1.0);
  ProgPrint.SetBotMargin(1.0);
  ProgPrint.SetLeftMargin(1.0);
  ProgPrint.SetRightMargin(1.0);
  ProgPrint.SetFontName("Times New Roman");
  ProgPrint.SetFontSize(10);
  ProgPrint.SetTableOn(false);
}

void TVirkBlockWriter::CellText(int16_t column, const std::string& text) {
  TablePrint.BeginCell(column);
  ProgPrint.AddText(text);
  TablePrint.EndCell();
}

void TVirkBlockWriter::PrintTitleBox(const std::string& title, const std::string& subtitle) {
  ProgPrint.SetFontBold(false);
  TablePrint.ClearColumns();
  TSingCell& c = TablePrint.Cell(0);
  c.SetWidth(15);
  c.SetAutoWidth(true);
  c.SetTopLine(1);
  c.SetBotLine(1);
  c.SetLeftLine(1);
  c.SetRightLine(1);
  c.SetLeftMargin(0.1);
  c.SetRightMargin(0.1);
  c.SetShade(cTitelGraa);
  TablePrint.SetAvailableWidth(ProgPrint.GetPaperWidth() - ProgPrint.GetLeftMargin() - ProgPrint.GetRightMargin());
  CellText(0, UdenKoder(title));
  ProgPrint.NewLine();
  CellText(0, UdenKoder(subtitle));
  ProgPrint.NewLine();
  c.SetTopLine(0);
  c.SetBotLine(0);
  c.SetLeftLine(0);
  c.SetRightLine(0);
  c.SetShade(clWhite);
  CellText(0, "");
  ProgPrint.NewLine();
}

void TVirkBlockWriter::PrintSectionTitle(const std::string& title, const std::string& subtitle, bool first) {
  ProgPrint.SetTableOn(true);
  TablePrint.BeginTableHead();
  PrintTitleBox(title, subtitle);
  TablePrint.EndTableHead();
  // The first page has begun already: its head would show only from the next page on.
  if (first) PrintTitleBox(title, subtitle);
}

void TVirkBlockWriter::SetupColumns(uint8_t layout, bool grafik) {
  std::vector<double> widths;
  switch (layout) {
    case 1: widths = {15, 3.2}; break;
    case 2: widths = {15, 3.2, 3.2}; break;
    case 3: widths = {15, 0}; break;
    case 4: widths = {15, 4.7}; break;
    case 5: widths = {15, 3.2, 3.2}; break;
    case 6: widths = {15, 0.5, 1.5, 3.2}; break;
    case 7: widths = {0.5, 3.2, 3.2, 3.2, 3.2, 3.2}; break;
    case 8: widths = {15, 3.2, 3.2, 3.2}; break;
    default: widths = {15}; break;
  }
  TablePrint.ClearColumns();
  const int32_t line = grafik ? 1 : 0;
  for (std::size_t k = 0; k < widths.size(); ++k) {
    TSingCell& c = TablePrint.Cell(static_cast<uint16_t>(k));
    c.SetWidth(widths[k]);
    c.SetLeftMargin(0.1);
    c.SetRightMargin(0.1);
    c.SetTopLine(line);
    c.SetBotLine(line);
    c.SetLeftLine(line);
    c.SetRightLine(line);
    c.SetShade(clWhite);
    c.SetAutoWidth(k == 0);
    c.SetJust(k == 0 ? 0 : 2);
  }
  TablePrint.SetAvailableWidth(ProgPrint.GetPaperWidth() - ProgPrint.GetLeftMargin() - ProgPrint.GetRightMargin());
}

void TVirkBlockWriter::PrintLinBlock(uint8_t layout, int virk, int subtitleKind, uint8_t& sectionStart,
                                     const TLinPrintLinjer& lines, int titleNo) {
  if (lines.empty()) return;
  const bool grafik = Data.Settings.Grafik;
  if (sectionStart) {
    const bool first = FirstSection != 0;
    if (first) SetupPrintPage();
    PrintSectionTitle(GetSectionTitle(titleNo), GetSectionSubtitle(Data.Session, virk, subtitleKind), first);
    if (!first) ProgPrint.NewPage();
    FirstSection = 0;
    sectionStart = 0;
  } else {
    // The gap never begins a page: a page begun on it would lack the title box, which repeats
    // only in table mode. The block after it makes the break, under the title box.
    const bool keptNoBreak = ProgPrint.GetNoPageBreak();
    ProgPrint.SetTableOn(false);
    ProgPrint.SetNoPageBreak(true);
    ProgPrint.NewLine();
    ProgPrint.SetNoPageBreak(keptNoBreak);
    ProgPrint.SetTableOn(true);
  }
  ProgPrint.SetTableOn(true);
  ProgPrint.StartBlock("VirkBlok", bt_PageProtect);
  SetupColumns(layout, grafik);

  std::array<std::string, 5> overskrifter;
  if (layout == 7 && SimulationColumnTexts) overskrifter = SimulationColumnTexts(titleNo);
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const LinPrintType& l = lines[r];
    const uint8_t base = BaseType(l.Type);
    if (!(layout == 7 && r == 0)) CellText(0, FormatLinText(l.Tekst, l.Type));
    auto beloeb = [&](int16_t col, double v) { CellText(col, FormatLinAmountText(l.Type, v, grafik)); };
    if (base == 9 && (layout == 1 || layout == 2 || layout == 8)) {
      const char* heads[] = {"PERSON 1", "PERSON 2", "BEGGE"};
      const int n = layout == 1 ? 1 : layout == 2 ? 2 : 3;
      for (int k = 0; k < n; ++k) CellText(static_cast<int16_t>(k + 1), heads[k]);
    } else if (base != 9) {
      switch (layout) {
        case 1: beloeb(1, l.Beloeb[0]); break;
        case 2:
          beloeb(1, l.Beloeb[0]);
          beloeb(2, l.Beloeb[1]);
          break;
        case 4: CellText(1, FormatLinCellText(l.Type, l.Tekst2, grafik)); break;
        case 5: {
          const int units = l.Type >= 10 ? l.Type % 10 : 0;
          if (units != 1) beloeb(1, l.Beloeb[0]);
          if (units != 2) beloeb(2, l.Beloeb[1]);
          break;
        }
        case 6: {
          CellText(1, FormatLinCellText(l.Type, l.Tekst2, grafik));
          const double a = l.Beloeb[0];
          // Whole numbers in four places without separators; a wider one shows as asterisks.
          std::string fire;
          if (!HarIngenBeloeb(l.Type))
            fire = IsNonZeroAmount(a) ? FormatLinCellText(l.Type, FormatAmount(4, 0, false, a), grafik) : "    ";
          CellText(2, fire);
          beloeb(3, l.Beloeb[1]);
          break;
        }
        case 7:
          for (int k = 0; k < 5; ++k) {
            if (r == 0) CellText(static_cast<int16_t>(k + 1), FormatLinCellText(l.Type, overskrifter[k], grafik));
            else beloeb(static_cast<int16_t>(k + 1), l.Beloeb[k]);
          }
          break;
        case 8:
          for (int k = 0; k < 3; ++k) beloeb(static_cast<int16_t>(k + 1), l.Beloeb[k]);
          break;
        default: break;
      }
    }
    ProgPrint.NewLine();
  }
  ProgPrint.EndBlock(bac_PageProtect);
  ProgPrint.SetTableOn(false);
}

void TVirkBlockWriter::PrintPersonSections(int person, int titleNo, std::initializer_list<TPersonSection> sections) {
  uint8_t start = 1;
  TLinPrintLinjer lines;
  for (const TPersonSection& section : sections) {
    section(Data, person, lines);
    PrintLinBlock(1, 0, person, start, lines, titleNo);
  }
}
