#include "accounts/income/uindopl.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/settings/prkolonner.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/income/uindlon.h"
#include "base/prompt.h"
#include "kit/widgets/entrytable.h"
#include "kit/windows/ctqbtn.h"

namespace {

// The extra cell of row 13, column 2: the director mark.
constexpr int cChkHovedAkt = 0;

std::string Noter(const TObjStringList* l) {
  std::string s;
  if (l)
    for (int i = 0; i < l->GetCount(); ++i) s += l->GetString(i) + "\n";
  return s;
}

}  // namespace

TPrIndParams TfIndOpl::Parameters() {
  TPrIndParams p;
  p.Kind = cKindOplSeddel;
  p.Variant = TPrIndVariant::SubMirror;
  p.InputCols = 4;
  p.SumCols = 1;
  p.InputWidths = {30, 300, 80, 80};
  p.MinRows = TOplSeddel::Antal + 1;
  p.SumRowLimit = 2;
  p.InputStretch = ctTekst;
  p.AmountColumns = {ctDetteAar, ctSidsteAar};
  p.ValidatesOnClose = true;
  p.CaptionWithPerson = true;
  return p;
}

TfIndOpl::TfIndOpl(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person)
    : TfPrFasteRaekker(owner, s, forms, Parameters(), TOplSeddel::Antal, {ctSidsteAar}) {
  SetName("fIndOpl");
  CurrentPerson = person;
  InputGrid.RowHeights[0] = 34;
  InputGrid.Columns[ctOplPkt] = TCellComponent::Numeric("99", 0, TPictureDataType::pdWord);
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctDetteAar] = PrBeloebCelle();
  InputGrid.Columns[ctSidsteAar] = PrBeloebCelle();
  InputGrid.Extra = {TCellComponent::CheckBox()};
  InputGrid.SetRowCount(TOplSeddel::Antal + 1);
  InputGrid.Cell(cOplRaekkeDirektoer, ctDetteAar).Component = cChkHovedAkt;
  // No sum table, no row buttons.
  Panel2->hide();
  for (QPushButton* b : {ClearBtn, ClearAllBtn}) b->hide();
  piSortInputTable1->setVisible(false);

  const TBilagPanel bilag = AddBilagPanel("CVR/SE-nr.", "Bilag nr.");
  TopPanel = bilag.Panel;
  SENrField = bilag.SENr;
  BilagNrField = bilag.BilagNr;
  NoteCheckbox = bilag.Note;
  for (QLineEdit* e : {SENrField, BilagNrField}) connect(e, &QLineEdit::textEdited, this, [this] { Changed = true; });
  if (HideIDColumns(S) && HideBilagColumns(S) && HideNoteColumns(S)) {
    TopPanel->hide();
  } else {
    SENrField->setEnabled(!HideIDColumns(S));
    BilagNrField->setEnabled(!HideBilagColumns(S));
    NoteCheckbox->setEnabled(!HideNoteColumns(S));
  }

  // The slips' tabs below the table, in place of the row buttons.
  ActiveOpl = new QTabBar(Panel3);
  ActiveOpl->setObjectName("ActiveOpl");
  ActiveOpl->setGeometry(8, 4, 400, 25);
  ActiveOpl->setExpanding(false);
  const int hoejeste = HoejesteOplysningsseddelNr(S, static_cast<uint8_t>(CurrentPerson));
  for (int n = 1; n <= hoejeste; ++n) ActiveOpl->addTab(QString::number(n));
  connect(ActiveOpl, &QTabBar::currentChanged, this, [this](int i) { TabChanged(i); });
  auto button = [this](QPushButton*& b, const char* name, const char* caption) {
    b = new QPushButton(QString::fromUtf8(caption), BottomPanel);
    b->setObjectName(name);
    b->setFixedSize(75, 25);
    b->setProperty("Tag", -1);
  };
  button(PrevBtn, "PrevBtn", "<<  &Forrige");
  button(NextBtn, "NextBtn", "&Næste  >>");
  button(NewBtn, "NewBtn", "&Opret");
  button(DelBtnOpl, "DelBtn", "&Slet");
  connect(PrevBtn, &QPushButton::clicked, this, [this] { PrevBtnClick(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
  connect(NewBtn, &QPushButton::clicked, this, [this] { NewBtnClick(); });
  connect(DelBtnOpl, &QPushButton::clicked, this, [this] { DelBtnClick(); });
  InputTable1->OnKeyDown = [this](int key, Qt::KeyboardModifiers mods) { return KeyDown(key, mods); };

  InitBuffers();
  LoadSlip(1);
  SetButtons();
  InputGrid.SetActiveCell(1, ctTekst);
  HelpId = -1;
}

TfIndOpl::~TfIndOpl() = default;

void TfIndOpl::resizeEvent(QResizeEvent* e) {
  TfPrListe::resizeEvent(e);
  if (!BottomPanel) return;
  int x = BottomPanel->width() - 8;
  for (QPushButton* b : {DelBtnOpl, NewBtn, NextBtn, PrevBtn}) {
    x -= b->width();
    b->move(x, (BottomPanel->height() - b->height()) / 2);
    x -= 5;
  }
}

void TfIndOpl::LoadSlip(int n) {
  FLoading = true;
  CommitEdit();
  NulstilOplysningsseddelHoved(Hoved);
  HentOplysningsseddel(S, Seddel, Hoved, static_cast<uint8_t>(CurrentPerson), static_cast<uint16_t>(n));
  for (int r = 1; r <= TOplSeddel::Antal; ++r) Seddel.Punkt(r).Kode = GetOplSedPkt(r);
  SENrField->setText(Hoved.SENr ? QString::number(Hoved.SENr) : QString());
  BilagNrField->setText(Hoved.BilagNr ? QString::number(Hoved.BilagNr) : QString());
  NoteCheckbox->setChecked(Hoved.HarNote != 0);
  Carried = OplysningsseddelErOverfoert(S, static_cast<uint8_t>(CurrentPerson), static_cast<uint16_t>(n));
  FShownNr = n;
  if (ActiveOpl->currentIndex() != n - 1) ActiveOpl->setCurrentIndex(n - 1);
  RefreshInput();
  FLoading = false;
}

void TfIndOpl::SaveSlip(int n) {
  Hoved.SENr = SENrField->text().toInt();
  Hoved.BilagNr = static_cast<uint16_t>(BilagNrField->text().toUInt());
  Hoved.HarNote = NoteCheckbox->isChecked() ? 1 : 0;
  GemOplysningsseddel(S, Seddel, Hoved, static_cast<uint8_t>(CurrentPerson), static_cast<uint16_t>(n));
}

void TfIndOpl::SavePRKunde() {
  if (Changed) SaveSlip(FShownNr);
  TfPrListe::SavePRKunde();
}

void TfIndOpl::TabChanged(int index) {
  if (FLoading || index < 0) return;
  CommitEdit();
  SavePRKunde();
  LoadSlip(index + 1);
  InputTable1->setFocus();
  SetButtons();
}

void TfIndOpl::SetButtons() {
  const int n = ActiveOpl->count(), i = ActiveOpl->currentIndex();
  PrevBtn->setEnabled(n > 1 && i > 0);
  NextBtn->setEnabled(n > 1 && i < n - 1);
}

void TfIndOpl::PrevBtnClick() {
  if (ActiveOpl->currentIndex() > 0) ActiveOpl->setCurrentIndex(ActiveOpl->currentIndex() - 1);
}

void TfIndOpl::NextBtnClick() {
  if (ActiveOpl->currentIndex() < ActiveOpl->count() - 1) ActiveOpl->setCurrentIndex(ActiveOpl->currentIndex() + 1);
}

void TfIndOpl::NewBtnClick() {
  CommitEdit();
  Changed = true;
  SavePRKunde();
  FLoading = true;
  ActiveOpl->addTab(QString::number(ActiveOpl->count() + 1));
  FLoading = false;
  LoadSlip(ActiveOpl->count());
  InputGrid.SetActiveCell(1, ctTekst);
  SetButtons();
}

void TfIndOpl::DelBtnClick() {
  CommitEdit();
  Changed = true;
  SavePRKunde();
  if (AskYesNo("Ønskes oplysningssedlen slettet?")) {
    const int n = FShownNr, tabs = ActiveOpl->count();
    SletOplysningsseddel(S, static_cast<uint8_t>(CurrentPerson), static_cast<uint16_t>(n));
    int vis = 1;
    if (tabs >= 2) {
      FLoading = true;
      while (ActiveOpl->count() > tabs - 1) ActiveOpl->removeTab(ActiveOpl->count() - 1);
      FLoading = false;
      vis = n <= tabs - 1 ? n : n - 1;
    }
    LoadSlip(vis);
    TfPrListe::SavePRKunde();
  }
  InputGrid.SetActiveCell(1, ctTekst);
  SetButtons();
  InputTable1->setFocus();
}

void TfIndOpl::EditNote() {
  std::vector<std::string> lines;
  for (int i = 0; i < Hoved.Noter->GetCount(); ++i) lines.push_back(Hoved.Noter->GetString(i));
  const std::string foer = Noter(Hoved.Noter.get());
  if (!RunNoteDialog(lines)) return;
  Hoved.Noter = std::make_unique<TObjStringList>();
  for (const auto& l : lines) Hoved.Noter->Add(l);
  if (Noter(Hoved.Noter.get()) != foer) Changed = true;
  NoteCheckbox->setChecked(!lines.empty());
  Hoved.HarNote = lines.empty() ? 0 : 1;
}

bool TfIndOpl::eventFilter(QObject* watched, QEvent* e) {
  if (Registered && (watched == SENrField || watched == BilagNrField || watched == NoteCheckbox)) {
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (watched == SENrField) BilagNrField->setFocus();
        else if (watched == BilagNrField) NoteCheckbox->setFocus();
        else InputTable1->setFocus();
        return true;
      }
      if (key == Qt::Key_Space && watched == NoteCheckbox) {
        EditNote();
        return true;
      }
    } else if (e->type() == QEvent::MouseButtonRelease && watched == NoteCheckbox &&
               static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      EditNote();
      return true;
    }
  }
  return TfPrListe::eventFilter(watched, e);
}

bool TfIndOpl::KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (!Registered) return false;
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return InputTable1KeyDown(key, mods);
  // A slip is entered down the columns.
  const int row = InputGrid.ActiveRow(), col = InputGrid.ActiveCol();
  if (AutoEnter()) {
    CommitEdit();
    if (row == TOplSeddel::Antal) {
      if (col + 1 < P.InputCols) InputGrid.SetActiveCell(1, col + 1);
    } else {
      InputGrid.Command(ccDown);
    }
  } else {
    NextCell();
  }
  InputTable1->Refresh();
  return true;
}

std::string TfIndOpl::ItemText(int r) const { return Seddel.Punkt(r).Tekst; }

void TfIndOpl::LoadRow(int r) {
  const TOplPunkt& p = Seddel.Punkt(r);
  InputGrid.SetText(r, ctTekst, p.Tekst);
  const bool direktoer = r == cOplRaekkeDirektoer;
  InputGrid.SetNumber(r, ctOplPkt, p.Kode);
  InputGrid.Cell(r, ctOplPkt).Invisible = direktoer;
  InputGrid.Cell(r, ctSidsteAar).Invisible = direktoer;
  if (direktoer) {
    InputGrid.Cell(r, ctDetteAar).Checked = Seddel.Direktoer != 0;
    return;
  }
  InputGrid.SetNumber(r, ctDetteAar, p.Get(1));
  InputGrid.SetNumber(r, ctSidsteAar, p.Get(2));
}

void TfIndOpl::StoreRow(int r) {
  TOplPunkt& p = Seddel.Punkt(r);
  const TOplPunkt foer = p;
  const uint8_t direktoer = Seddel.Direktoer;
  p.Tekst = InputGrid.Text(r, ctTekst);
  if (r == cOplRaekkeDirektoer) {
    Seddel.Direktoer = InputGrid.Cell(r, ctDetteAar).Checked ? 1 : 0;
  } else {
    p.Set(1, InputGrid.Number(r, ctDetteAar));
    p.Set(2, InputGrid.Number(r, ctSidsteAar));
  }
  if (p.Tekst != foer.Tekst || p.Beloeb != foer.Beloeb || Seddel.Direktoer != direktoer) Changed = true;
}

bool TfIndOpl::IsCellComputed(int r, int col) const {
  if (col == ctOplPkt) return true;
  if (col == ctTekst) return ErLaastTekstPunkt(r);
  if (ErLaastBeloebPunkt(r)) return true;
  if (col == ctSidsteAar) return r == cOplRaekkeDirektoer || (Carried && !ExAarUnlocked());
  return false;
}

bool TfIndOpl::ValidateRows() {
  CommitEdit();
  SavePRKunde();
  TOplSeddelNr a, b;
  if (FindEnsOplysningssedler(S, a, b)) {
    const std::string tekst = "Oplysningerne på Oplysningssedlerne " + std::to_string(a.Nr) + " for person " +
                              std::to_string(a.Person) + " og " + std::to_string(b.Nr) + " for person " +
                              std::to_string(b.Person) + " er ens";
    if (Prompt().Ask(tekst, TMsgKind::Warning, TMsgButtons::OkCancel, TModalResult::mrOk) == TModalResult::mrCancel)
      return false;
  }
  if (!KontrolPersonalegoder(Seddel, true)) {
    InputGrid.SetActiveCell(cOplRaekkeBil, ctDetteAar);
    InputTable1->setFocus();
    return false;
  }
  return true;
}

void TfIndOpl::MirrorClosing() {
  CommitEdit();
  if (Changed) SaveSlip(FShownNr);
}

std::unique_ptr<TObjList>& TfIndOpl::Copy(int i) { return FCopies.at(static_cast<size_t>(i)); }

namespace {

// The four lists a slip writes to: the person's wages, benefits and jubilee, the untaxed income.
std::array<std::unique_ptr<TObjList>*, 4> SeddelLister(TPRKundeSession& s, int person) {
  TPersonObj& p = SumPerson(s, static_cast<uint8_t>(person));
  return {&p.LonIndkomster, &p.PersGoder, &p.JubiIndkomster, &s.Kunde().UbeskattetIndkomst};
}

}  // namespace

void TfIndOpl::TakeCopy() {
  const auto lister = SeddelLister(S, CurrentPerson);
  for (int i = 0; i < 4; ++i) {
    std::unique_ptr<TObjList>& l = *lister[static_cast<size_t>(i)];
    Copy(i).reset(l ? static_cast<TObjList*>(l->CreateCopy().release()) : nullptr);
  }
}

bool TfIndOpl::ListChanged() const {
  if (Changed) return true;
  const auto lister = SeddelLister(S, CurrentPerson);
  for (size_t i = 0; i < 4; ++i) {
    const std::unique_ptr<TObjList>& l = *lister[i];
    const std::unique_ptr<TObjList>& c = FCopies[i];
    if (!l != !c || (l && !l->IsEqual(c.get()))) return true;
  }
  return false;
}

void TfIndOpl::RestoreCopy() {
  const auto lister = SeddelLister(S, CurrentPerson);
  for (int i = 0; i < 4; ++i) *lister[static_cast<size_t>(i)] = std::move(Copy(i));
}

void TfIndOpl::DropCopy() {
  for (auto& c : FCopies) c.reset();
}
