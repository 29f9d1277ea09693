#include "accounts/forms/uaktvtil.h"

#include <QSplitter>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/kontoarter.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/settings/prkolonner.h"
#include "accounts/core/summaries/sumaktiv.h"
#include "accounts/core/summaries/sumanpart.h"
#include "kit/widgets/entrytable.h"

namespace {

template <class TRec>
TRec& Post(TPRKundeSession& s, std::unique_ptr<TObjList> TRKundeObj::*list, int nr) {
  return *static_cast<TRec*>((s.Kunde().*list)->GetItem(nr));
}

// The asset's list of one of its three itemised amounts.
TTilAfgMedlem AktivMedlem(int kind, const char* name, std::unique_ptr<TObjList> TAktivObj::*lines,
                          std::unique_ptr<TSumTilAfgObj> TPRKundeSession::*sum,
                          void (*fill)(TPRKundeSession&, int32_t), void (*prefill)(TPRKundeSession&, int32_t)) {
  TTilAfgMedlem m;
  m.Kind = kind;
  m.Name = name;
  m.Lines = [lines](TPRKundeSession& s, int nr) -> std::unique_ptr<TObjList>& {
    return Post<TAktivObj>(s, &TRKundeObj::Aktiver, nr).*lines;
  };
  m.Text = [](TPRKundeSession& s, int nr) { return Post<TAktivObj>(s, &TRKundeObj::Aktiver, nr).GetTekst(); };
  m.Recompute = [](TPRKundeSession& s) { OpdaterAktiver(s); };
  m.Sum = sum;
  m.FillSum = fill;
  m.Prefill = prefill;
  return m;
}

}  // namespace

TTilAfgMedlem AktvTilMedlem() {
  return AktivMedlem(cKindAktvTil, "fAktvTil", &TAktivObj::TilAfgLinjer, &TPRKundeSession::AktivTilAfgSum,
                     FillAktivTilAfgangSum, PrefillAktivTilAfgang);
}

TTilAfgMedlem AktvKapMedlem() {
  return AktivMedlem(cKindAktvKap, "fAktvKap", &TAktivObj::KapitalLinjer, &TPRKundeSession::AktivKapitalSum,
                     FillAktivKapitalbevaegelserSum, PrefillAktivKapitalbevaegelser);
}

TTilAfgMedlem AktvDriMedlem() {
  TTilAfgMedlem m = AktivMedlem(cKindAktvDri, "fAktvDri", &TAktivObj::DriftLinjer, &TPRKundeSession::AktivDriftSum,
                                FillAktivDriftsudgifterSum, PrefillAktivDriftsudgifter);
  m.Picture = "999,999,999";
  return m;
}

TTilAfgMedlem AnpBevMedlem() {
  TTilAfgMedlem m;
  m.Kind = cKindAnpBev;
  m.Name = "fAnpBev";
  m.Lines = [](TPRKundeSession& s, int nr) -> std::unique_ptr<TObjList>& {
    return Post<TAnpartObj>(s, &TRKundeObj::Anparter, nr).Bevaegelser;
  };
  m.Text = [](TPRKundeSession& s, int nr) { return Post<TAnpartObj>(s, &TRKundeObj::Anparter, nr).GetTekst(); };
  m.Recompute = [](TPRKundeSession& s) { OpdaterAnparter(s); };
  m.Sum = &TPRKundeSession::SumAnpartBevaegelser;
  m.FillSum = BeregnAnpartBevaegelseSum;
  m.Prefill = OverfoerPrimoAnpart;
  m.InputHeight = 242;
  m.SumHeight = 161;
  return m;
}

TfTilAfgDialog::~TfTilAfgDialog() = default;

TPrIndParams TfTilAfgDialog::Parameters(const TTilAfgMedlem& m) {
  TPrIndParams p;
  p.Kind = m.Kind;
  p.SumCaption = m.SumCaption;
  p.Variant = TPrIndVariant::SubInsDel;
  p.InputCols = 5;
  p.SumCols = 3;
  p.InputWidths = {400, 80, 80, 30, 25};
  p.SumWidths = {440, 80, 80};
  p.SumRowLimit = 2;
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctTilAfgangNu, ctTilAfgangEx};
  p.CarryLockColumns = {ctTilAfgangEx};
  // The sorted order stays until the next change.
  p.SortRunsAfterChange = false;
  return p;
}

TfTilAfgDialog::TfTilAfgDialog(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr, TTilAfgMedlem medlem)
    : TfPrListe(owner, s, forms, Parameters(medlem), {ctTilAfgangEx}, {cNoColumn, ctBilag, ctNote}),
      M(std::move(medlem)),
      Nr(nr) {
  SetName(M.Name);
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  for (int c : {ctTilAfgangNu, ctTilAfgangEx}) InputGrid.Columns[c] = PrRangeCelle(M.Picture, 0, -99999999, 999999999);
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Text();
  for (int c = 1; c <= 2; ++c) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  if (M.InputHeight > 0 && M.SumHeight > 0) {
    Panel2->setMinimumHeight(0);
    Splitter1->setSizes({M.InputHeight, M.SumHeight});
  }
  if (!(S.*M.Sum)) S.*M.Sum = std::make_unique<TSumTilAfgObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  ApplyHiddenColumns(SumGrid, ColumnSettings({ctTilAfgangEx}, {}));
  InitBuffers();
  // The copy is taken: an opening line taken over from last year counts as a change.
  if (M.Prefill) {
    M.Prefill(S, Nr);
    RefreshInput();
  }
  // A drop is a change of its own.
  InputTable1->OnCalculatorDrop = [this, inherited = InputTable1->OnCalculatorDrop](int row, int col,
                                                                                     const std::string& text) {
    if (Registered && M.Changed) M.Changed();
    inherited(row, col, text);
  };
  SetHints();
  HelpId = -1;
}

std::unique_ptr<TObjList>& TfTilAfgDialog::ListSlot() const {
  std::unique_ptr<TObjList>& slot = M.Lines(S, Nr);
  if (!slot) slot = std::make_unique<TObjList>();
  return slot;
}

std::unique_ptr<TBasisObj> TfTilAfgDialog::NewRecord() const { return std::make_unique<TTilAfgObj>(); }

void TfTilAfgDialog::LoadRow(int r) {
  const auto& t = static_cast<const TTilAfgObj&>(Rec(r));
  InputGrid.SetText(r, ctTekst, t.GetTekst());
  InputGrid.SetNumber(r, ctTilAfgangNu, t.GetTilAfgang(1));
  InputGrid.SetNumber(r, ctTilAfgangEx, t.GetTilAfgang(2));
  InputGrid.SetNumber(r, ctBilag, t.Bilag);
  InputGrid.Cell(r, ctNote).Checked = t.HarNote != 0;
}

void TfTilAfgDialog::StoreRow(int r) {
  auto& t = static_cast<TTilAfgObj&>(Rec(r));
  t.SetTekst(InputGrid.Text(r, ctTekst));
  t.SetTilAfgang(1, InputGrid.Number(r, ctTilAfgangNu));
  t.SetTilAfgang(2, InputGrid.Number(r, ctTilAfgangEx));
  t.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfTilAfgDialog::ItemText(int r) const { return static_cast<const TTilAfgObj&>(Rec(r)).GetTekst(); }

std::string TfTilAfgDialog::InputTypeTitle() const {
  return GetInputTypeTitle(static_cast<uint8_t>(P.Kind)) + " " + M.Text(S, Nr);
}

void TfTilAfgDialog::DoneEditChecks(int r, int col) {
  (void)r, (void)col;
  if (M.Changed) M.Changed();
}

void TfTilAfgDialog::Recompute() { M.Recompute(S); }

void TfTilAfgDialog::RecomputeSums() {
  if (!(S.*M.Sum)) S.*M.Sum = std::make_unique<TSumTilAfgObj>();
  M.FillSum(S, Nr);
}

void TfTilAfgDialog::LoadSumRow(int r) {
  if (r != 1) return;
  const TSumTilAfgObj& sum = *(S.*M.Sum);
  SumGrid.SetText(r, 0, M.Text(S, Nr));
  SumGrid.SetNumber(r, 1, sum.GetTilAfgangNu(0, Nr));
  SumGrid.SetNumber(r, 2, sum.GetTilAfgangEx(0, Nr));
}

void TfTilAfgDialog::FreeSums() { (S.*M.Sum).reset(); }

void TfTilAfgDialog::SortItems(bool ascending) {
  SortEntryList(List(), TTilAfgSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

bool TfTilAfgDialog::InputTable1KeyDown(int key, Qt::KeyboardModifiers mods) {
  // A picture without a sign place takes no minus.
  const int col = InputGrid.ActiveCol();
  if (key == Qt::Key_Minus && (col == ctTilAfgangNu || col == ctTilAfgangEx) && M.Picture.find('i') == std::string::npos)
    return true;
  return TfPrListe::InputTable1KeyDown(key, mods);
}

TObjBase& TfTilAfgDialog::UndoObj() const { return M.Undo ? M.Undo(S, Nr) : static_cast<TObjBase&>(List()); }

void TfTilAfgDialog::TakeCopy() { FCopy = UndoObj().CreateCopy(); }

bool TfTilAfgDialog::ListChanged() const { return FCopy && !UndoObj().IsEqual(FCopy.get()); }

void TfTilAfgDialog::RestoreCopy() {
  if (!FCopy) return;
  if (M.Undo) {
    FCopy->CopyTo(UndoObj());
  } else {
    TObjList& lines = List();
    lines.Clear(true);
    lines.AddItems(static_cast<TObjList&>(*FCopy), false);
  }
  FCopy.reset();
}

void TfTilAfgDialog::DropCopy() { FCopy.reset(); }

TfAktvTil::TfAktvTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr)
    : TfTilAfgDialog(owner, s, forms, nr, AktvTilMedlem()) {}

TfAktvKap::TfAktvKap(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr)
    : TfTilAfgDialog(owner, s, forms, nr, AktvKapMedlem()) {}

TfAktvDri::TfAktvDri(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr)
    : TfTilAfgDialog(owner, s, forms, nr, AktvDriMedlem()) {}

TfAnpBev::TfAnpBev(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr, TTilAfgMedlem medlem)
    : TfTilAfgDialog(owner, s, forms, nr, std::move(medlem)) {}
