#include "accounts/output/uudsk.h"

#include <QResizeEvent>

#include "accounts/core/exchange/skoverfoer.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/statements/bilagtypografi.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "kit/printer/tabhand.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/entrytable.h"

using uUdSK::TOverskriftObj;
using uUdSK::TSKLineObj;

TfUdSK* fUdSK = nullptr;

namespace {

// The return's groups in the annex's order: the headings before each and its entries (counted
// from 0 in each person's block).
struct TSKGruppe {
  std::vector<std::pair<uint8_t, const char*>> Headings;
  int From, To;
};

const std::vector<TSKGruppe>& SKGrupper() {
  static const std::vector<TSKGruppe> g = {
      {{{1, "Personlig indkomst"}}, 0, 23},
      {{{2, "Jubilæumsgratiale mv."}}, 24, 31},
      {{{2, "Sømandsindkomst"}}, 38, 40},
      {{}, 32, 37},
      {{{2, "Bagudforskudt indkomstår"}}, 41, 47},
      {{{1, "Fradrag i personlig indkomst"}}, 48, 55},
      {{{1, "Ligningsmæssige fradrag"}}, 56, 67},
      {{{1, "Kapitalindkomst"}}, 71, 75},
      {{{2, "Ejendom"}}, 68, 68},
      {{{2, "Anparter"}}, 69, 70},
      {{{1, "Kapitaludgift"}}, 76, 79},
      {{{1, "Skattefri udlodning"}}, 99, 99},
      {{{1, "Indkomstudligningsordning for kunstnere og forfattere"}}, 100, 107},
      {{{1, "Aktieindkomst"}}, 93, 98},
      {{{1, "Betalte skatter"}, {2, "A conto skat"}}, 86, 92},
      {{{2, "A conto AM-bidrag"}}, 80, 82},
      {{{2, "A conto SP-bidrag"}}, 83, 85},
  };
  return g;
}

const char* const cKolonneTekster[] = {"Overførsel til selvangivelse/skatteberegning", "SK-nr.", "Person 1",
                                       "Person 2"};

const TOverskriftObj* AsHeading(const std::unique_ptr<TObjBase>& o) {
  return dynamic_cast<const TOverskriftObj*>(o.get());
}

constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

}  // namespace

void AddHeading(TSKLineList& list, uint8_t kind, const std::string& text) {
  auto h = std::make_unique<TOverskriftObj>();
  h->Kind = kind;
  h->Text = text;
  list.push_back(std::move(h));
}

bool AddSKLineIfAny(const std::array<double, 2>& amounts, uint8_t fromPerson, uint8_t toPerson,
                    const TSkemaS10Obj& skema, uint16_t skNr, TSKLineList& list) {
  bool any = false;
  for (uint8_t p = fromPerson; p <= toPerson && p <= 2; ++p)
    if (p >= 1 && amounts[p - 1] != 0) any = true;
  if (!any) return false;
  auto l = std::make_unique<TSKLineObj>();
  l->SKNr = skNr;
  l->Text = skema.GetTekst(static_cast<int16_t>(skNr), true);
  l->Amounts = amounts;
  list.push_back(std::move(l));
  return true;
}

void RemoveEmptyHeadings(TSKLineList& list) {
  while (!list.empty() && AsHeading(list.back())) list.pop_back();
  const auto removeWhere = [&](const std::function<bool(const TOverskriftObj&, const TOverskriftObj&)>& empty) {
    for (size_t i = 0; i + 1 < list.size();) {
      const TOverskriftObj* h = AsHeading(list[i]);
      const TOverskriftObj* next = AsHeading(list[i + 1]);
      if (h && next && empty(*h, *next)) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      else ++i;
    }
  };
  removeWhere([](const TOverskriftObj& h, const TOverskriftObj&) { return h.Kind == 2; });
  removeWhere([](const TOverskriftObj& h, const TOverskriftObj& next) { return h.Kind == 1 && next.Kind == 1; });
}

TSKLineList BuildSKAnnexLines(const TSkOverfoerRec& rec, uint8_t first, uint8_t last, const TSkemaS10Obj& skema) {
  TSKLineList list;
  AddHeading(list, 0, "");
  for (const TSKGruppe& g : SKGrupper()) {
    for (const auto& [kind, text] : g.Headings) AddHeading(list, kind, text);
    for (int i = g.From; i <= g.To; ++i) {
      std::array<double, 2> amounts{};
      for (uint8_t p = first; p <= last; ++p) amounts[p - 1] = rec.Post(p, i).Beloeb;
      AddSKLineIfAny(amounts, first, last, skema, static_cast<uint16_t>(rec.Post(first, i).SkNr), list);
    }
  }
  RemoveEmptyHeadings(list);
  return list;
}

// ---- The window ----

TfUdSK::TfUdSK(QWidget* owner, TPRKundeSession& session, TPrtPrinter& printer, const std::string& settingsFolder)
    : TfTabelRapport(owner, session, printer, settingsFolder) {
  SetName("fUdSK");
  SetCaption("Resultater");
  SetBounds(250, 204, 649, 420);
  Grid.Colors.LockedBack = 0x000080;
  Grid.Colors.LockedText = 0x000000;
  Grid.DefaultRowHeight = 19;
  Grid.ColWidths = {350, 50, 75, 75};
  ResultTable = new TOvcTable(Grid, this);
  ResultTable->setObjectName("ResultTable");
  ResultTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ResultTable->setShowGrid(true);
  ResultTable->setStyleSheet("QTableView { gridline-color: palette(dark); background: white; }");
  AddTable(ResultTable, 1);

  TableHandler = new TTableHandler(this);
  TableHandler->SetColCount(4);
  TableHandler->SetOvcTable(ResultTable);
  TableHandler->AutoCalcRowHeight = true;
  TableHandler->UseHideSymbol = true;
  TableHandler->DefaultLineHeight = 19;
  TableHandler->SetColWidths({350, 50, 75, 75});
}

TfUdSK::~TfUdSK() {
  if (fUdSK == this) fUdSK = nullptr;
  // The table shows Grid, a member that goes before the window's children do.
  delete TableHandler;
  delete ResultTable;
}

void TfUdSK::FormCreate() {
  TfTQSDICh::FormCreate();
  Person1Shown = Person2Shown = true;
}

void TfUdSK::FormShow() {
  TfTQSDICh::FormShow();
  HelpContext = 6000;
}

void TfUdSK::resizeEvent(QResizeEvent* e) {
  TfTQSDICh::resizeEvent(e);
  if (TableHandler) TableHandler->RecalcLayout();
}

bool TfUdSK::IsOpenInstance() const { return fUdSK == this; }

void TfUdSK::FormClose(TCloseAction& action) {
  action = TCloseAction::caFree;
  if (fUdSK == this) fUdSK = nullptr;
}

namespace {

void ShowColumn(TfUdSK& f, bool& shown, bool show, int col) {
  if (shown == show) return;
  shown = show;
  f.Grid.SetColHidden(col, !show);
  f.TableHandler->RecalcLayout();
}

}  // namespace

// A hidden person's column leaves its width to column 1 (the layout counts only the shown fixed
// columns).
void TfUdSK::ShowPerson1Column(bool show) { ShowColumn(*this, Person1Shown, show, 2); }
void TfUdSK::ShowPerson2Column(bool show) { ShowColumn(*this, Person2Shown, show, 3); }

void TfUdSK::FillTable(TSKLineList lines) {
  if (fUdSK != this) throw TResult1Exception("LineList er assigned før resultform er created i modul uRes1");
  Lines = std::move(lines);
  Grid.LockedRows = 1;
  TTableHandler& h = *TableHandler;
  h.SetColWidths({120, 50, 75, 75});
  for (int c = 2; c <= 4; ++c) h.SetColFixed(c);
  const TFontDesc bold = TabelFont(true), normal = TabelFont(false);
  const int32_t grey = Rgb(192, 192, 192), white = Rgb(255, 255, 255);
  h.AddLineDef("EMPTY", 20, {0}, {bold}, {grey});
  h.AddLineDef("KolonneOver", 20, {0}, {bold}, {grey});
  h.AddLineDef("Overskrift1", 20, {0, 0, 2, 2}, {bold}, {grey});
  h.AddLineDef("Overskrift2", 18, {0, 0, 2, 2}, {bold}, {white});
  h.AddLineDef("Tekst", 18, {0, 1, 2, 2}, {normal}, {white});
  for (size_t i = 0; i < Lines.size(); ++i) {
    const TObjBase* o = Lines[i].get();
    if (const auto* head = dynamic_cast<const TOverskriftObj*>(o)) {
      switch (head->Kind) {
        case 0: h.AddLine("KolonneOver", {std::begin(cKolonneTekster), std::end(cKolonneTekster)}, 0); break;
        case 1: h.AddLine("Overskrift1", {head->Text, "", "", ""}, 0); break;
        case 2: h.AddLine("Overskrift2", {head->Text, "", "", ""}, 0); break;
        default: throw TResult1Exception("Printfejl: Ulovlig overskrifts objekttype = " + std::to_string(i));
      }
    } else if (const auto* line = dynamic_cast<const TSKLineObj*>(o)) {
      h.AddLine("Tekst",
                {line->Text, std::to_string(line->SKNr), FormatAmount(0, 0, true, line->Amounts[0]),
                 FormatAmount(0, 0, true, line->Amounts[1])},
                0);
    } else {
      throw TResult1Exception("Printfejl: Ulovlig objekttype = " + std::to_string(i));
    }
  }
  h.SetActive(true);
  h.RecalcLayout();
}

void TfUdSK::GenerateTables(THiPrintNT& hiPrint) const { TableHandler->GenerateHiPrint(hiPrint, true); }

void TfUdSK::AddLayouts(THiPrintNT& hiPrint, bool grafik) const {
  SKKolonneOverDef(hiPrint, grafik);
  SKOverskrift1Def(hiPrint, grafik);
  SKOverskrift2Def(hiPrint, grafik);
  SKTekstDef(hiPrint, grafik);
}

std::vector<std::string> TfUdSK::ColumnHeadings() const {
  return {std::begin(cKolonneTekster), std::end(cKolonneTekster)};
}

bool ShowSKAnnex(TPRKundeSession& session, const TSkOverfoerRec& rec, TPrtPrinter& printer,
                 const std::string& settingsFolder, QWidget* owner) {
  if (fUdSK) {
    TfUdSK* old = fUdSK;
    fUdSK = nullptr;
    old->Close();
    delete old;
  }
  uint8_t first = 1, last = 2;
  GetPersonRange(session, 0, first, last);
  TSKLineList lines = BuildSKAnnexLines(rec, first, last, SkemaS10());
  if (lines.empty()) {
    ShowInfo("Der er ingen resultater at vise på nuværende tidspunkt.");
    return false;
  }
  TfUdSK* f = CreateForm<TfUdSK>(owner, session, printer, settingsFolder);
  fUdSK = f;
  f->SetCaption("Selvangivelse");
  f->ShowPerson2Column(last == 2);
  f->ShowPerson1Column(first == 1);
  f->FillTable(std::move(lines));
  f->show();
  return true;
}

bool ShowSKAnnex(TPRKundeSession& session, const std::string& settingsFolder, QWidget* owner) {
  TSkOverfoerRec rec{};
  TBegrAktieGevinst begr{};
  {
    TBusyScope travl;
    BeregnSkOverfoerRec(session, rec, begr);
  }
  return ShowSKAnnex(session, rec, TQPrinter(), settingsFolder, owner);
}

void RegisterSKAnnex() {
  PRVinduesFabrikker().Dialoger["miSelvangivelse"] = [](TMainForm& m) { ShowSKAnnex(m.PR, m.SettingsFolder, &m); };
}
