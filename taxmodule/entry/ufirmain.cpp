#include "taxmodule/entry/ufirmain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/ktotxtny.h"
#include "data/kundesession.h"
#include "data/virklink.h"
#include "data/zedinulstil.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/foreign/virkbeloeb.h"
#include "taxcalc/sums/personfelter.h"
#include "taxmodule/shell/modullink.h"
#include "taxmodule/shell/sdimain.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/entry/uunder1.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/modaldialog.h"
#include "kit/widgets/heldflag.h"

namespace {

// The grid's cell components beyond the ancestor's yes/no list (0) and empty cell (1).
constexpr int cYesNo = 0, cEmpty = 1, cSchemeBox = 2, cYesNoMaybe = 3, cBusinessNo = 4, cYear = 5;
constexpr int cNoRb = 0;

constexpr const char* cHeadings[12] = {"VIRKSOMHEDSBELØB",
                                       "ØVRIGE VIRKSOMHEDSOPLYSNINGER",
                                       "VIRKSOMHEDS-/KAPITALAFKASTORDNING",
                                       "KAPITALAFKASTORDNING",
                                       "VIRKSOMHEDSORDNING",
                                       "INDKOMSTUDLIGNINGSORDNING",
                                       "SÆRLIG KAPITALAFKASTBEREGNING",
                                       "VIRKSOMHEDSOPLYSNINGER",
                                       "OPLYSNINGER OM REVISORBISTAND",
                                       "OPLYSNINGER FRA REGNSKABET",
                                       "OPLYSNINGER OM OPG. AF SKATTEPLIGTIG INDKOMST",
                                       "SPECIFIKKE HÆNDELSER"};

constexpr TfFirmaInd::TChoiceDef cChoices[] = {
    {184, 1, 1, false},   {155, 0, 1, false},   {603, 3, 1, false},   {1604, 3, 2, false},  {2604, 3, 3, false},
    {3604, 3, 4, false},  {607, 3, 5, true},    {1608, 3, 6, false},  {2608, 3, 7, false},  {3608, 3, 8, false},
    {4608, 3, 9, false},  {1609, 3, 10, false}, {2609, 3, 11, false}, {1612, 3, 12, false}, {2612, 3, 13, false},
    {3612, 3, 14, false}, {1676, 3, 15, false}, {2676, 3, 16, false}, {3676, 3, 17, false}, {4676, 3, 18, false},
    {697, 3, 19, true}};

// The fields whose sub-specification is the line-by-line grid.
const std::vector<int> cSubSpecFelter = {473, 237, 246, 213, 488, 438, 531, 593, 598, 440, 445, 226, 227,
                                         241, 230, 432, 431, 434, 280, 278, 277, 276, 270, 257, 269, 835,
                                         424, 220, 211, 422, 206, 208, 215, 931, 825, 205, 236, 895};
// The fields whose sub-specification covers the field and its partner field.
constexpr TIntPair cParFelter[] = {{2001, 1001}};
const std::vector<int> cKaoFelter = {205, 226, 227, 241, 230, 440, 445};
const std::vector<int> cKaoSpoergFelter = {205, 230, 226, 227, 241, 440, 445};
const std::vector<int> cVsoFelter = {431, 432, 434, 895, 280};
const std::vector<int> c603Gruppe = {1604, 2604, 3604};
const std::vector<int> c608Gruppe = {1608, 2608, 3608, 4608};
const std::vector<int> c609Gruppe = {1609, 2609};
const std::vector<int> c612Gruppe = {1612, 2612, 3612};
const std::vector<int> c676Gruppe = {1676, 2676, 3676, 4676};

std::string Nr4(int nr) { return LeftZeroPad(std::to_string(nr), 4); }

int IndexIn(const char* const* list, int n, int nr) {
  const std::string s = Nr4(nr);
  for (int i = 0; i < n; ++i)
    if (s == list[i]) return i;
  return -1;
}
int BelobIndex(int nr) { return IndexIn(kVirkBelobFelter, cVirkBelobAntal, nr); }
int ByteIndex(int nr) { return IndexIn(kVirkByteFelter, cVirkByteAntal, nr); }

TEntryRowDef Row(const char* nr, int felt, int tekst, uint8_t kind, bool spec, int help, TRecordLoc loc,
                 const char* rb, bool final) {
  TEntryRowDef d;
  d.FieldNo = felt;
  d.ShownText = nr;
  d.TextNo = tekst;
  d.Kind = kind;
  d.HasSubSpec = spec;
  d.HelpContext = help;
  d.Loc = loc;
  d.LineCode = final && rb ? rb : "  ";
  return d;
}
TEntryRowDef Felt(int felt, const char* rb, int help, bool final) {
  return Row(std::to_string(felt).c_str(), felt, felt, cRowEditable, true, help, TRecordLoc::FieldBlock(felt), rb,
             final);
}
TEntryRowDef Heading(int n) {
  return Row(("-" + std::to_string(n)).c_str(), 0, 0, cRowHeading, false, 0, TRecordLoc::ZeroBlock(), nullptr, false);
}
TEntryRowDef Choice(const char* nr, int tekst, int help, const char* rb, bool final) {
  return Row(nr, 0, tekst, cRowEditable, false, help, TRecordLoc::ZeroBlock(), rb, final);
}
TEntryRowDef Text(int tekst, const char* rb, bool final) {
  return Row(std::to_string(tekst).c_str(), 0, tekst, cRowLocked, false, tekst, TRecordLoc::ZeroBlock(), rb, final);
}

std::string Digits(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c >= '0' && c <= '9') out += c;
  return out;
}
std::string Dashed(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i && i % 2 == 0) out += '-';
    out += digits[i];
  }
  return out;
}

bool CellSet(const TFeltCelle& c, int person) {
  return std::fabs(ZeroIfTiny(c.GetBel(person, 1))) >= 0.001 || std::fabs(ZeroIfTiny(c.GetBel(person, 2))) >= 0.001;
}

}  // namespace

const char* TfFirmaInd::HeadingText(int n) { return n >= 1 && n <= 12 ? cHeadings[n - 1] : ""; }

const TfFirmaInd::TChoiceDef* TfFirmaInd::ChoiceOf(int textNo) {
  for (const TChoiceDef& c : cChoices)
    if (c.TextNo == textNo) return &c;
  return nullptr;
}

std::array<std::vector<TEntryRowDef>, TfFirmaInd::cPages> TfFirmaInd::Rows(bool f) {
  std::array<std::vector<TEntryRowDef>, cPages> p;
  const TEntryRowDef r2001 = Row("   ", 2001, 2001, cRowEditable, true, 1701, TRecordLoc::FieldBlock(2001), nullptr, f);
  const TEntryRowDef r874 = Row("874", 0, 1874, cRowEditable, false, 1735, TRecordLoc::FieldBlock(874), nullptr, f);
  const TEntryRowDef r221 = Row("221", 0, 1221, cRowLocked, false, 1703, TRecordLoc::ZeroBlock(), "111", f);
  const TEntryRowDef r435 = Row("435", 0, 435, cRowLocked, false, 1706, TRecordLoc::ZeroBlock(), "112", f);
  const TEntryRowDef r331 = Felt(331, "133", 331, f);
  std::vector<TEntryRowDef> business = {Felt(473, "113", 1707, f), Felt(237, "114", 1708, f),
                                        Felt(246, "115", 1709, f), Felt(213, "116", 1710, f),
                                        Felt(488, "117", 1711, f), Felt(438, "118", 1712, f)};
  if (f) {
    p[0] = {Heading(1), r2001, r874, r221, r435};
    p[0].insert(p[0].end(), business.begin(), business.end());
    p[0].insert(p[0].end(),
                {Heading(2),
                 Row("131 134", 0, 1023, cRowEditable, false, 1023, TRecordLoc::FieldBlock(1023), "71", f),
                 Choice("155", 155, 47056, "125", f), Felt(531, "132", 1717, f), r331, Felt(235, "134", 235, f),
                 Felt(593, "135", 1720, f), Felt(605, "136", 605, f), Felt(598, nullptr, 1721, f),
                 Felt(215, "137", 215, f), Felt(931, "138", 931, f), Felt(825, "139", 825, f)});
  } else {
    p[0] = {Heading(1), r2001, r874, r221, r331, r435};
    p[0].insert(p[0].end(), business.begin(), business.end());
  }
  const TEntryRowDef kao1[] = {Felt(440, "142", 1723, f), Felt(445, "143", 1724, f)};
  const TEntryRowDef kao2[] = {Felt(205, nullptr, 205, f), Felt(226, nullptr, 226, f), Felt(227, nullptr, 227, f),
                               Felt(241, nullptr, 24100, f), Felt(230, nullptr, 1725, f),
                               // The total of the income equalisation has no field number of its own.
                               Row("   ", 0, 1230, cRowComputed, false, 1230, TRecordLoc::FieldBlock(1230), "144", f)};
  p[1] = {Heading(3), Choice("184", 184, 1722, "141 147", f), Heading(4)};
  if (f) {
    p[1].insert(p[1].end(), std::begin(kao1), std::end(kao1));
    p[1].insert(p[1].end(), std::begin(kao2), std::end(kao2));
  } else {
    p[1].insert(p[1].end(), std::begin(kao2), std::end(kao2));
    p[1].insert(p[1].end(), std::begin(kao1), std::end(kao1));
  }
  p[1].insert(p[1].end(),
              {Heading(5), Felt(432, "148", 1726, f), Felt(431, nullptr, 1727, f), Felt(434, "149", 1728, f),
               Felt(280, "150", 1729, f), Felt(236, nullptr, 236, f), Felt(257, nullptr, 257, f),
               Felt(269, nullptr, 1270, f), Felt(270, nullptr, 1734, f), Felt(276, nullptr, 1732, f),
               Felt(277, nullptr, 1731, f), Felt(278, nullptr, 1730, f),
               Row("275", 0, 275, cRowComputed, false, 1733, TRecordLoc::FieldBlock(275), "151", f)});
  if (f) p[1].push_back(Felt(895, "152", 895, f));
  p[2] = {Heading(6),         Felt(424, "156", 424, f),     Felt(209, nullptr, 209, f), Felt(211, nullptr, 211, f),
          Felt(220, "157", 220, f), Felt(422, "158", 422, f), Felt(203, nullptr, 203, f), Felt(206, nullptr, 206, f),
          Felt(208, "159", 208, f), Heading(7),               Felt(835, "162", 835, f)};
  std::vector<TEntryRowDef>& a = p[3];
  a = {Heading(8), Choice("602", 602, 602, "300", f), Choice("603", 603, 603, "301", f), Text(604, "302", f)};
  for (int t : c603Gruppe) a.push_back(Choice("   ", t, 604, nullptr, f));
  a.push_back(Heading(9));
  a.push_back(Choice("607", 607, 607, "303", f));
  a.push_back(Text(608, "304", f));
  for (int t : c608Gruppe) a.push_back(Choice("   ", t, 608, nullptr, f));
  a.push_back(Text(609, "305", f));
  for (int t : c609Gruppe) a.push_back(Choice("   ", t, 609, nullptr, f));
  a.push_back(Text(612, "306", f));
  for (int t : c612Gruppe) a.push_back(Choice("   ", t, 612, nullptr, f));
  a.push_back(Heading(10));
  int rb = 320;
  for (int t : {641, 643, 645, 647, 648, 652, 654, 660, 662, 631, 633, 634, 635, 666, 667, 669})
    a.push_back(Choice(std::to_string(t).c_str(), t, t, std::to_string(rb++).c_str(), f));
  a.push_back(Heading(11));
  a.push_back(Choice("676", 676, 676, "350", f));
  for (int t : c676Gruppe) a.push_back(Choice("   ", t, 676, nullptr, f));
  rb = 351;
  for (int t : {680, 681, 683, 688, 689, 690, 684, 685, 686})
    a.push_back(Choice(std::to_string(t).c_str(), t, t, std::to_string(rb++).c_str(), f));
  a.push_back(Heading(12));
  a.push_back(Choice("697", 697, 697, "380", f));
  return p;
}

TfFirmaInd::TfFirmaInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                       bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fFirmaInd");
  SetCaption("Indtastning af virksomhedsbeløb");
  HelpContext = 1700;
  Kunde = &kunde;
  RowCapacity = 56;
  CheckKind = 4;
  EntryKind = 9;
  RecalcPersonAmounts = false;
  SubSpecFields = cSubSpecFelter;
  // The business accounts page always shows a business.
  bool har = false;
  if (GetVirkRegnskOplCount(kunde, har) == 0) AddVirkRegnskOpl(kunde);
  CreateRowPages({"V&irksomhedsbeløb", "&VSO/KAO/PSL", "&Andre ordninger", "&Regnskabsoplysninger"}, layoutKind,
                 estate1, estate2);
  const std::string hint = GetAutoEnter() ? "Tryk F2 for at afslutte valg" : "Tryk F2 eller Enter for at afslutte valg";
  for (TEntryPage& p : FPages) {
    TEntryGrid& g = *p.Grid;
    TCellComponent scheme = TCellComponent::Combo({"VSO", "KAO", "PSL"});
    TCellComponent maybe = TCellComponent::Combo({"Ikke oplyst", "Nej", "Ja"});
    TCellComponent number = TCellComponent::Text();
    number.Mask = TPictureMask("99-99-99-99", TPictureDataType::pdString);
    number.Alignment = TCellAlign::caCenter;
    TCellComponent year = TCellComponent::Numeric("9999", 0, TPictureDataType::pdInteger);
    g.Columns[1].WordWrap = g.Columns[8].WordWrap = true;
    g.Extra.resize(2);
    g.Extra.insert(g.Extra.end(), {scheme, maybe, number, year});
    for (int c : {cYesNo, cSchemeBox, cYesNoMaybe}) g.Extra[c].Hint = hint;
  }
  // The accounts page: the tab row of the businesses and their buttons above its grid.
  auto* page3 = new QWidget(NoteBook);
  auto* v = new QVBoxLayout(page3);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  auto* nav = new QWidget(page3);
  nav->setObjectName("pnlNavigate");
  auto* h = new QHBoxLayout(nav);
  h->setContentsMargins(2, 2, 2, 2);
  TabControl = new TTabControl(nav);
  TabControl->setObjectName("TabControl");
  h->addWidget(TabControl, 1);
  auto button = [&](const char* name, const char* caption, void (TfFirmaInd::*click)()) {
    auto* b = new QPushButton(QString::fromUtf8(caption), nav);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
    h->addWidget(b);
    return b;
  };
  btnPrev = button("btnPrev", "&Forrige", &TfFirmaInd::btnPrevClick);
  btnInsert = button("btnInsert", "&Indsæt", &TfFirmaInd::btnInsertClick);
  btnDelete = button("btnDelete", "&Slet", &TfFirmaInd::btnDeleteClick);
  btnNext = button("btnNext", "&Næste", &TfFirmaInd::btnNextClick);
  v->addWidget(nav);
  NoteBook->removeTab(3);
  v->addWidget(FPages[3].Table, 1);
  // A page the notebook gave back is hidden.
  FPages[3].Table->setVisible(true);
  NoteBook->insertTab(3, page3, QString::fromUtf8("&Regnskabsoplysninger"));
  TabControl->OnChanging = [this] { return TabControlChanging(); };
  TabControl->OnChange = [this] { TabControlChange(); };
  // The business module's button and the dependence on it.
  auto* bar = static_cast<QHBoxLayout*>(BottomPanel->layout());
  VirkStartBtn = new QPushButton(QString::fromUtf8("Virksomheds&modul"), BottomPanel);
  VirkStartBtn->setObjectName("VirkStartBtn");
  VirkStartBtn->setToolTip(QString::fromUtf8("Start Virksomhedsmodul"));
  chkVirk = new QCheckBox(QString::fromUtf8("Afhængighed af Virksomhedsmodul"), BottomPanel);
  chkVirk->setObjectName("chkVirk");
  bar->insertWidget(0, VirkStartBtn);
  bar->insertWidget(1, chkVirk);
  // The module runs after the click has returned; this window goes with it if it closes first.
  connect(VirkStartBtn, &QPushButton::clicked, this, [this] {
    if (Main) Main->KoerEfterKlik(this, [this] { VirkStartBtnClick(); });
  });
  connect(chkVirk, &QCheckBox::clicked, this, [this] { chkVirkClick(); });
  FillTabs(0);
  LoadCurrentBlock();
  SetBounds(Left(), Top(), 700, 640);
}

void TfFirmaInd::FormCreate() {
  TfTqZediInd::FormCreate();
  // The accounts page has no full-year columns.
  if (!FPages.empty()) {
    Grid(3).SetColHidden(4, true);
    Grid(3).SetColHidden(7, true);
  }
  // Rows of the accounts module are locked, but the caption says nothing of it here.
  SetCaption("Indtastning af virksomhedsbeløb");
  // Every page begins with a heading: the cursor starts on the first row that takes an entry.
  for (int page = 0; page < static_cast<int>(FPages.size()); ++page) {
    TEntryGrid& g = Grid(page);
    const int col = g.ActiveCol() == 6 ? 6 : 3;
    if (g.CanActivate(g.ActiveRow(), g.ActiveCol())) continue;
    for (int r = 1; r < g.RowCount(); ++r)
      if (g.SetActiveCell(r, col)) break;
  }
  SyncDependencyCheckBox();
  const std::string exe = Main ? ModulSti(Main->ModulFolder, cVirksomhedsmodul.Exe) : std::string();
  std::error_code ec;
  VirkStartBtn->setVisible(true);
  VirkStartBtn->setEnabled(!exe.empty() && std::filesystem::exists(exe, ec));
}

bool TfFirmaInd::IsBusinessDependent() const { return Kunde && VirkModulAktiv(*Kunde); }

// ---- Rows ----

void TfFirmaInd::BuildRows(KtRec& reader) {
  const auto rows = Rows(IsFinalCalculation());
  for (int page = 0; page < cPages; ++page) {
    TEntryGrid& g = Grid(page);
    for (int r = 0; r < g.RowCount(); ++r)
      for (int c = 0; c < g.ColCount(); ++c) g.Cell(r, c).Component = -1;
    for (std::size_t i = 0; i < rows[page].size(); ++i) {
      const TEntryRowDef& d = rows[page][i];
      const int row = static_cast<int>(i) + 1;
      AddRow(d, reader, row, page);
      if (g.RowCount() <= row) g.SetRowCount(row + 1);
      TEntryPage& p = FPages[page];
      TRowCellState& st = p.RowStates[i];
      if (d.TextNo == 280 && d.Kind == cRowEditable && FAnyPartYear) {
        // The pattern copied its full-year amount where the rules exempt it: it is converted here.
        CopyRoundAmountBlock(Block(d.Loc), p.RowAmounts[i]);
        for (int person = 1; person <= 2; ++person)
          if (st.Locked[person * 2 - 2] == 0) OpenPersonCells(st, person);
      }
      if (d.Kind == cRowHeading) {
        const int n = -std::atoi(d.ShownText.c_str());
        p.RowTexts[i].Text = HeadingText(n);
        p.RowTexts[i].NumberText.clear();
        continue;
      }
      // While the business module owns a field, it has no sub-specification here.
      if (IsBusinessDependent() && IsVirkLockedFelt(d.FieldNo)) st.SubSpec1 = st.SubSpec2 = cSubSpecImpossible;
      auto cells = [&](int del, int hel) {
        g.Cell(row, 3).Component = g.Cell(row, 6).Component = del;
        g.Cell(row, 4).Component = g.Cell(row, 7).Component = hel;
      };
      if (const TChoiceDef* c = ChoiceOf(d.TextNo); c && c->Page == page) {
        cells(c->TextNo == 184 ? cSchemeBox : c->ThreeWay ? cYesNoMaybe : cYesNo, cEmpty);
        LockP1HelCell(st);
        LockP2HelCell(st);
      } else if (page == 3 && d.TextNo == 602) {
        cells(cBusinessNo, cEmpty);
      } else if (page == 3 && d.Kind == cRowLocked) {
        cells(cEmpty, cEmpty);
      } else if (d.TextNo == 1023) {
        cells(cYear, cEmpty);
      }
    }
  }
}

void TfFirmaInd::SetupColumns(int page) {
  TfTqZediInd::SetupColumns(page);
  if (page != 0 && page != 1) return;
  // The two-number texts ("131 134", "141 147") take two lines in their narrow column.
  TEntryGrid& g = Grid(page);
  const TEntryPage& p = FPages[page];
  const int width = g.ColWidths.size() > 1 ? g.ColWidths[1] : 0;
  bool taller = false;
  for (int r = 1; r < p.RowLimit && r <= RowCapacity && r < static_cast<int>(g.RowHeights.size()); ++r) {
    const TRowHeaderDef& t = p.RowTexts[r - 1];
    const std::string text = TrimBlanks(page == 0 ? t.NumberText : t.LineCode);
    if (text.find(' ') == std::string::npos) continue;
    const int h = CalcTextRowHeight(text, 3, width, g.DefaultRowHeight - 1, false);
    if (h > (g.RowHeights[r] ? g.RowHeights[r] : g.DefaultRowHeight)) {
      g.RowHeights[r] = h;
      taller = true;
    }
  }
  if (taller && p.Table) p.Table->Refresh();
}

bool TfFirmaInd::KeepsAccountsLock(int textNo) const {
  for (int t : {215, 203, 206, 208, 209, 211, 220, 422, 424, 835})
    if (t == textNo) return true;
  return false;
}

int TfFirmaInd::ChoiceRowOf(int page, int textNo) const {
  for (int r = 1; r < FPages[page].RowLimit && r <= RowCapacity; ++r)
    if (FPages[page].TextNos[r - 1] == textNo) return r;
  return 0;
}

void TfFirmaInd::ShowRowExtra(int row) {
  TEntryGrid& g = Grid();
  const int textNo = FPages[FPage].TextNos[row - 1];
  if (const TChoiceDef* c = ChoiceOf(textNo); c && c->Page == FPage) {
    const TCellComponent& comp = g.Extra[textNo == 184 ? cSchemeBox : c->ThreeWay ? cYesNoMaybe : cYesNo];
    for (int person = 1; person <= 2; ++person) {
      TCell& cell = g.Cell(row, person == 1 ? 3 : 6);
      const int i = FGridChoices[FPage][person][c->Slot];
      cell.ItemIndex = i;
      cell.Text = i >= 0 && i < static_cast<int>(comp.Items.size()) ? comp.Items[i] : std::string();
      g.Cell(row, person == 1 ? 4 : 7).Locked = true;
    }
  } else if (FPage == 3 && textNo == 602) {
    for (int person = 1; person <= 2; ++person) g.Cell(row, person == 1 ? 3 : 6).Text = Dashed(FGridBusinessNos[person - 1]);
  }
  if (IsBusinessDependent() && IsVirkLockedFelt(textNo)) {
    TRowCellState st = FGridStates[row - 1];
    LockDelCells(st);
    for (int c : {3, 6}) {
      TCell& cell = g.Cell(row, c);
      GetRowCellAttributes(c, st, cell);
    }
  }
}

bool TfFirmaInd::CellTakesNumber(int row, int col) const {
  if (col != 3 && col != 4 && col != 6 && col != 7) return true;
  const int textNo = FPages[FPage].TextNos[row - 1];
  const TChoiceDef* c = ChoiceOf(textNo);
  if (c && c->Page == FPage) return false;
  return !(FPage == 3 && textNo == 602);
}

void TfFirmaInd::CellEdited(int row, int col) {
  if (col != 3 && col != 6) return;
  const int person = col == 3 ? 1 : 2;
  const int textNo = FPages[FPage].TextNos[row - 1];
  const TCell& cell = Grid().Cell(row, col);
  if (const TChoiceDef* c = ChoiceOf(textNo); c && c->Page == FPage) FGridChoices[FPage][person][c->Slot] = cell.ItemIndex;
  else if (FPage == 3 && textNo == 602) FGridBusinessNos[person - 1] = Digits(cell.Text);
  if (CellChanged()) StoreRow(false);
}

// ---- Exchange with the records ----

void TfFirmaInd::LoadCurrentBlock() {
  TSSpcVirkRegnskOplObj* b = CurrentAccountsBlock();
  if (!b) return;
  for (int which : {1, 2})
    if (b->GetNummer(which).GetValue().empty()) b->GetNummer(which).SetValue("00000000");
  TVirkRegnskOplRec& rec = Kunde->VirkOpl();
  std::memset(&rec, 0, sizeof rec);
  b->ObjToRecord(rec);
}

void TfFirmaInd::StoreCurrentBlock() {
  if (TSSpcVirkRegnskOplObj* b = CurrentAccountsBlock()) b->RecordToObj(Kunde->VirkOpl());
}

void TfFirmaInd::CopyRowsToRecord() {
  if (FPages.empty()) return;
  FChoices = FGridChoices;
  FBusinessNos = FGridBusinessNos;
  TfTqZediInd::CopyRowsToRecord();
  TVirkRegnskOplRec& v = Kunde->VirkOpl();
  const TEntryPage& a = FPages[3];
  for (int r = 1; r < a.RowLimit && r <= RowCapacity; ++r) {
    const int i = BelobIndex(a.TextNos[r - 1]);
    if (i < 0 || a.RowStates[r - 1].Kind != cRowEditable) continue;
    for (int k = 0; k < 4; ++k) v.BelobFelter[i].Celle[k].Bel = a.RowAmounts[r - 1].Celle[k].Bel;
  }
  TIndRec& ind = Kunde->Kunde().RecInd;
  for (int p = 1; p <= 2; ++p) {
    ind.Bytes("0155").Value[p - 1] = FChoices[0][p][1] == 1 ? 1 : 0;
    ind.Bytes("0184").Value[p - 1] = static_cast<uint8_t>(std::max(0, FChoices[1][p][1] + 1));
    for (const TChoiceDef& c : cChoices) {
      if (c.Page != 3) continue;
      const int i = ByteIndex(c.TextNo);
      const int choice = FChoices[3][p][c.Slot];
      v.ByteFelter[i].Value[p - 1] = static_cast<uint8_t>(c.ThreeWay ? std::max(0, choice) : choice == 1 ? 1 : 0);
    }
  }
  v.CVR.Set(FBusinessNos[0]);
  v.SE.Set(FBusinessNos[1]);
  StoreCurrentBlock();
}

void TfFirmaInd::CopyRecordToRows() {
  if (FPages.empty()) return;
  TfTqZediInd::CopyRecordToRows();
  const TVirkRegnskOplRec& v = Kunde->VirkOpl();
  TEntryPage& a = FPages[3];
  for (int r = 1; r < a.RowLimit && r <= RowCapacity; ++r)
    if (const int i = BelobIndex(a.TextNos[r - 1]); i >= 0) CopyRoundAmountBlock(v.BelobFelter[i], a.RowAmounts[r - 1]);
  // The business result and the loss of the year from the result before and after the loss.
  TIndRec& ind = Kunde->Kunde().RecInd;
  TEntryPage& b = FPages[0];
  const int r221 = ChoiceRowOf(0, 1221), r435 = ChoiceRowOf(0, 435);
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      const double d = ind.Belob("1221").GetBel(p, k) - ind.Belob("0435").GetBel(p, k);
      if (r221) b.RowAmounts[r221 - 1].SetBel(p, k, RoundDecimals(0, std::max(d, 0.0)));
      if (r435) b.RowAmounts[r435 - 1].SetBel(p, k, RoundDecimals(0, -std::min(d, 0.0)));
    }
  for (int p = 1; p <= 2; ++p) {
    FChoices[0][p][1] = ind.Bytes("0155").Value[p - 1] != 0 ? 1 : 0;
    FChoices[1][p][1] = static_cast<int>(ind.Bytes("0184").Value[p - 1]) - 1;
    for (const TChoiceDef& c : cChoices) {
      if (c.Page != 3) continue;
      const uint8_t value = v.ByteFelter[ByteIndex(c.TextNo)].Value[p - 1];
      FChoices[3][p][c.Slot] = c.ThreeWay ? value : value != 0 ? 1 : 0;
    }
  }
  FBusinessNos = {v.CVR.Get(), v.SE.Get()};
  FGridChoices = FChoices;
  FGridBusinessNos = FBusinessNos;
  SnapshotRows(FPage);
  ShowRows();
}

bool TfFirmaInd::ChoicesDiffer(int page, int person) const {
  for (int s = 1; s <= cSlots; ++s)
    if (FGridChoices[page][person][s] != FChoices[page][person][s]) return true;
  return false;
}

bool TfFirmaInd::CellChanged() {
  if (FPages.empty()) return false;
  const TEntryGrid& g = Grid();
  const int col = g.ActiveCol();
  if (col < 3 || col > 7) return false;
  const int person = col >= 5 ? 2 : 1;
  bool changed = TfTqZediInd::CellChanged();
  if (!changed && col != 5)
    changed = ChoicesDiffer(FPage, person) || FGridBusinessNos[person - 1] != FBusinessNos[person - 1];
  if (FPage == 3) {
    for (int p = 1; p <= 2; ++p) {
      if (FGridChoices[3][p][1] != FChoices[3][p][1]) Apply603Dependants(p, FGridChoices[3][p][1] == 0);
      if (FGridChoices[3][p][5] != FChoices[3][p][5]) {
        const bool lock = FGridChoices[3][p][5] != 2;
        Apply608Dependants(p, lock);
        Apply609Dependants(p, lock);
        Apply612Dependants(p, lock);
      }
      if (const int r = ChoiceRowOf(3, 676)) {
        const double shown = RoundDecimals(0, FGridAmounts[r - 1].GetBel(p, 1));
        if (shown != RoundDecimals(0, FPages[3].RowAmounts[r - 1].GetBel(p, 1))) Apply676Dependants(p, shown == 0);
      }
    }
  }
  if (FPage == 1 && (col == 3 || col == 6) && FGridChoices[1][person][1] != FChoices[1][person][1]) {
    changed = true;
    const int previous = FChoices[1][person][1];
    ChangeScheme(person, false);
    if (FGridChoices[1][person][1] != previous) ConfirmHelaarsChange(person, previous);
    TransferBusinessResults();
    ShowRows();
  }
  if (changed) {
    if (Shell.MarkChanged) Shell.MarkChanged();
    DataChanged = true;
  }
  return changed;
}

void TfFirmaInd::StoreRow(bool fromSubSpec) {
  if (FPages.empty()) return;
  const TEntryGrid& g = Grid();
  const int col = g.ActiveCol(), row = g.ActiveRow();
  const int person = col >= 5 && col <= 7 ? 2 : 1;
  const bool partYearCell = !fromSubSpec && ((col == 3 && FPartYear[1]) || (col == 6 && FPartYear[2]));
  if (!fromSubSpec && row >= 1 && row <= RowCapacity && CellTakesNumber(row, col) && ColumnPosition(col)) {
    TFeltCelle& block = FGridAmounts[row - 1];
    const int textNo = FPages[FPage].TextNos[row - 1];
    // The cessation row holds a year: its second cell is a copy, never a converted amount.
    if (textNo == 1023) block.SetBel(person, 2, block.GetBel(person, 1));
    else if (partYearCell) {
      if (textNo != 0 && textNo != 2001) CalcHelaarsBeloebPair(*Kunde, textNo, block, Kunde->StamData().Rec, person);
    } else if (!FPartYear[person]) {
      block.SetBel(person, 2, block.GetBel(person, 1));
    }
  }
  const int textNo = row >= 1 && row <= RowCapacity ? FPages[FPage].TextNos[row - 1] : 0;
  const TFeltCelle* felt = SchemeAmountField(textNo);
  const TFeltCelle before = felt ? *felt : TFeltCelle{};
  CopyRowsToRecord();
  if (partYearCell) {
    RecalcPersons();
    RecalcHelaarsGruppe(*Kunde, 2020, person);
  }
  RecalcPersons();
  CopyRecordToRows();
  MarkNeedsCheck();
  if (Shell.ClearComputed) Shell.ClearComputed();
  if (felt && (felt->GetBel(person, 1) != before.GetBel(person, 1) || felt->GetBel(person, 2) != before.GetBel(person, 2)))
    TellUnusedSchemeAmount(textNo, person);
}

// The capital return and the amounts moved into a scheme, by their row's text number.
const TFeltCelle* TfFirmaInd::SchemeAmountField(int textNo) const {
  for (const char* f : kOrdningsbeloebFelter)
    if (textNo == std::atoi(f)) return &Kunde->Kunde().RecInd.Belob(TIndRec::Sted(f, TFeltArt::Belob));
  return nullptr;
}

// An amount left in one of those rows for a person whose scheme leaves it out is kept, and told
// as unused, so that the user may pick the scheme or clear it.
void TfFirmaInd::TellUnusedSchemeAmount(int textNo, int person) {
  const std::string nr = Nr4(textNo);
  for (const std::string& f : UbrugteOrdningsbeloeb(Kunde->Kunde().RecInd, person))
    if (f == nr) {
      const std::string hvem = FPersonPresent[2] ? " for person " + std::to_string(person) : std::string();
      ShowInfo("Beløbet i felt " + std::to_string(textNo) + hvem +
               " indgår ikke i beregningen, da der hverken er valgt virksomhedsordning eller kapitalafkastordning "
               "(felt 184).");
      return;
    }
}

// ---- Pages and the Enter chain ----

void TfFirmaInd::ShowPage(int page) {
  if (page == FPage) return;
  NoteBook->setCurrentIndex(page);
  if (FPage != page) PageChanged(page);
}

void TfFirmaInd::PageChanged(int page) {
  TfTqZediInd::PageChanged(page);
  if (page == 1) {
    ApplySchemeCellStates(1);
    ApplySchemeCellStates(2);
    ShowRows();
  } else if (page == 3) {
    ApplyAllDependants();
  }
}

void TfFirmaInd::LastRowEnter(int column) {
  if (FPage < 3) {
    ShowPage(FPage + 1);
    TEntryGrid& g = Grid();
    for (int r = 1; r < g.RowCount(); ++r)
      if (g.SetActiveCell(r, column)) break;
    Table(FPage).Refresh();
    if (isVisible()) Table(FPage).setFocus();
    return;
  }
  if (TabControl->TabIndex() + 1 < BusinessCount()) {
    btnNextClick();
    return;
  }
  if (IsLimitedLiability())
    JumpTo(static_cast<int>(TVindueArt::UudnytInd), "Gå til Uudnyttede underskud?", column);
  else
    JumpTo(static_cast<int>(TVindueArt::AktieInd), "Gå til Aktieindkomst?", column);
}

// ---- Businesses ----

int TfFirmaInd::BusinessCount() const {
  bool har = false;
  return GetVirkRegnskOplCount(*Kunde, har);
}

TSSpcVirkRegnskOplObj* TfFirmaInd::CurrentAccountsBlock() const {
  const TObjList& list = Kunde->ZediKunde().GetVirkRegnskOplList();
  if (list.GetCount() == 0) return nullptr;
  const int i = std::clamp(TabControl ? TabControl->TabIndex() : 0, 0, list.GetCount() - 1);
  return dynamic_cast<TSSpcVirkRegnskOplObj*>(list.GetItem(i));
}

void TfFirmaInd::FillTabs(int selected) {
  TabControl->ClearTabs();
  const int n = BusinessCount();
  for (int i = 1; i <= n; ++i) TabControl->AddTab(std::to_string(i));
  TabControl->SetTabIndex(std::clamp(selected, 0, std::max(0, n - 1)));
}

bool TfFirmaInd::TabControlChanging() {
  if (FPages.empty()) return true;
  EndEdit();
  if (CellChanged()) StoreRow(false);
  // The business shown is still the current one: its block gets what the grid holds.
  CopyRowsToRecord();
  return true;
}

void TfFirmaInd::TabControlChange() {
  LoadCurrentBlock();
  if (FPages.empty()) return;
  CopyRecordToRows();
  PageChanged(FPage);
  if (isVisible()) Table(FPage).setFocus();
}

void TfFirmaInd::btnPrevClick() {
  TabControlChanging();
  const int n = BusinessCount();
  TabControl->SetTabIndex((n + TabControl->TabIndex() - 1) % n);
  TabControlChange();
}

void TfFirmaInd::btnNextClick() {
  TabControlChanging();
  TabControl->SetTabIndex((TabControl->TabIndex() + 1) % BusinessCount());
  TabControlChange();
}

void TfFirmaInd::btnInsertClick() {
  TabControlChanging();
  AddVirkRegnskOpl(*Kunde);
  const int n = BusinessCount();
  TabControl->AddTab(std::to_string(n));
  TabControl->SetTabIndex(n - 1);
  if (Shell.MarkChanged) Shell.MarkChanged();
  DataChanged = true;
  TabControlChange();
}

void TfFirmaInd::btnDeleteClick() {
  TabControlChanging();
  const int i = TabControl->TabIndex();
  TSSpcVirkRegnskOplObj* b = CurrentAccountsBlock();
  if (!b) return;
  // The accounts of a business are gone at once: the user says which first.
  if (!AskYesNo("Skal regnskabsoplysningerne for virksomhed " + std::to_string(i + 1) + " med CVR-nr. " +
                    Dashed(b->GetNummer(1).GetValue()) + " slettes?",
                false))
    return;
  TObjList& list = Kunde->ZediKunde().GetVirkRegnskOplList();
  list.Delete(i);
  delete b;
  if (list.GetCount() == 0) AddVirkRegnskOpl(*Kunde);
  FillTabs(i > 0 ? i - 1 : 0);
  if (Shell.MarkChanged) Shell.MarkChanged();
  DataChanged = true;
  TabControlChange();
}

// ---- Schemes ----

int TfFirmaInd::PreviousScheme(int person) const { return Kunde->Kunde().RecInd.Bytes("0184").Value[person - 1]; }

void TfFirmaInd::ChangeScheme(int person, bool force) {
  const std::array<int, 3> previous = {0, PreviousScheme(1), PreviousScheme(2)};
  CopyRowsToRecord();
  RecalcPersons();
  std::array<bool, 3> cleared{};
  if (FAnyPartYear) {
    cleared[person] = ConfirmSchemeClearing(person, previous[person], force);
  } else {
    // Each person keeps that person's own scheme when a clearing is refused.
    for (int p = 1; p <= 2; ++p)
      if (FPersonPresent[p]) cleared[p] = ConfirmSchemeClearing(p, previous[p], force);
  }
  RecalcPersons();
  CopyRecordToRows();
  for (int p = 1; p <= 2; ++p)
    if (cleared[p]) ApplySchemeCellStates(p);
}

bool TfFirmaInd::ConfirmSchemeClearing(int person, int previous, bool force) {
  TIndRec& ind = Kunde->Kunde().RecInd;
  const int scheme = ind.Bytes("0184").Value[person - 1];
  // The question names every field it clears (205 too) and, for a couple, whose: both persons
  // are asked in turn the same words, and "Nej" gives back only that person's scheme.
  const std::string who = FPersonPresent[2] ? "Person " + std::to_string(person) + ": " : std::string();
  auto ask = [&](const std::vector<int>& fields, const std::vector<int>& named) {
    if (force) return true;
    bool any = false;
    for (int f : fields) any = any || CellSet(ind.Belob(Nr4(f)), person);
    if (!any) return true;
    if (AskYesNo(who + "Der er tidligere indtastet i et eller flere af felterne " + FeltListText(named) +
                 " Ønskes disse nulstillet?"))
      return true;
    ind.Bytes("0184").Value[person - 1] = static_cast<uint8_t>(previous);
    return false;
  };
  if (scheme == 1 || scheme == 3) {
    if (!ask(cKaoFelter, cKaoSpoergFelter)) return false;
    ClearKaoFields(person);
  }
  if (scheme == 2 || scheme == 3) {
    if (!ask(cVsoFelter, cVsoFelter)) return false;
    ClearVsoFields(person);
  }
  return true;
}

namespace {
void ClearGroup(TKundeSession& s, const std::vector<int>& fields, int person) {
  for (int f : fields) {
    TFeltCelle& c = s.Kunde().RecInd.Belob(Nr4(f));
    ClearPersonBeloebCelle(person, 1, c);
    ClearPersonBeloebCelle(person, 2, c);
    if (TSSpcFelt0Obj* v = GetFeltValueObj(s, f, person, 1)) v->Clear();
  }
}
}  // namespace

void TfFirmaInd::ClearKaoFields(int person) { ClearGroup(*Kunde, cKaoFelter, person); }
void TfFirmaInd::ClearVsoFields(int person) { ClearGroup(*Kunde, cVsoFelter, person); }

void TfFirmaInd::ApplySchemeCellStates(int person) {
  const int choice = FGridChoices[1][person][1];
  if (choice < 0 || choice > 2) return;
  for (int f : cKaoFelter) SetRowPersonLock(f, choice != 1, person);
  for (int f : cVsoFelter)
    if (f != 895 || IsFinalCalculation()) SetRowPersonLock(f, choice != 0, person);
}

void TfFirmaInd::ConfirmHelaarsChange(int person, int previousChoice) {
  const TStamdataRec& st = Kunde->StamData().Rec;
  if (!IsUskiftetBoPerson(person, st.DodPerson, st.DodSkifte)) return;
  const std::vector<int> fields(std::begin(cVirkOrdningFelter), std::end(cVirkOrdningFelter));
  if (AnyFeltNotZero(*Kunde, fields, person)) {
    if (!AskYesNo("Der er tidligere indtastet i et eller flere af felterne " + FeltListText(fields) +
                  "\r\nNår der ændres på valget VSO/KAO/PSL skal helårsomregningen af disse ændres.\r\nØnskes "
                  "valget af ordning ændret?")) {
      FGridChoices[1][person][1] = previousChoice;
      CopyRowsToRecord();
      CopyRecordToRows();
      ApplySchemeCellStates(person);
    } else {
      CopyRowsToRecord();
      RecalcHelaarsFelter(*Kunde, fields, person);
      CopyRecordToRows();
    }
  }
  // The scheme decides whether these fields are converted for the deceased: their full-year
  // cells follow the scheme now in force, with or without amounts.
  ResetHelaarsCells(person, fields);
  ShowRows();
}

void TfFirmaInd::ResetHelaarsCells(int person, const std::vector<int>& fields) {
  if (!FAnyPartYear) return;
  for (int f : fields) {
    int page = 0;
    const int row = FindRowByField(f, page);
    if (row > RowCapacity) continue;
    const bool shown = page == FPage;
    TRowCellState& st = shown ? FGridStates[row - 1] : FPages[page].RowStates[row - 1];
    TFeltCelle& block = shown ? FGridAmounts[row - 1] : FPages[page].RowAmounts[row - 1];
    // A row the scheme, the lines or the business module locks stays locked.
    if (st.Kind != cRowEditable || st.Locked[person * 2 - 2] != 0) continue;
    OpenPersonCells(st, person);
    LockConvertedCell(st, block, person, f);
  }
}

bool TfFirmaInd::CopiesFullYear(int person, int textNo) const {
  // 280 is converted here even where the field rules would copy it.
  return FAnyPartYear && textNo != 280 &&
         IsFeltExemptFromHelaar(Kunde->BerParam(), Kunde->StamData().Rec, Kunde->Kunde().RecInd, person, textNo);
}

void TfFirmaInd::LockConvertedCell(TRowCellState& st, TFeltCelle& block, int person, int textNo) {
  if (!CopiesFullYear(person, textNo)) return;
  LockHelCell(st, person);
  block.SetBel(person, 2, block.GetBel(person, 1));
}

void TfFirmaInd::TransferBusinessResults() {
  TKundeRec& k = Kunde->Kunde();
  const int32_t mark = k.GetKomponentMark();
  if (mark <= 0) return;
  TPrvdZediKundeObj& z = Kunde->ZediKunde();
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  if (z.UdlandActive && z.UdlandObj) LoadVirkBeregningRecord(*rec, mark, z, k);
  if (HasVirkData(*rec, true, FPersonPresent[2], true, true)) {
    // The summing moves the module's results into the tax record.
    RecalcPersons();
  } else {
    ClearVirkBeloeb(k, Kunde->Sum1());
    k.SetKomponentMark(0);
    z.SetHarUdland(false);
  }
  CopyRecordToRows();
  if (Shell.SaveCustomer) Shell.SaveCustomer();
}

// ---- Answers that govern other answers ----

void TfFirmaInd::SetRowPersonLock(int textNo, bool lock, int person) {
  int page = 0;
  const int row = FindRowByField(textNo, page);
  if (row > RowCapacity) return;
  TRowCellState& st = page == FPage ? FGridStates[row - 1] : FPages[page].RowStates[row - 1];
  uint8_t& spec = person == 1 ? st.SubSpec1 : st.SubSpec2;
  if (lock) {
    LockPersonCells(st, person);
    spec = cSubSpecImpossible;
    return;
  }
  if (spec == cSubSpecLines) return;
  OpenPersonCells(st, person);
  spec = cSubSpecNone;
  if (IsBusinessDependent() && IsVirkLockedFelt(textNo)) {
    spec = cSubSpecImpossible;
    LockCell(st, person * 2 - 1);
  }
  if (CopiesFullYear(person, textNo)) LockHelCell(st, person);
}

void TfFirmaInd::ApplyGroup(const std::vector<int>& textNos, int person, bool lock) {
  CopyRowsToRecord();
  if (lock) {
    // A locked answer is "Nej", in the record and in the business's block.
    for (int t : textNos) Kunde->VirkOpl().ByteFelter[ByteIndex(t)].Value[person - 1] = 0;
    StoreCurrentBlock();
  }
  CopyRecordToRows();
  for (int t : textNos) {
    SetRowPersonLock(t, lock, person);
    int page = 0;
    const int row = FindRowByField(t, page);
    if (row <= RowCapacity) {
      TRowCellState& st = page == FPage ? FGridStates[row - 1] : FPages[page].RowStates[row - 1];
      (person == 1 ? st.SubSpec1 : st.SubSpec2) = cSubSpecImpossible;
      // A choice row has no full-year cell.
      if (!lock) LockHelCell(st, person);
    }
  }
  ShowRows();
}

void TfFirmaInd::Apply603Dependants(int person, bool lock) { ApplyGroup(c603Gruppe, person, lock); }
void TfFirmaInd::Apply608Dependants(int person, bool lock) { ApplyGroup(c608Gruppe, person, lock); }
void TfFirmaInd::Apply609Dependants(int person, bool lock) { ApplyGroup(c609Gruppe, person, lock); }
void TfFirmaInd::Apply612Dependants(int person, bool lock) { ApplyGroup(c612Gruppe, person, lock); }
void TfFirmaInd::Apply676Dependants(int person, bool lock) { ApplyGroup(c676Gruppe, person, lock); }

void TfFirmaInd::ApplyAllDependants() {
  for (int p = 1; p <= 2; ++p) {
    Apply603Dependants(p, FGridChoices[3][p][1] == 0);
    const bool lock607 = FGridChoices[3][p][5] != 2;
    Apply608Dependants(p, lock607);
    Apply609Dependants(p, lock607);
    Apply612Dependants(p, lock607);
    const int r = ChoiceRowOf(3, 676);
    Apply676Dependants(p, r == 0 || RoundDecimals(0, FPages[3].RowAmounts[r - 1].GetBel(p, 1)) == 0);
  }
}

// ---- The business module ----

void TfFirmaInd::SyncDependencyCheckBox() {
  FCheckBoxSync = true;
  chkVirk->setEnabled(IsBusinessDependent());
  chkVirk->setChecked(chkVirk->isEnabled());
  FCheckBoxSync = false;
}

void TfFirmaInd::chkVirkClick() {
  if (!FCheckBoxSync && IsBusinessDependent() && !chkVirk->isChecked()) {
    if (AskYesNo("Er det OK ikke længere at anvende tal fra Virksomhedsmodulet?")) {
      chkVirk->setEnabled(false);
      TSKundeObj& k = *Kunde->ZediKunde().KundeObj;
      k.AfhVirksomhedsmodul = false;
      k.HeaderFlag1 = true;
      k.HeaderFlag3 = false;
      if (FDependencyMenuItem) FDependencyMenuItem->setVisible(false);
      RebuildAfterDependencyRemoved();
      if (Shell.MarkChanged) Shell.MarkChanged();
      DataChanged = true;
    } else {
      FCheckBoxSync = true;
      chkVirk->setChecked(true);
      FCheckBoxSync = false;
    }
    NoteBook->setFocus();
  }
  StoreRow(true);
  if (FPage == 3) ApplyAllDependants();
}

void TfFirmaInd::RebuildRows() {
  LoadRows();
  SetCaption("Indtastning af virksomhedsbeløb");
  PageChanged(FPage);
}

void TfFirmaInd::RebuildAfterDependencyRemoved() {
  RebuildRows();
  if (FPage == 1) {
    ChangeScheme(1, true);
    ChangeScheme(2, true);
  } else {
    ConfirmSchemeClearing(1, 1, true);
    ConfirmSchemeClearing(2, 1, true);
    RebuildRows();
  }
}

void TfFirmaInd::VirkStartBtnClick() {
  if (!Main) return;
  const char* const items[] = {"actOpen", "actSave", "actNew"};
  // The main window's items come back also where this window went during the run.
  auto enable = [main = QPointer<TMainForm>(Main), knap = QPointer<QWidget>(VirkStartBtn), &items](bool on) {
    if (knap) knap->setEnabled(on);
    if (main)
      for (const char* n : items)
        if (QAction* a = main->Handling(n)) a->setEnabled(on);
  };
  enable(false);
  EndEdit();
  if (CellChanged()) StoreRow(false);
  CopyRowsToRecord();
  struct TRestore {
    QPointer<TfFirmaInd> F;
    bool Suppress, CloseChecked;
    std::function<void(bool)> Enable;
    ~TRestore() {
      if (F) {
        F->FSuppressRecheck = Suppress;
        F->FCloseChecked = CloseChecked;
        F->StoreRow(false);
      }
      Enable(true);
    }
  } restore{this, FSuppressRecheck, FCloseChecked, enable};
  FSuppressRecheck = true;
  FCloseChecked = false;
  TMainForm* const main = Main;
  bool changed = main->IsDataChanged();
  RunBusinessModule(true, changed);
  if (restore.F && main->KundeOk) main->SetDataChanged(changed);
}

void TfFirmaInd::RunBusinessModule(bool fromWindow, bool& changed) {
  if (!Main || !Main->KanIndtaste("i Virksomhedsmodul")) return;
  const std::string exe = ModulSti(Main->ModulFolder, cVirksomhedsmodul.Exe);
  std::error_code ec;
  if (!std::filesystem::exists(exe, ec)) {
    ShowInfo("Virksomhedsmodulet er ikke fundet!");
    return;
  }
  TSKundeObj* k = Kunde->ZediKunde().KundeObj.get();
  if (!k) return;
  const bool wasEnabled = chkVirk->isEnabled(), wasChecked = chkVirk->isChecked();
  const bool oldDependent = k->AfhVirksomhedsmodul, oldCarrier = k->HeaderFlag3, oldChanged = Main->IsDataChanged();
  const bool maximised = isMaximized();
  const int tab = TabControl->TabIndex();
  Main->SetDataChanged(true);
  bool started = false, ran = false;
  // The window may be freed while the module runs (the program's end, a logout): what follows the
  // run then touches nothing of it.
  const QPointer<TfFirmaInd> self(this);
  // What the run's end reaches, taken from the window before the run.
  TKundeSession* const kunde = Kunde;
  const QPointer<QAction> afhPunkt(FDependencyMenuItem);
  {
    TMainForm* const main = Main;
    const THeldFlag run(main->ModulKoerer(), main, [main, self, fromWindow, maximised] {
      main->show();
      main->AabnVinduerEfterModul();
      if (fromWindow && self) {
        self->show();
        if (maximised) self->showMaximized();
      }
    });
    // The carrier byte goes into the file with the save: a module that writes nothing hands the
    // changed state back as it was.
    k->HeaderFlag3 = changed;
    // The other windows close; this one stays and is rebuilt from the reloaded customer.
    started = Main->SaveBeforeModule(true, this);
    if (started) {
      FCheckBoxSync = true;
      chkVirk->setEnabled(true);
      chkVirk->setChecked(true);
      FCheckBoxSync = false;
      k->AfhVirksomhedsmodul = true;
      uint8_t carrier = changed ? 1 : 0;
      if (fromWindow) hide();
      ran = Main->StartVirksomhedsmodul(carrier);
      if (ran) {
        changed = carrier != 0;
        if (TSKundeObj* reloaded = kunde->ZediKunde().KundeObj.get()) reloaded->AfhVirksomhedsmodul = true;
        if (afhPunkt) afhPunkt->setVisible(true);
      } else {
        changed = main->IsDataChanged();
      }
    } else {
      Main->SetDataChanged(oldChanged);
      k->HeaderFlag3 = oldCarrier;
      k->AfhVirksomhedsmodul = oldDependent;
    }
  }
  if (!self) return;
  // A customer that could not be read back has been closed.
  if (!Main->KundeOk || !Kunde->RecordsExist()) return;
  if (started && ran) {
    if (IsBusinessDependent()) ClearLockedSubSpecs();
  } else if (TSKundeObj* now = Kunde->ZediKunde().KundeObj.get()) {
    now->AfhVirksomhedsmodul = oldDependent;
    FCheckBoxSync = true;
    chkVirk->setEnabled(wasEnabled);
    chkVirk->setChecked(wasChecked);
    FCheckBoxSync = false;
  }
  if (fromWindow) {
    FillTabs(tab);
    ReloadAfterBusinessModule(started && ran);
  }
  if (!started) ShowModulKanIkkeStarte(Main->ModulKundeNr(), "Virksomhedsmodul");
}

void TfFirmaInd::ClearLockedSubSpecs() {
  for (const TEntryPage& p : FPages)
    for (int r = 1; r < p.RowLimit && r <= RowCapacity; ++r) {
      const int t = p.TextNos[r - 1];
      if (!IsVirkLockedFelt(t)) continue;
      if (!IntInPairArray(t, cParFelter) && !IntInArray(t, cSubSpecFelter)) continue;
      for (int person = 1; person <= 2; ++person) ClearFeltLinesIfPresent(*Kunde, t, person);
    }
}

void TfFirmaInd::ReloadAfterBusinessModule(bool started) {
  (void)started;
  LoadCurrentBlock();
  InitFormState(true);
  // The rows of the fields the module owns lose their boxes as they are built.
  RebuildRows();
  if (isVisible()) Table(FPage).setFocus();
}

// ---- Sub-specifications ----

bool TfFirmaInd::OpenFieldSubSpec(int person, int row, bool& accepted, int textNo, int fieldNo) {
  if (IntInPairArray(fieldNo, cParFelter)) return OpenPairSubSpec(Grid().ActiveCol(), row, accepted, textNo, fieldNo);
  return TfTqZediInd::OpenFieldSubSpec(person, row, accepted, textNo, fieldNo);
}

bool TfFirmaInd::OpenPairSubSpec(int column, int row, bool& accepted, int textNo, int fieldNo) {
  (void)column;
  accepted = false;
  if (!Main) return false;
  std::error_code ec;
  if (!std::filesystem::exists(FCustomerFile, ec)) SaveRows();
  TIndRec& ind = Kunde->Kunde().RecInd;
  TFeltCelle& a = ind.Belob(Nr4(fieldNo));
  TFeltCelle& b = ind.Belob(Nr4(PairLookup(fieldNo, cParFelter)));
  std::unique_ptr<TfUnderSpec2> spec = NewUnderSpec2(*Main, this);
  spec->Heading = ::GetKontoTekst(GetExeDirFileName("KVSKAT09.KTO"), textNo);
  spec->Setup(Nr4(fieldNo), 2, FPartYear[FCurPerson], FCurPerson, {a, b});
  spec->FieldBlocks = {&a, &b};
  const THeldFlag open(SubDialogOpen, this);
  TfUnderSpec2::TBlocks blocks{};
  bool hasLines = false;
  RunHeapDialog(spec.release(), [&](TfUnderSpec2& s, TModalResult answer) {
    accepted = answer == TModalResult::mrOk;
    if (accepted) hasLines = s.GetResult(blocks);
  });
  if (!accepted) return false;
  a = blocks[0];
  b = blocks[1];
  FPages[FPage].RowAmounts[row - 1] = a;
  FGridAmounts[row - 1] = a;
  StoreRow(true);
  return hasLines;
}

// ---- Activation ----

void TfFirmaInd::FormActivate() {
  FSuppressRecheck = false;
  TfTqZediInd::FormActivate();
}

void TfFirmaInd::FormDeactivate() {
  if (!FSuppressRecheck) {
    TfTqZediInd::FormDeactivate();
    return;
  }
  // While the business module runs the window stores its rows but asks nothing.
  TfTQSDICh::FormDeactivate();
  if (!IsOpen() || Closing) return;
  EndEdit();
  if (HasChanged()) StoreRow(false);
  StoreRows();
}
