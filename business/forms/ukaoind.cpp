#include "business/forms/ukaoind.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "base/numdate.h"
#include "base/unaligned.h"
#include "base/prompt.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "business/core/virkkontrol.h"
#include "business/core/virkrec.h"
#include "business/core/vsoopl.h"
#include "business/forms/ukaospec.h"
#include "business/shell/sdimain.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/modaldialog.h"
#include "kit/widgets/heldflag.h"

namespace {

constexpr int cSektion = 9;
enum : uint8_t { rIn = cVirkRowInput, rHead = cVirkRowHeading, rSum = cVirkRowComputed, rInfo = cVirkRowInfo };
// The rows that start the opening and the closing base; the specification belongs to them.
constexpr int cRowPrimo = 2, cRowUltimo = 10, cRowMaaneder = 6;

struct TKAORad {
  int32_t TextNr;
  uint8_t Kind;
  int32_t Help;
  double TVirkPersonRec::*Felt;
};
const TKAORad kRows[] = {
    {211, rHead, 701, nullptr},
    {301, rIn, 701, &TVirkPersonRec::KAOErhvervsaktiverPrimo},
    {302, rIn, 701, &TVirkPersonRec::KAOFinansielleAktiverPrimo},
    {303, rIn, 701, &TVirkPersonRec::KAOVarekreditorerPrimo},
    {214, rSum, 701, &TVirkPersonRec::KAOAfkastgrundlagPrimo},
    {304, rIn, 703, &TVirkPersonRec::KAOMaaneder},
    {305, rInfo, 705, &TVirkPersonRec::KapitalindkomstUdenforVirk},
    {306, rInfo, 705, &TVirkPersonRec::HerafSkibsvirksomhed},
    {238, rHead, 706, nullptr},
    {307, rIn, 706, &TVirkPersonRec::KAOErhvervsaktiverUltimo},
    {308, rIn, 706, &TVirkPersonRec::KAOFinansielleAktiverUltimo},
    {309, rIn, 706, &TVirkPersonRec::KAOVarekreditorerUltimo},
    {310, rSum, 706, &TVirkPersonRec::KAOAfkastgrundlagUltimo},
};
constexpr int cRows = static_cast<int>(std::size(kRows));

bool ErPrimoPost(int row) { return row >= 2 && row <= 4; }
bool ErUltimoPost(int row) { return row >= 10 && row <= 12; }

}  // namespace

TfKAOind::TfKAOind(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson)
    : TfVirkIndtast(main, TVirkIndtastArt::KAOind, firstPerson, lastPerson, 2, false) {
  SetName("fKAOind");
  TForm::SetCaption("KAO oplysninger");
  SetBounds(Left(), Top(), 640, 379);
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* knapper = new QHBoxLayout(Panel1);
  knapper->setContentsMargins(4, 4, 8, 4);
  knapper->setSpacing(4);
  knapper->addStretch(1);
  SpecBtn = new QPushButton(QString::fromUtf8("&Specifikation..."), Panel1);
  SpecBtn->setObjectName("SpecBtn");
  SpecBtn->setToolTip(QString::fromUtf8("Indtast specifikation"));
  SpecBtn->setEnabled(false);
  SletSpecBtn = new QPushButton(QString::fromUtf8("S&let Specifikation..."), Panel1);
  SletSpecBtn->setObjectName("SletSpecBtn");
  SletSpecBtn->setToolTip(QString::fromUtf8("Slet specifikation"));
  knapper->addWidget(SpecBtn);
  knapper->addWidget(SletSpecBtn);
  static_cast<QVBoxLayout*>(layout())->addWidget(Panel1);
  connect(SpecBtn, &QPushButton::clicked, this, [this] { SpecBtnClick(); });
  connect(SletSpecBtn, &QPushButton::clicked, this, [this] { SletSpecBtnClick(); });
  Grid.OnActiveCellChanged = [this](int row, int col) { InputTable1ActiveCellChanged(row, col); };
}

void TfKAOind::FormCreate() {
  TfVirkIndtast::FormCreate();
  HeaderTexts = {"", " Person 1", " Person 2", ""};
  Grid.ColWidths[0] = 410;
  SetPersonColumns(Grid, FirstPerson, LastPerson);
  ShowValues();
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

std::vector<RowDef> TfKAOind::RowList() const {
  std::vector<RowDef> r;
  for (const TKAORad& k : kRows) r.push_back({k.TextNr, k.Kind, k.Help});
  return r;
}

void TfKAOind::BuildRows() {
  ReadRowTexts();
  UpdateKAOKapitalgrundlag();
  LoadValues(1);
}

void TfKAOind::UpdateKAOKapitalgrundlag() {
  for (int p = FirstPerson; p <= LastPerson; ++p) ::UpdateKAOKapitalgrundlag(Virk().Person(p));
}

void TfKAOind::SetRowLocks() {
  for (int r = 1; r <= RowCount(); ++r) {
    if (kRows[r - 1].Kind != rIn) continue;
    for (int p = 1; p <= 2; ++p) {
      bool open = false;
      if (ShownPerson(p)) {
        const TVirkPersonRec& pr = Virk().Person(p);
        open = pr.HarVirksomhed != 0;
        if (ErPrimoPost(r)) open = open && !pr.KAOSpecPrimoAngivet;
        if (ErUltimoPost(r)) open = open && !pr.KAOSpecUltimoAngivet;
      }
      SetRowEditable(p, open, RowStates[r]);
    }
  }
}

void TfKAOind::LoadValues(int) {
  SetRowLocks();
  for (int r = 1; r <= RowCount(); ++r) Values[r] = {0, 0, 0, 0};
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    TVirkPersonRec& pr = Virk().Person(p);
    if (pr.HarVirksomhed) {
      if (pr.KAOMaaneder == 0) pr.KAOMaaneder = 12;
      for (int r = 1; r <= RowCount(); ++r)
        if (kRows[r - 1].Felt) Values[r][p] = RoundByRule(rrHalfAwayFromZero, MemberByCopy(pr, kRows[r - 1].Felt));
    } else {
      for (int r = 1; r <= RowCount(); ++r)
        if (kRows[r - 1].Kind == rInfo) Values[r][p] = MemberByCopy(pr, kRows[r - 1].Felt);
    }
  }
  CopyValuesToEdit();
}

void TfKAOind::StoreValues(int) {
  CopyEditToValues();
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    TVirkPersonRec& pr = Virk().Person(p);
    if (!pr.HarVirksomhed) continue;
    for (int r = 1; r <= RowCount(); ++r)
      if (kRows[r - 1].Kind == rIn) MemberPlace(pr, kRows[r - 1].Felt) = Values[r][p];
  }
  UpdateKAOKapitalgrundlag();
}

bool TfKAOind::CheckForm(int& answer, int& col, int& row) {
  TVirkFejl f;
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    int tekst = 0;
    if (!CheckIndtastSektion(Virk(), cSektion, p, f)) tekst = f.Nr - 20000;
    else if (!CheckVirkSektion(Virk(), cSektion, p, f)) tekst = f.Nr - 50000;
    else continue;
    answer = AskPersonFejl(f, p);
    if (answer == 3) {
      if (const int r = FindRowByTextNo(tekst); r > 0) row = r;
      col = p;
    }
    return false;
  }
  return true;
}

bool TfKAOind::TellsMainOfChange() const {
  return EnPersonHarOrdning(Main.Virk, cOrdningKAO);
}

bool TfKAOind::ShowHelp(uint16_t command) { return SpecOpen ? false : TfVirkIndtast::ShowHelp(command); }

void TfKAOind::FormActivate() {
  if (Registered() && !FChecking) UpdateKAOKapitalgrundlag();
  TfVirkIndtast::FormActivate();
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

void TfKAOind::InputTable1ActiveCellChanged(int row, int col) {
  bool spec = false, slet = false;
  if ((col == 1 || col == 2) && ShownPerson(col)) {
    const TVirkPersonRec& pr = Virk().Person(col);
    spec = (row == cRowPrimo || row == cRowUltimo) && pr.HarVirksomhed;
    slet = (row == cRowPrimo && pr.KAOSpecPrimoAngivet) || (row == cRowUltimo && pr.KAOSpecUltimoAngivet);
  }
  SpecBtn->setEnabled(spec);
  SletSpecBtn->setEnabled(slet);
}

void TfKAOind::SpecBtnClick() {
  const int row = Grid.ActiveRow(), col = Grid.ActiveCol();
  if (col != 1 && col != 2) {
    ShowInformation(cVaelgPersonKolonne);
    return;
  }
  if (row != cRowPrimo && row != cRowUltimo) return;
  const THeldFlag open(SpecOpen, this);
  EndEdit();
  if (ActiveCellChanged()) Recalculate();
  const bool primo = row == cRowPrimo;
  auto* dlg = CreateForm<TfKAOSpec>(Main, static_cast<uint8_t>(col), primo);
  if (Main.AlwaysMaxWindows) dlg->setWindowState(Qt::WindowMaximized);
  // Over the main window, not this one: this one may go while it waits (the program's end).
  const bool stays = RunHeapDialog(
      dlg,
      [&](TfKAOSpec& d, TModalResult answer) {
        if (answer != TModalResult::mrOk) return;
        TVirkPersonRec& pr = Virk().Person(col);
        const bool angivet = IsKAOSpecAngivet(primo ? pr.KAOSpecPrimo : pr.KAOSpecUltimo);
        (primo ? pr.KAOSpecPrimoAngivet : pr.KAOSpecUltimoAngivet) = angivet;
        if (angivet) {
          (primo ? pr.KAOErhvervsaktiverPrimo : pr.KAOErhvervsaktiverUltimo) = d.Total();
          (primo ? pr.KAOFinansielleAktiverPrimo : pr.KAOFinansielleAktiverUltimo) = d.FinansielleAktiver();
          (primo ? pr.KAOVarekreditorerPrimo : pr.KAOVarekreditorerUltimo) = 0;
        }
        UpdateKAOKapitalgrundlag();
        LoadValues(1);
        Recalculate();
      },
      this);
  if (!stays) return;
  Main.ActiveFormCode = static_cast<uint8_t>(Art);
  InputTable1->setFocus();
  SetActiveCell(row, col);
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

void TfKAOind::SletSpecBtnClick() {
  const int row = Grid.ActiveRow(), col = Grid.ActiveCol();
  if (col != 1 && col != 2) {
    ShowInformation(cVaelgPersonKolonne);
    return;
  }
  if (row != cRowPrimo && row != cRowUltimo) return;
  if (Prompt().Ask("Ønskes specifikationen for person " + std::to_string(col) + " slettet?",
                   TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes)
    return;
  TVirkPersonRec& pr = Virk().Person(col);
  if (row == cRowPrimo) {
    pr.KAOSpecPrimo = TKAOSpec{};
    pr.KAOSpecPrimoAngivet = 0;
  } else {
    pr.KAOSpecUltimo = TKAOSpec{};
    pr.KAOSpecUltimoAngivet = 0;
  }
  UpdateKAOKapitalgrundlag();
  LoadValues(1);
  Recalculate();
  Changed = true;
  InputTable1->setFocus();
  SetActiveCell(row, col);
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

void RegisterKAOind() {
  VirkVinduer().Indtast(TVirkIndtastArt::KAOind) = [](TMainForm& m, uint8_t first, uint8_t last) {
    return TfVirkIndtast::Vindue(CreateForm<TfKAOind>(m, first, last));
  };
}
