#include "print/prthefo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/cp1252.h"
#include "base/floattekst.h"
#include "base/prompt.h"
#include "base/exception.h"
#include "base/tpstring.h"
#include "base/sysmulti.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "print/prtglo.h"

namespace {

template <class T>
void Put(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}


std::string ColorText(int32_t color) {
  static const struct { int32_t Value; const char* Name; } names[] = {
      {0x000000, "clBlack"}, {0x000080, "clMaroon"}, {0x008000, "clGreen"}, {0x008080, "clOlive"},
      {0x800000, "clNavy"},  {0x800080, "clPurple"}, {0x808000, "clTeal"},  {0x808080, "clGray"},
      {0xC0C0C0, "clSilver"}, {0x0000FF, "clRed"},   {0x00FF00, "clLime"},  {0x00FFFF, "clYellow"},
      {0xFF0000, "clBlue"},  {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"}, {0xFFFFFF, "clWhite"}};
  for (const auto& n : names)
    if (n.Value == color) return n.Name;
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<uint32_t>(color));
  return buf;
}

}  // namespace

TPrintDlg::TPrintDlg() {
  InitCodeList();
  ResetCells();
}

void TPrintDlg::InitCodeList() {
  PrintCodeList.Clear();
  for (const char* name :
       {"Cpr-numre", "Cpr-nummer person 1", "Cpr-nummer person 2", "Dato", "Firmaemail", "Firmafax", "Firmanavn",
        "Firmatelefon", "Firmaadresse 1", "Firmaadresse 2", "Klokken", "Kundenavne", "Kundenavn 1", "Kundenavn 2",
        "Kundenummer", "Løbenummer", "Løbenummer tekst", "Programnavn", "Sektionsnavn", "Side", "Sider ialt"})
    PrintCodeList.AddCode(name, true);
}

void TPrintDlg::InitZediCodeList() {
  PrintCodeList.Clear();
  for (const char* name :
       {"Cpr-nummer person 1", "Cpr-nummer person 2", "Cpr-numre", "Dato", "Firmaemail", "Firmafax", "Firmanavn",
        "Firmatelefon", "Firmaadresse 1", "Firmaadresse 2", "Klokken", "Kundenavn 1", "Kundenavn 2", "Kundenavne",
        "Kundenummer", "Løbenummer", "Løbenummer tekst", "Programnavn"})
    PrintCodeList.AddCode(name, true);
  PrintCodeList.AddCode("Sektionsnavn", false);
  PrintCodeList.AddCode("Side", true);
  PrintCodeList.AddCode("Sider ialt", true);
}

void TPrintDlg::ResetCells() {
  PrtCellsPageOne.Reset();
  PrtCellsRemainPages.Reset();
}

bool TPrintDlg::ExecuteOnPage(int32_t pageKind, const std::function<bool(TPrintDlg&)>& showEditor) {
  if (TrimBlanks(FileName).empty()) throw Exception(std::string(ClassName()) + ".FileName skal være udfyldt");
  OpenPageKind = pageKind == 0 ? 0 : 1;
  LoadFromFile();
  if (!showEditor || !showEditor(*this)) return false;
  SaveToFile();
  return true;
}

TPrtCellList& TPrintDlg::GetCells(int32_t pageKind) {
  LoadFromFile();
  return pageKind == 0 ? PrtCellsPageOne : PrtCellsRemainPages;
}

bool TPrintDlg::GetMargin() {
  LoadFromFile();
  return Margin;
}

void TPrintDlg::GetLineInfo(int32_t pageKind, std::array<bool, 3>& lines) {
  LoadFromFile();
  if (pageKind == 0) lines = IncludeLinePageOne;
  else if (pageKind == 1) lines = IncludeLineRemainPages;
}

void TPrintDlg::LoadFromFile() {
  const std::string path = FindFileNoCase(FileName);
  if (!PlatformFileExists(path)) {
    ResetCells();
    FileCut = false;
    return;
  }
  std::string bytes, refusal;
  if (const int err = ReadTextFile(path, bytes, &refusal); err != 0)
    throw EPrtError(!refusal.empty() ? refusal : "Kan ikke læse " + FileName + ": " + std::strerror(err));
  LoadFromBytes(bytes);
}

void TPrintDlg::LoadFromBytes(const std::string& bytes) {
  // Read into fresh lists: a file that is refused leaves the definition as it was.
  TPrtCellList pageOne, remain;
  pageOne.Reset();
  remain.Reset();
  std::array<bool, 3> linesOne = IncludeLinePageOne, linesRemain = IncludeLineRemainPages;
  bool margin = Margin;
  TDefFileReader in(bytes);
  double version = cDefFileVersion;
  int32_t count = 0;
  if (in.ReadValue(version) && in.ReadValue(count)) {
    for (int32_t i = 0; i < 9; ++i) pageOne.GetCell(i)->LoadFromStream(in, version);
    if (in.ReadValue(count)) {
      for (int32_t i = 0; i < 9; ++i) remain.GetCell(i)->LoadFromStream(in, version);
      uint8_t b = 0;
      for (bool& f : linesOne)
        if (in.ReadValue(b)) f = b != 0;
      for (bool& f : linesRemain)
        if (in.ReadValue(b)) f = b != 0;
      if (in.ReadValue(b)) margin = b != 0;
    }
  }
  FileCut = in.AtEnd();
  std::swap(PrtCellsPageOne, pageOne);
  std::swap(PrtCellsRemainPages, remain);
  IncludeLinePageOne = linesOne;
  IncludeLineRemainPages = linesRemain;
  Margin = margin;
}

std::string TPrintDlg::SaveToBytes() const {
  std::string out;
  out.reserve(cDefFileSize);
  Put<double>(out, cDefFileVersion);
  for (const TPrtCellList* list : {&PrtCellsPageOne, &PrtCellsRemainPages}) {
    Put<int32_t>(out, 9);
    for (int32_t i = 0; i < 9; ++i) list->GetCell(i)->SaveToStream(out);
  }
  for (bool f : IncludeLinePageOne) Put<uint8_t>(out, f);
  for (bool f : IncludeLineRemainPages) Put<uint8_t>(out, f);
  Put<uint8_t>(out, Margin);
  return out;
}

void TPrintDlg::SaveToFile() {
  int err = 0;
  if (!AtomicWriteFile(PlatformFileTarget(FileName), SaveToBytes(), &err))
    throw EPrtError("Kan ikke gemme " + FileName + ": " + std::strerror(err));
  if (DebugOn) WriteDebugFile();
}

void TPrintDlg::InitDefault(const std::array<const char*, 9>& texts, bool centreMiddle, bool linesShown) {
  ResetCells();
  for (int32_t n = 1; n <= 9; ++n) {
    TPrtCell& c = *PrtCellsPageOne.GetCell(n - 1);
    c.Font.Name = "Times New Roman";
    c.Font.SetSize(10);
    c.Text = texts[static_cast<std::size_t>(n - 1)];
    if (n == 1 || n == 4) c.Font.Style = TFontDesc::fsBold;
    if (n % 3 == 0) c.Adjustment = 1;
    if (n % 3 == 2 && centreMiddle) c.Adjustment = 2;
    *PrtCellsRemainPages.GetCell(n - 1) = c;
  }
  IncludeLinePageOne = {linesShown, linesShown, linesShown};
  IncludeLineRemainPages = IncludeLinePageOne;
}

void TPrintDlg::InitIfMissing(const std::array<const char*, 9>& texts, bool centreMiddle, bool linesShown) {
  if (!PlatformFileExists(FindFileNoCase(FileName))) {
    InitDefault(texts, centreMiddle, linesShown);
    SaveToFile();
  }
  LoadFromFile();
  // Else the pages print without the lines the file was to give, and nobody is told.
  if (FileCut)
    ShowWarning("Filen med top- eller bundtekster " + FileName +
                " kan ikke læses, da den er beskadiget.\r\nUdskrifterne får ikke disse tekster, før de er defineret igen.");
}

namespace {
constexpr std::array<const char*, 9> cNoTexts{"", "", "", "", "", "", "", "", ""};
}  // namespace

void TPrintDlg::InitDanishHeader() {
  InitIfMissing({"%Programnavn%", "", "Side %Side% af  %Sider ialt%", "%Firmanavn%", "", "Dato %Dato%", "", "",
                 "Kl. %Klokken%"},
                true, true);
}

void TPrintDlg::InitEnglishHeader() {
  InitIfMissing({"%Programnavn%", "", "Page %Side% of  %Sider ialt%", "%Firmanavn%", "", "Date %Dato%", "", "",
                 "Time %Klokken%"},
                false, true);
}

void TPrintDlg::InitKundeDesign(bool footer, const std::string& indkomstAar) {
  const std::string year = "Indkomståret " + indkomstAar;
  const std::array<const char*, 9> header = {"%Kundenavne%", year.c_str(), "Side %Side% af %Sider ialt%",
                                             "Kundenr. %Kundenummer%", "", "Dato %Dato%", "", "", ""};
  const std::array<const char*, 9> foot = {"%Firmanavn%", "", "%Programnavn%", "", "", "", "", "", ""};
  InitDefault(footer ? foot : header, true, true);
  IncludeLinePageOne = {true, !footer, false};
  IncludeLineRemainPages = IncludeLinePageOne;
}

void TPrintDlg::InitDanishFooter() { InitIfMissing(cNoTexts, true, false); }
void TPrintDlg::InitEnglishFooter() { InitIfMissing(cNoTexts, false, false); }

void TPrintDlg::WriteDebugFile() const {
  std::ostringstream t;
  const char* nl = "\r\n";
  auto yes = [](bool b) { return std::string(BooleanTexts[b ? 1 : 0]); };
  t << "Version : 1.02" << nl << nl;
  const struct { const TPrtCellList* List; const char* Name; } lists[] = {
      {&PrtCellsPageOne, "PrtCellsPageOne"}, {&PrtCellsRemainPages, "PrtCellsRemainPages"}};
  for (const auto& l : lists) {
    t << nl << "*** Start " << l.Name << " ***" << nl;
    for (int32_t i = 0; i < l.List->Count(); ++i) {
      const TPrtCell& c = *l.List->GetCell(i);
      std::string font = c.Font.Name + ", " + std::to_string(c.Font.GetSize());
      for (int32_t s = 0; s < 4; ++s)
        if (c.Font.Style & (1 << s)) {
          std::string st;
          FontStyleText(s, st);
          font += ", " + st;
        }
      t << nl << "    *** Start Cell ***" << nl;
      t << "        Desc              : " << c.Desc << nl;
      t << "        Font              : " << font << nl;
      t << "        Width             : " << FloatToStr(c.Width) << nl;
      t << "        Wrap              : " << yes(c.Wrap) << nl;
      t << "        Clip              : " << yes(c.Clip) << nl;
      t << "        AutoWidth         : " << yes(c.AutoWidth) << nl;
      t << "        Shades            : " << ColorText(c.Shades) << nl;
      t << "        ShadesPct         : " << c.ShadesPct << nl;
      t << "        Adjustment        : " << AdjustmentTexts[AdjustmentToIndex(c.Adjustment)] << nl;
      t << "        Text              : " << c.Text << nl;
      const char* sides[4] = {"left)   ", "right)  ", "top)    ", "bottom) "};
      for (int s = 0; s < 4; ++s)
        t << "        FrameArr (" << sides[s] << ": " << yes(c.FrameArr[s].Show) << ", " << c.FrameArr[s].LineWidth
          << nl;
      t << "    *** End Cell ***" << nl;
    }
    t << nl << "*** End " << l.Name << " ***" << nl << nl;
  }
  const struct { const std::array<bool, 3>* Lines; const char* Name; } flags[] = {
      {&IncludeLinePageOne, "IncludeLinePageOne"}, {&IncludeLineRemainPages, "IncludeLineRemainPages"}};
  for (const auto& f : flags) {
    t << nl << "*** Start " << f.Name << " ***" << nl << nl;
    for (int n = 0; n < 3; ++n) t << "    Line " << n + 1 << " : " << yes((*f.Lines)[n]) << nl;
    t << nl << "*** End " << f.Name << " ***" << nl << nl;
  }
  t << "    Margin : " << yes(Margin) << nl;
  int err = 0;
  if (!AtomicWriteFile(PlatformFileTarget(FileName + ".txt"), Utf8ToCp1252(t.str()), &err))
    throw EPrtError("Kan ikke skrive " + FileName + ".txt: " + std::strerror(err));
}

TPrintHeaderDlg::TPrintHeaderDlg() {
  FileName = "Header.dat";
  DialogCaption = "Definition af toptekster";
  Text_PageOne = "Forside - toptekster";
  Text_RemainingPage = "Rest. sider - toptekster";
  HelpContext = 4500;
  ShowHeaderInMargin = true;
}

TPrintFooterDlg::TPrintFooterDlg() {
  FileName = "Footer.dat";
  DialogCaption = "Definition af bundtekster";
  Text_PageOne = "Forside - bundtekster";
  Text_RemainingPage = "Rest. sider - bundtekster";
  HelpContext = 4550;
}
