#include "accounts/output/uudbilag.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>

#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/statements/bilagtypografi.h"
#include "accounts/settings/principvalg.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/printer/tabhand.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/entrytable.h"

TfUdBilag* fUdBilag = nullptr;

namespace {

const char* const cKolonneTekster[] = {"Bilag", "Person", "Færdig", "Tekst", "Dette år", "Sidste år", "Forrige år"};
const char* const cDubletter = "Vi&s kun dubletter";
const char* const cAlleBilag = "Vi&s alle bilag";
constexpr long cHelpDubletter = 5501, cHelpAlle = 5502;
constexpr int32_t cSilver = 12632256, cWhite = 16777215;

void SetupTable(TTableHandler& h, TOvcTable* table, int32_t cols) {
  h.SetColCount(cols);
  h.SetOvcTable(table);
  h.AutoCalcRowHeight = true;
  h.UseHideSymbol = true;
  h.DefaultLineHeight = 19;
}

TOvcTable* NewTable(TEntryGrid& grid, QWidget* parent, const char* name) {
  grid.DefaultRowHeight = 19;
  auto* t = new TOvcTable(grid, parent);
  t->setObjectName(name);
  t->setShowGrid(true);
  t->setStyleSheet("QTableView { gridline-color: palette(dark); background: white; }");
  return t;
}

}  // namespace

TfUdBilag::TfUdBilag(QWidget* owner, TPRKundeSession& session, TPrtPrinter& printer, const std::string& settingsFolder)
    : TfTabelRapport(owner, session, printer, settingsFolder) {
  SetName("fUdBilag");
  SetCaption("Bilagsliste");
  SetBounds(150, 120, 800, 520);
  BilagTable = NewTable(BilagGrid, this, "BilagTable");
  BilagTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  AddTable(BilagTable, 1);
  PrivatforbrugTable = NewTable(PrivatforbrugGrid, this, "PrivatforbrugTable");
  PrivatforbrugTable->setFixedHeight(38);
  PrivatforbrugTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PrivatforbrugTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AddTable(PrivatforbrugTable, 0);

  DubBtn = new QPushButton(QString::fromUtf8(cDubletter), Panel1);
  DubBtn->setObjectName("DubBtn");
  SetTag(DubBtn, cHelpDubletter);
  PanelLayout->addWidget(DubBtn);
  // The button keeps 8 pixels to the panel's right edge.
  QMargins m = PanelLayout->contentsMargins();
  m.setRight(8);
  PanelLayout->setContentsMargins(m);
  connect(DubBtn, &QPushButton::clicked, this, [this] { DubBtnClick(); });
  PopupMenu1 = AttachWhatsThis(*this, "Hvad er det?", {DubBtn});

  TableHandler = new TTableHandler(this);
  SetupTable(*TableHandler, BilagTable, 7);
  TableHandler1 = new TTableHandler(this);
  SetupTable(*TableHandler1, PrivatforbrugTable, 6);
}

TfUdBilag::~TfUdBilag() {
  if (fUdBilag == this) fUdBilag = nullptr;
  // The tables show the grids, members that go before the window's children do.
  delete TableHandler;
  delete TableHandler1;
  delete BilagTable;
  delete PrivatforbrugTable;
}

void TfUdBilag::FormShow() {
  TfTabelRapport::FormShow();
  HelpContext = 5500;
}

void TfUdBilag::resizeEvent(QResizeEvent* e) {
  TfTabelRapport::resizeEvent(e);
  if (TableHandler) TableHandler->RecalcLayout();
  if (TableHandler1) TableHandler1->RecalcLayout();
}

void TfUdBilag::FormClose(TCloseAction& action) {
  action = TCloseAction::caFree;
  if (fUdBilag == this) fUdBilag = nullptr;
}

bool TfUdBilag::IsOpenInstance() const { return fUdBilag == this; }

void TfUdBilag::SetLineList(TBilagLineList list) {
  if (fUdBilag != this)
    throw TBilagException("LineList er assigned før resultform er created i modul uRes1");
  LineList = std::move(list);
  BilagGrid.LockedRows = 1;
  TTableHandler& h = *TableHandler;
  h.SetColWidths({50, 50, 50, 400, 70, 70, 70});
  for (int c : {1, 2, 3, 5, 6, 7}) h.SetColFixed(c);
  const TFontDesc bold = TabelFont(true), normal = TabelFont(false);
  const std::vector<uint8_t> justs{1, 1, 1, 0, 2, 2, 2};
  h.AddLineDef("EMPTY", 20, {0}, {bold}, {cSilver});
  h.AddLineDef("KOLONNEOVER", 20, justs, {bold}, {cSilver});
  h.AddLineDef("TEKST", 18, justs, {normal}, {cWhite});
  h.AddLineDef("NOTE", 18, justs, {normal}, {cWhite, cWhite, cWhite, cSilver, cWhite});
  for (size_t i = 0; i < LineList.size(); ++i) {
    const TObjBase* o = LineList[i].get();
    if (const auto* head = dynamic_cast<const UdBilag::TOverskriftObj*>(o)) {
      if (head->Kind != 0)
        throw TBilagException("Printfejl: Ulovlig overskrifts objekttype = " + std::to_string(i));
      h.AddLine("KOLONNEOVER", ColumnHeadings(), 0);
    } else if (const auto* l = dynamic_cast<const TBilagLineObj*>(o)) {
      h.AddLine("TEKST",
                {l->Bilag, l->Person, l->GetFaerdigText(), l->Tekst, l->GetBeloebText(1), l->GetBeloebText(2),
                 l->GetBeloebText(3)},
                0);
      if (!TrimBlanks(l->Note).empty()) h.AddLine("NOTE", {"", "", "", l->Note, "", "", ""}, 0);
    } else {
      throw TBilagException("Printfejl: Ulovlig objekttype = " + std::to_string(i));
    }
  }
  h.SetActive(true);
  h.RecalcLayout();
}

void TfUdBilag::SetPrivatforbrug(const TPrivatforbrug& values) {
  if (fUdBilag != this)
    throw TBilagException("PrivatForbrug er assigned før resultform er created i modul uRes1");
  Privatforbrug = values;
  PrivatforbrugGrid.LockedRows = 0;
  TTableHandler& h = *TableHandler1;
  h.SetColWidths({500, 70, 70, 70, 70, 70});
  for (int c = 2; c <= 6; ++c) h.SetColFixed(c);
  h.AddLineDef("PRIVATFORBRUGKOLONNEOVER", 20, {0, 2}, {TabelFont(true)}, {cSilver});
  h.AddLineDef("PRIVATFORBRUGTEKST", 18, {0, 2}, {TabelFont(false)}, {cWhite});
  const int aar = std::stoi(IndkomstAar);
  h.AddLine("PRIVATFORBRUGKOLONNEOVER",
            {"Tekst", "Sidste år", "Forrige år", std::to_string(aar - 3), std::to_string(aar - 4),
             std::to_string(aar - 5)},
            0);
  std::vector<std::string> row{"Privatforbrug"};
  row.insert(row.end(), values.begin(), values.end());
  h.AddLine("PRIVATFORBRUGTEKST", row, 0);
  h.SetActive(true);
  h.RecalcLayout();
}

void TfUdBilag::DubBtnClick() {
  TTempLineList lines = BuildBilagLines(Session, !Dubletter);
  TBilagLineList list = ConvertToBilagList(lines);
  TableHandler->SetActive(false);
  TableHandler->LineDefs.clear();
  TableHandler->Lines.clear();
  SetLineList(std::move(list));
  if (DubBtn->text() != QString::fromUtf8(cDubletter)) {
    DubBtn->setText(QString::fromUtf8(cDubletter));
    SetCaption("Bilagsliste");
    SetTag(DubBtn, cHelpDubletter);
  } else {
    DubBtn->setText(QString::fromUtf8(cAlleBilag));
    SetCaption("Bilagsliste - dubletter");
    SetTag(DubBtn, cHelpAlle);
  }
  Dubletter = !Dubletter;
}

void TfUdBilag::WhatsThisClick() { ::WhatsThisClick(DubBtn); }

void TfUdBilag::GenerateTables(THiPrintNT& hiPrint) const {
  TableHandler->GenerateHiPrint(hiPrint, true);
  TableHandler1->GenerateHiPrint(hiPrint, false);
}

void TfUdBilag::AddLayouts(THiPrintNT& hiPrint, bool grafik) const {
  BilagKolonneOverDef(hiPrint, grafik);
  BilagTekstDef(hiPrint, grafik);
  BilagNoteDef(hiPrint, grafik);
  PrivatforbrugKolonneOverDef(hiPrint, grafik);
  PrivatforbrugTekstDef(hiPrint, grafik);
}

std::vector<std::string> TfUdBilag::ColumnHeadings() const {
  return {std::begin(cKolonneTekster), std::end(cKolonneTekster)};
}

bool VisBilagRap(TPRKundeSession& session, int mode, TPrtPrinter& printer, const std::string& settingsFolder,
                 QWidget* owner) {
  if (mode < 1 || mode > 3) throw TBilagException("VisBilagRap: Mode ukendt (Mode = " + std::to_string(mode) + ")");
  TBilagLineList list;
  TPrivatforbrug privat;
  {
    TBusyScope travl;
    TTempLineList lines = BuildBilagLines(session, false);
    list = ConvertToBilagList(lines);
    GetPrivatforbrug(session.Kunde(), privat);
  }
  if (!HasBilagLines(list)) {
    ShowInfo("Der er ingen bilagsrapport at vise på nuværende tidspunkt.");
    return false;
  }
  if (mode == 3) {
    if (!fUdBilag) {
      TfUdBilag* f = CreateForm<TfUdBilag>(owner, session, printer, settingsFolder);
      fUdBilag = f;
      f->SetCaption("Bilagsliste");
      f->SetLineList(std::move(list));
      f->SetPrivatforbrug(privat);
    }
    fUdBilag->show();
    fUdBilag->raise();
    fUdBilag->activateWindow();
    return true;
  }
  // A print of its own leaves an open list as it is.
  TfUdBilag* open = fUdBilag;
  std::unique_ptr<TfUdBilag> f(CreateForm<TfUdBilag>(owner, session, printer, settingsFolder));
  fUdBilag = f.get();
  struct TRestore {
    TfUdBilag* Open;
    ~TRestore() { fUdBilag = Open; }
  } restore{open};
  f->SetLineList(std::move(list));
  f->SetPrivatforbrug(privat);
  f->Print(mode == 2);
  return true;
}

bool VisBilagRap(TPRKundeSession& session, int mode, const std::string& settingsFolder, QWidget* owner) {
  return VisBilagRap(session, mode, TQPrinter(), settingsFolder, owner);
}

void RegisterBilagsliste() {
  PRVinduesFabrikker().Dialoger["miBilagsliste"] = [](TMainForm& m) { VisBilagRap(m.PR, 3, m.SettingsFolder, &m); };
}
