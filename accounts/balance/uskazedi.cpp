#include "accounts/balance/uskazedi.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/kontoarter.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/records/zedibetaling.h"
#include "accounts/core/summaries/sumbase.h"
#include "accounts/core/summaries/sumzedi.h"
#include "accounts/forms/uprstate.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/exception.h"
#include "kit/entry/prtabelrutiner.h"
#include "kit/widgets/entryfield.h"
#include "kit/widgets/entrytable.h"

namespace {

bool In(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

const std::vector<int> cYearCols = {TfSkZedi::ctDetteAar, TfSkZedi::ctSidsteAar};

TCellComponent Alle() { return PrFortegnBeloebCelle(); }
TCellComponent Positiv() { return PrBeloebCelle(); }

// A row of an earlier years' account: pair N of the record by year.
template <class R>
TPrBeloebRaekke Par(double (R::*get)(int) const, void (R::*set)(int, double), const TCellComponent& cell) {
  TPrBeloebRaekke r;
  r.Get = [get](const TBasisObj& b, int y) { return (static_cast<const R&>(b).*get)(y); };
  r.Set = [set](TBasisObj& b, int y, double v) { (static_cast<R&>(b).*set)(y, v); };
  r.Cell = cell;
  return r;
}

// A row of a B account: amount kind K by year.
TPrBeloebRaekke Art(int kind, const TCellComponent& cell) {
  TPrBeloebRaekke r;
  r.Get = [kind](const TBasisObj& b, int y) { return static_cast<const TBZediAmbiObj&>(b).GetBeloeb(y, kind); };
  r.Set = [kind](TBasisObj& b, int y, double v) { static_cast<TBZediAmbiObj&>(b).SetBeloeb(y, kind, v); };
  r.Cell = cell;
  return r;
}

// Rows 1 to 7 of both earlier years' accounts: the opening, the four regulations, paid, repaid.
std::vector<TPrBeloebRaekke> TidligereAarRaekker() {
  using Z = TZediAmbiObj;
  return {Par<Z>(&Z::GetBeloeb1, &Z::SetBeloeb1, Alle()), Par<Z>(&Z::GetBeloeb2, &Z::SetBeloeb2, Alle()),
          Par<Z>(&Z::GetBeloeb3, &Z::SetBeloeb3, Alle()), Par<Z>(&Z::GetBeloeb7, &Z::SetBeloeb7, Alle()),
          Par<Z>(&Z::GetBeloeb8, &Z::SetBeloeb8, Alle()), Par<Z>(&Z::GetBeloeb4, &Z::SetBeloeb4, Positiv()),
          Par<Z>(&Z::GetBeloeb5, &Z::SetBeloeb5, Positiv())};
}

std::vector<TSkZediMedlem> MakeMedlemmer() {
  using Z = TZediAmbiObj;
  std::vector<TSkZediMedlem> m(4);

  TSkZediMedlem& azedi = m[0];
  azedi.Kind = cKindSkAZedi;
  azedi.Name = "fSkAZedi";
  azedi.Post = [](TPersonObj& p) -> TBasisObj& { return *p.ZediTidligereAar; };
  azedi.Rows = TidligereAarRaekker();
  azedi.Rows.push_back(Par<TZediObj>(&TZediObj::GetBeloeb9, &TZediObj::SetBeloeb9, Positiv()));
  azedi.Rows.push_back(Par<Z>(&Z::GetBeloeb6, &Z::SetBeloeb6, Alle()));
  azedi.LukketVedSkyldig = {2, 4};
  azedi.LukketVedTilgode = {3, 5};
  azedi.PrimoNegativ = ZediPrimoNegativ;
  azedi.PrimoPositiv = ZediPrimoPositiv;
  azedi.LukketDetteAar = {9};
  azedi.Overfoert = ZediPrimoOverfoert;
  azedi.Opdater = OpdaterZediPrimo;
  azedi.IAlt = ZediIAlt;
  azedi.Sum = &TPRKundeSession::SumZedi;

  TSkZediMedlem& abidr = m[1];
  abidr = azedi;
  abidr.Kind = cKindSkABidr;
  abidr.Name = "fSkABidr";
  abidr.Post = [](TPersonObj& p) -> TBasisObj& { return *p.AmbiTidligereAar; };
  abidr.Rows = TidligereAarRaekker();
  abidr.Rows.push_back(Par<Z>(&Z::GetBeloeb6, &Z::SetBeloeb6, Alle()));
  abidr.PrimoNegativ = ZediAmbiPrimoNegativ;
  abidr.PrimoPositiv = ZediAmbiPrimoPositiv;
  abidr.LukketDetteAar = {8};
  abidr.Overfoert = ZediAmbiPrimoOverfoert;
  abidr.Opdater = OpdaterZediAmbiPrimo;
  abidr.IAlt = ZediAmbiIAlt;
  abidr.Sum = &TPRKundeSession::SumZediAmbi;

  TSkZediMedlem& bzedi = m[2];
  bzedi.Kind = cKindSkBZedi;
  bzedi.Name = "fSkBZedi";
  bzedi.Post = [](TPersonObj& p) -> TBasisObj& { return *p.BZedi; };
  // Rows 4 and 5 go to the computation request only: neither the derivation nor the sum reads them.
  bzedi.Rows = {Art(0, Alle()), Art(1, Positiv()), Art(4, Positiv()),
                Par<TBZediObj>(&TBZediObj::GetBeloeb6, &TBZediObj::SetBeloeb6, Positiv()),
                Par<TBZediObj>(&TBZediObj::GetBeloeb7, &TBZediObj::SetBeloeb7, Positiv())};
  bzedi.Overfoert = BZediPrimoOverfoert;
  bzedi.Opdater = OpdaterBZediPrimo;
  bzedi.IAlt = BZediIAlt;
  bzedi.Sum = &TPRKundeSession::SumBZedi;

  TSkZediMedlem& bbidr = m[3];
  bbidr.Kind = cKindSkBBidr;
  bbidr.Name = "fSkBBidr";
  bbidr.Post = [](TPersonObj& p) -> TBasisObj& { return *p.AmbiBIndk; };
  bbidr.Rows = {Art(0, Alle()), Art(1, Positiv()), Art(3, Positiv()), Art(2, Positiv()), Art(4, Positiv())};
  bbidr.LukketBeggeAar = {3, 4};
  bbidr.Overfoert = BZediAmbiPrimoOverfoert;
  bbidr.Opdater = OpdaterBZediAmbiPrimo;
  bbidr.IAlt = BZediAmbiIAlt;
  bbidr.Sum = &TPRKundeSession::SumBZediAmbi;
  return m;
}

}  // namespace

const TSkZediMedlem& SkZediMedlem(int kind) {
  static const std::vector<TSkZediMedlem> medlemmer = MakeMedlemmer();
  for (const TSkZediMedlem& m : medlemmer)
    if (m.Kind == kind) return m;
  ThrowRangeError("tax payment kind ", kind);
}

TPrIndParams TfSkZedi::Parameters(const TSkZediMedlem& m) {
  TPrIndParams p;
  p.Kind = m.Kind;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 3;
  p.SumCols = 4;
  p.InputWidths = {383, 70, 70};
  p.SumWidths = {70, 70, 70, 70};
  p.MinRows = static_cast<int>(m.Rows.size()) + 1;
  p.SumRowLimit = 2;
  p.SumHeaderHeight = 34;
  p.InputStretch = ctTekst;
  p.SumStretch = 0;
  p.AmountColumns = cYearCols;
  p.PerPerson = true;
  return p;
}

TfSkZedi::TfSkZedi(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int kind, int person)
    : TfPrFasteRaekker(owner, s, forms, Parameters(SkZediMedlem(kind)),
                       static_cast<int>(SkZediMedlem(kind).Rows.size())),
      M(SkZediMedlem(kind)) {
  SetName(M.Name);
  CurrentPerson = person;
  // The column settings name no column of these tables.
  HiddenColumns.reset();
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  SetupBeloebRaekker(InputGrid, M.Rows, cYearCols);
  InputGrid.RowHeights[0] = 34;
  SumGrid.Columns[0] = TCellComponent::Text();
  for (int c = 1; c < P.SumCols; ++c) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  GroupBox1->setTitle(QString());
  // One sum row: the amount rows take the room.
  Panel2->setMinimumHeight(P.SumHeaderHeight + 17 + 30);
  Splitter1->setSizes({1000, P.SumHeaderHeight + 17 + 30});
  // The rows are the record's: nothing to insert or delete.
  for (QPushButton* b : {InsBtn, DelBtn, DelAllBtn}) b->hide();
  piSortInputTable1->setVisible(false);

  Panel5 = new QWidget(Panel4);
  Panel5->setObjectName("Panel5");
  Panel5->setFixedHeight(30);
  Panel5->setProperty("Tag", -1);
  auto* row = new QHBoxLayout(Panel5);
  row->setContentsMargins(8, 2, 8, 2);
  row->addWidget(new QLabel("Bilag nr.", Panel5));
  BilagNrField = new TPictureField(Panel5);
  BilagNrField->setObjectName("BilagNrField");
  TPictureMask mask("999", TPictureDataType::pdWord);
  mask.HasRange = true;
  mask.RangeHi = 999;
  BilagNrField->SetMask(mask);
  BilagNrField->setFixedWidth(40);
  row->addWidget(BilagNrField);
  row->addSpacing(16);
  row->addWidget(new QLabel("Note", Panel5));
  NoteCheckbox = new QCheckBox(Panel5);
  NoteCheckbox->setObjectName("NoteCheckbox");
  row->addWidget(NoteCheckbox);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(Panel4->layout())->insertWidget(0, Panel5);
  for (QWidget* w : {static_cast<QWidget*>(BilagNrField), static_cast<QWidget*>(NoteCheckbox), Panel5}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }

  // Only an amount edit writes the block; the derivation and the sums follow every change.
  InputGrid.OnDoneEdit = [this](int r, int c) {
    FGem = true;
    InputTable1DoneEdit(r, c);
    FGem = false;
  };
  DropOnHeadingIsOutside();
  if (!(S.*M.Sum)) S.*M.Sum = std::make_unique<T4KolonneObj>();
  Start();
  InputTable1->setToolTip(QString());
  SumTable->setToolTip(QString());
  UpdatePersonButton();
}

TfSkZedi::~TfSkZedi() = default;

TBasisObj& TfSkZedi::Record() const {
  return M.Post(S.Kunde().GetPerson(CurrentPerson));
}

void TfSkZedi::LoadFields() {
  const TBasisObj& b = Record();
  BilagNrField->SetAsFloat(b.Bilag);
  NoteCheckbox->setChecked(b.HarNote != 0);
}

void TfSkZedi::StoreFields() {
  TBasisObj& b = Record();
  b.Bilag = BilagNr(BilagNrField->AsFloat());
  b.HarNote = NoteCheckbox->isChecked() ? 1 : 0;
}

void TfSkZedi::EditRecordNote() {
  if (!Registered) return;
  std::vector<std::string> lines = GetNoteLines(1);
  if (!RunNoteDialog(lines)) return;
  SetNoteLines(1, lines);
  Record().HarNote = lines.empty() ? 0 : 1;
  NoteCheckbox->setChecked(!lines.empty());
}

bool TfSkZedi::GetFlag(int r, TPrFlag flag) const {
  (void)r;
  const TBasisObj& b = Record();
  switch (flag) {
    case TPrFlag::Overfoert: return b.Overfoert != 0;
    case TPrFlag::HarNote: return b.HarNote != 0;
    case TPrFlag::Markeret: return false;
  }
  return false;
}

void TfSkZedi::SetFlag(int r, TPrFlag flag, bool on) {
  (void)r;
  if (flag == TPrFlag::HarNote) Record().HarNote = on ? 1 : 0;
}

std::string TfSkZedi::ItemText(int r) const {
  return r >= 0 && r < static_cast<int>(RowTexts.size()) ? RowTexts[static_cast<size_t>(r)] : std::string();
}

void TfSkZedi::LoadRow(int r) {
  if (r < 1 || r > static_cast<int>(M.Rows.size())) return;
  InputGrid.SetText(r, ctTekst, ItemText(r));
  LoadBeloebRaekke(InputGrid, r, M.Rows[static_cast<size_t>(r - 1)], cYearCols, Record());
}

void TfSkZedi::StoreRow(int r) {
  if (r < 1 || r > static_cast<int>(M.Rows.size())) return;
  StoreBeloebRaekke(InputGrid, r, M.Rows[static_cast<size_t>(r - 1)], cYearCols, Record());
  StoreFields();
}

bool TfSkZedi::IsCellComputed(int r, int col) const {
  if (r < 1 || col == ctTekst) return true;
  const auto p = static_cast<uint8_t>(CurrentPerson);
  // The year index is the column.
  if (M.PrimoNegativ && In(M.LukketVedSkyldig, r) && M.PrimoNegativ(S, p, col)) return true;
  if (M.PrimoPositiv && In(M.LukketVedTilgode, r) && M.PrimoPositiv(S, p, col)) return true;
  if (In(M.LukketBeggeAar, r)) return true;
  const bool carried = M.Overfoert(S, p);
  if (col == ctDetteAar) return In(M.LukketDetteAar, r) || (r == 1 && carried);
  return carried && !ExAarUnlocked();
}

void TfSkZedi::Recompute() { M.Opdater(S, static_cast<uint8_t>(CurrentPerson)); }

void TfSkZedi::RecomputeSums() {
  if (!(S.*M.Sum)) S.*M.Sum = std::make_unique<T4KolonneObj>();
  M.IAlt(S, static_cast<uint8_t>(CurrentPerson));
}

void TfSkZedi::LoadSumRow(int r) {
  if (r != 1 || !(S.*M.Sum)) return;
  const T4KolonneObj& sum = *(S.*M.Sum);
  SumGrid.SetText(r, 0, sum.GetTekst());
  SumGrid.SetNumber(r, 1, sum.Beloeb1);
  SumGrid.SetNumber(r, 2, sum.Beloeb2);
  SumGrid.SetNumber(r, 3, sum.Beloeb3);
}

void TfSkZedi::FreeSums() { (S.*M.Sum).reset(); }

void TfSkZedi::PersonChanged() {
  LoadFields();
  Recompute();
}

void TfSkZedi::SavePRKunde() {
  if (FGem) TfPrFasteRaekker::SavePRKunde();
}

void TfSkZedi::CommitEdit() {
  TfPrFasteRaekker::CommitEdit();
  if (Registered) StoreFields();
}

void TfSkZedi::RefreshInput() {
  TfPrFasteRaekker::RefreshInput();
  // What is being typed in the voucher field stays until the field is left.
  if (!BilagNrField->hasFocus()) LoadFields();
}

void TfSkZedi::FormActivate() {
  if (!Registered) return;
  RowTexts.assign(M.Rows.size() + 1, {});
  for (size_t r = 1; r < RowTexts.size(); ++r)
    RowTexts[r] = CutHeader(GetSumRowText(static_cast<uint8_t>(P.Kind), static_cast<int>(r)), cPrRowTextMax);
  // What a carry-forward or the other form changed shows derived at once.
  Recompute();
  TfPrFasteRaekker::FormActivate();
}

bool TfSkZedi::InputTable1KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (!Registered) return false;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && AutoEnter() &&
      InputGrid.ActiveCol() == GetLastVisibleColumn(InputGrid)) {
    // From the end of a row to the first open amount of the next one.
    CommitEdit();
    const int row = InputGrid.ActiveRow();
    const int next = row + 1 < RowLimit() ? row + 1 : row;
    if (!InputGrid.SetActiveCell(next, ctDetteAar)) InputGrid.SetActiveCell(next, ctSidsteAar);
    InputTable1->Refresh();
    return true;
  }
  // The rows are fixed: the arrow on the last row adds nothing.
  if (key == Qt::Key_Down) return false;
  return TfPrFasteRaekker::InputTable1KeyDown(key, mods);
}

void TfSkZedi::InputTable1MouseMove(int row, int col) {
  if (!Registered) return;
  (void)col;
  // The help is the row's.
  ShowTableMenu(row >= 0 ? HelpContextOfLine(row) : -1);
}

void TfSkZedi::FormKeyDown(int& key, Qt::KeyboardModifiers mods) {
  // The voucher field and the note box keep their keys.
  if (QWidget* focus = focusWidget(); focus && Panel5->isAncestorOf(focus)) return;
  TfPrFasteRaekker::FormKeyDown(key, mods);
}

bool TfSkZedi::eventFilter(QObject* watched, QEvent* e) {
  if (Registered && (watched == BilagNrField || watched == NoteCheckbox)) {
    const TBilagFeltHandlinger h{[this] { LoadFields(); }, [this] { StoreFields(); }, [this] { EditRecordNote(); }};
    if (BilagFeltEvent(watched, e, BilagNrField, NoteCheckbox, h)) return true;
  }
  return TfPrFasteRaekker::eventFilter(watched, e);
}

void RegisterSkZediForms() {
  for (int kind : {cKindSkAZedi, cKindSkABidr, cKindSkBZedi, cKindSkBBidr})
    PRVinduesFabrikker().Indtastning[kind] = [kind](TMainForm& main, int person) -> TfTQSDICh* {
      auto* form = CreateForm<TfSkZedi>(nullptr, main.PR, EntryFormsOf(main), kind, person);
      AttachEntryForm(*form, main);
      return form;
    };
}
