#include "business/forms/uuvsoind.h"

#include <QBoxLayout>
#include <QPushButton>
#include <cmath>
#include <memory>
#include <optional>

#include "base/numdate.h"
#include "base/prompt.h"
#include "business/core/virkbesked.h"
#include "business/core/virkejendom.h"
#include "business/core/virkkontrol.h"
#include "business/core/virkrec.h"
#include "business/core/vsoindregler.h"
#include "business/core/vsoopl.h"
#include "business/forms/ukorrejd.h"
#include "business/forms/uvsoind.h"
#include "business/shell/sdimain.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "kit/widgets/modaldialog.h"

namespace {

constexpr int cSektion = 20;

std::string Beloeb(double x) { return FormatAmount(17, 0, true, x); }

}  // namespace

TfUnderVSOInd::TfUnderVSOInd(TMainForm& main, const TVsoBlok& personArea, uint8_t person)
    : TfVirkIndtast(main, TVirkIndtastArt::UnderVSOInd, person, person, 2, true),
      Person(person),
      ForrigeVSOOplysninger(personArea) {
  SetName("fUnderVSOInd");
  TForm::SetCaption("Specifikation VSO oplysninger");
  SetBounds(Left(), Top(), 640, 500);
  HelpContext = 600;
  auto* knapper = static_cast<QHBoxLayout*>(Panel1->layout());
  auto knap = [&](int at, const char* name, const char* text, const char* hint) {
    auto* b = new QPushButton(QString::fromUtf8(text), Panel1);
    b->setObjectName(name);
    if (hint) b->setToolTip(QString::fromUtf8(hint));
    knapper->insertWidget(at, b);
    return b;
  };
  bnxOK = knap(0, "bnxOK", "OK", nullptr);
  bnxCancel = knap(1, "bnxCancel", "Annuller", nullptr);
  EjendomBtn = knap(2, "EjendomBtn", "&Korrektion ejendom...", "Vælg korrektion for virksomhedens ejendomme");
  EjendomBtn->setEnabled(false);
  bnxOK->setDefault(true);
  connect(bnxOK, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(bnxCancel, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(EjendomBtn, &QPushButton::clicked, this, [this] { EjendomBtnClick(); });
}

std::vector<int> TfUnderVSOInd::TabVirksomheder() const {
  std::vector<int> l;
  for (int i = 1; i <= VirkCount(); ++i)
    if (Main.Virk.Virk(i).DriftPerson == Person) l.push_back(i);
  return l;
}

void TfUnderVSOInd::FormCreate() {
  FAaben = true;
  TfVirkIndtast::FormCreate();
  // A dialog: nothing to check when the focus moves to a question of its own.
  CheckOnLeave = false;
  Grid.ColWidths[0] = 410;
  const bool flere = TabSet->count() > 1;
  TabSet->setVisible(flere);
  NextBtn->setVisible(flere);
  PrevBtn->setVisible(flere);
  PrimoSumAccepted = IndskudSumAccepted = UltimoSumAccepted = false;
  CancelChanged = false;
  Grid.OnActiveCellChanged = [this](int row, int col) { InputTable1ActiveCellChanged(row, col); };
  SetCaption(CurrentVirk());
  ShowValues();
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

void TfUnderVSOInd::InitHeader() {
  HeaderTexts = {"", Virk().Virk(CurrentVirk()).VirkNavnZedi.Get(), " Person " + std::to_string(Person) + " i alt", ""};
}

void TfUnderVSOInd::BuildRows() {
  ReadRowTexts();
  SumVSOOplysninger(Virk(), Person);
  LoadValues(CurrentVirk());
}

void TfUnderVSOInd::SetCaption(int virk) {
  TForm::SetCaption("VSO-oplysninger for virksomhed nr. " + std::to_string(virk) + " - " +
                    Virk().Virk(virk).VirkNavnZedi.Get());
}

void TfUnderVSOInd::LoadValues(int virk) {
  const auto& raekker = VSORaekker();
  const TVirkRecord& v = Virk().Virk(virk);
  const TVirkPersonRec& pr = Virk().Person(Person);
  for (int r = 1; r <= RowCount(); ++r) {
    const TVSORaekke& d = raekker[static_cast<std::size_t>(r - 1)];
    if (RowStates[r].Kind == cVirkRowInput) SetRowEditable(1, UnderVSOIndRowOpen(Virk(), Person, virk, d.TextNr), RowStates[r]);
    Values[r][1] = RoundByRule(rrHalfAwayFromZero, VSORaekkeVaerdi(d, v.VirkVSOOplysninger,
                                                                   v.Hovedtal.V[htKontingentArbejdsgiver],
                                                                   pr.OrdningSidsteAar));
    Values[r][2] = RoundByRule(rrHalfAwayFromZero, VSORaekkeVaerdi(d, pr.VSOOplysninger,
                                                                   pr.KontingentArbejdsgiverforening(),
                                                                   pr.OrdningSidsteAar));
    Values[r][3] = 0;
  }
  CopyValuesToEdit();
}

void TfUnderVSOInd::StoreValues(int virk) {
  CopyEditToValues();
  const auto& raekker = VSORaekker();
  TVirkRecord& v = Virk().Virk(virk);
  for (int r = 1; r <= RowCount(); ++r)
    if (RowStates[r].Kind == cVirkRowInput) v.VirkVSOOplysninger.V[raekker[static_cast<std::size_t>(r - 1)].Felt] = Values[r][1];
  SumVSOOplysninger(Virk(), Person);
  LoadValues(virk);
}

bool TfUnderVSOInd::SumAccepteret(int element, bool& accepted, bool afrund, const std::string& tekst, int textNr,
                                  int& answer, int& row) {
  if (accepted) return true;
  double sum = 0;
  for (int virk : TabVirksomheder()) sum += Virk().Virk(virk).VirkVSOOplysninger.V[element];
  double tidligere = ForrigeVSOOplysninger.V[element];
  if (afrund) {
    sum = RoundByRule(rrHalfAwayFromZero, sum);
    tidligere = RoundByRule(rrHalfAwayFromZero, tidligere);
  }
  if (ZeroIfTiny(sum) == ZeroIfTiny(tidligere)) return true;
  if (AskJaNej(tekst + Beloeb(sum) + ".__Summen er tidligere angivet til" + Beloeb(tidligere) +
               "!__Er det i orden at ændre summen til" + Beloeb(sum) + "?")) {
    accepted = true;
    return true;
  }
  SelectVirk(TabVirksomheder().front());
  answer = 3;
  if (const int r = FindRowByTextNo(textNr); r > 0) row = r;
  return false;
}

bool TfUnderVSOInd::CheckForm(int& answer, int& col, int& row) {
  TVirkFejl f;
  for (int trin = 0; trin < 2; ++trin)
    for (int virk : TabVirksomheder()) {
      const bool ok = trin == 0 ? CheckVirkSektion(Virk(), cSektion, virk, f) : CheckIndtastSektion(Virk(), cSektion, virk, f);
      if (ok) continue;
      answer = AskSaveDespiteVirkBemaerkning(cVirkFejlTitel, f.Nr, f.Sektion, static_cast<uint8_t>(virk), f.Tekst1,
                                            f.Tekst2, f.Tekst3);
      if (answer == 3) {
        SelectVirk(virk);
        if (const int r = FindRowByTextNo(f.Nr - (trin == 0 ? 50000 : 20000)); r > 0) row = r;
        col = 1;
      }
      return false;
    }
  col = 1;
  if (TabVirksomheder().empty()) return true;
  if (!SumAccepteret(vsoHensatFaktiskHaevningPrimo, PrimoSumAccepted, false,
                     "Hensat til senere faktisk hævning primo fordelt_på virksomheder summeres til", 205, answer, row))
    return false;
  if (!SumAccepteret(vsoIndskudskontoUltimoSidsteAar, IndskudSumAccepted, false,
                     "Indskudskonto ultimo 2008 fordelt_på virksomheder summeres til", 217, answer, row))
    return false;
  if (Virk().Person(Person).DispositionGodkendt &&
      !SumAccepteret(vsoHensatSenereHaevningUltimo, UltimoSumAccepted, true,
                     "Hensat til senere hævning ultimo fordelt_på virksomheder summeres til", 248, answer, row))
    return false;
  return true;
}

void TfUnderVSOInd::InputTable1ActiveCellChanged(int row, int col) {
  EjendomBtn->setEnabled(false);
  if (col != 1 || row < 1 || row > RowCount()) return;
  const int virk = CurrentVirk();
  if (Virk().Virk(virk).DriftPerson != Person) return;
  bool brugt = false;
  for (int n = 1; n <= 3; ++n) brugt = brugt || IsPropertyUsed(Virk(), virk, n);
  if (!brugt) return;
  const int t = RowDefs[row].TextNr;
  EjendomBtn->setEnabled(t == 213 || t == 246 || (t == 219 && Virk().Person(Person).OrdningSidsteAar != cOrdningVSO));
}

void TfUnderVSOInd::EjendomBtnClick() {
  const int row = Grid.ActiveRow();
  const int t = row >= 1 && row <= RowCount() ? RowDefs[row].TextNr : 0;
  const int art = t == 213 ? cKorrPrimo : t == 219 ? cKorrTidligere : t == 246 ? cKorrUltimo : 0;
  if (art == 0) return;
  EndEdit();
  auto* dlg = CreateForm<TfKorrEjd>(this, Virk(), &Main, CurrentVirk(), Person, art, true);
  std::optional<double> total;
  // Gone with this window (the program's end): nothing of it is touched.
  if (!RunHeapDialog(dlg, [&](TfKorrEjd& d, TModalResult answer) {
        if (answer == TModalResult::mrOk) total = d.GetTotal();
      }))
    return;
  if (total) {
    SetActiveCell(row, 1);
    EditValues[row][1] = RoundByRule(rrHalfAwayFromZero, *total);
    if (ActiveCellChanged()) Recalculate();
    ShowValues();
    WarnNegativtAfkastgrundlag(*this, art, 1);
  }
  Main.ActiveFormCode = static_cast<uint8_t>(Art);
  InputTable1->setFocus();
  if (Grid.CanActivate(row, 1)) Grid.StartEditing();
}

void TfUnderVSOInd::OkBtnClick() {
  EndEdit();
  CancelChanged = false;
  Changed = false;
  SetModalResult(TModalResult::mrOk);
}

void TfUnderVSOInd::CancelBtnClick() {
  CancelChanged = Changed;
  SetModalResult(TModalResult::mrCancel);
}

void TfUnderVSOInd::GemUdenAtGlemme() {
  StoreValues(CurrentVirk());
  Main.SaveVirkKunde();
  Main.Changed = true;
}

void TfUnderVSOInd::FormCloseQuery(bool& canClose) {
  canClose = true;
  if (CloseAccepted) return;
  EndEdit();
  if (ActiveCellChanged()) Recalculate();
  if (Changed) GemUdenAtGlemme();
  if (ModalResult() != TModalResult::mrCancel) {
    FChecking = true;
    canClose = ValidateForm();
    FChecking = false;
  }
  CloseAccepted = canClose;
}

void TfUnderVSOInd::FormClose(TCloseAction& action) {
  if (CancelChanged || Changed) {
    const TModalResult r = Prompt().Ask("Data er ændret. Ønskes ændringerne gemt?", TMsgKind::Confirmation,
                                        TMsgButtons::YesNoCancel, TModalResult::mrYes);
    if (r == TModalResult::mrCancel) {
      action = TCloseAction::caNone;
      CloseAccepted = false;
      return;
    }
    if (r == TModalResult::mrYes) {
      FChecking = true;
      const bool ok = ValidateForm();
      FChecking = false;
      if (!ok) {
        action = TCloseAction::caNone;
        CloseAccepted = false;
        return;
      }
      SetModalResult(TModalResult::mrOk);
    } else {
      SetModalResult(TModalResult::mrCancel);
    }
  }
  FAaben = false;
}
