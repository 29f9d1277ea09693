#include "taxmodule/entry/uperiind.h"

#include <QApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "data/helaar.h"
#include "data/kundesession.h"
#include "kit/widgets/application.h"
#include "taxmodule/vinduer.h"

QRect PlaceBelowMainRect(const QRect& main, bool mainMaximized, const QRect& workArea, const QRect& form,
                         bool fitWidth) {
  QRect r = form;
  r.moveTo(main.left(), main.top() + main.height());
  if (fitWidth) r.setWidth(mainMaximized ? main.width() : workArea.right() + 1 - r.left());
  r.setHeight(std::max(0, std::min(form.height(), workArea.bottom() + 1 - r.top())));
  return r;
}

TfPeriInd::TfPeriInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                     bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fPeriInd");
  SetCaption("Delårsskattepligt, § 14 stk. 2");
  HelpContext = 1600;
  Kunde = &kunde;
  RowCapacity = 15;
  CheckKind = 17;
  // Its stores leave the foreign-income record alone.
  UpdatesUdland = false;
  EntryKind = 28;
  ConvertsPartYear = false;
  ShowsAccountsMarker = false;
  RemarkRows = {{20121, 821}, {20650, 821}};
  SubSpecFields = {818, 819, 820, 821};
  CreateRowPages({""}, layoutKind, estate1, estate2);
  SetBounds(Left(), Top(), 640, 220);
}

std::vector<TEntryRowDef> TfPeriInd::Rows() {
  std::vector<TEntryRowDef> rows;
  for (int felt : {818, 819, 820, 821}) {
    TEntryRowDef d;
    d.FieldNo = felt;
    d.ShownText = std::to_string(felt);
    d.LineCode = " ";
    d.TextNo = felt;
    d.Loc = TRecordLoc::FieldBlock(felt);
    d.HasSubSpec = true;
    d.HelpContext = felt;
    rows.push_back(d);
  }
  return rows;
}

void TfPeriInd::FormCreate() {
  TfTqZediInd::FormCreate();
  PlaceBelowMainForm(false);
}

void TfPeriInd::BuildRows(KtRec& reader) {
  const std::vector<TEntryRowDef> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) AddRow(rows[i], reader, static_cast<int>(i) + 1, 0);
}

bool TfPeriInd::HidesPersonColumns(int person) const {
  return FEstatePerson[person] || !IsPartYearEnteredAsHelaar(Kunde->BerParam(), Kunde->StamData().Rec, person);
}

void TfPeriInd::PlaceBelowMainForm(bool fitWidth) {
  TForm* main = Application().MainForm;
  if (!main || main == this) return;
  QRect work;
  if (QScreen* s = QApplication::primaryScreen()) work = s->availableGeometry();
  if (!work.isValid()) work = QRect(0, 0, 1024, 768);
  const QRect r = PlaceBelowMainRect(QRect(main->Left(), main->Top(), main->Width(), main->frameGeometry().height()),
                                     main->isMaximized(), work, QRect(Left(), Top(), Width(), Height()), fitWidth);
  SetBounds(r.left(), r.top(), r.width(), r.height());
  FPlacedBelow = true;
}

void TfPeriInd::WindowStateChanged(Qt::WindowStates old, Qt::WindowStates now) {
  (void)old;
  if (Application().MainForm == this) return;
  if (now & Qt::WindowMinimized) {
    FPlacedBeforeMinimize = FPlacedBelow;
    FPlacedBelow = false;
  } else if (now & Qt::WindowMaximized) {
    // Maximised means below the main window, as wide as it or the screen.
    setWindowState(Qt::WindowNoState);
    PlaceBelowMainForm(true);
  } else if (old & Qt::WindowMinimized) {
    if (FPlacedBeforeMinimize) PlaceBelowMainForm(true);
    FPlacedBelow = FPlacedBeforeMinimize = false;
  }
}

void TfPeriInd::changeEvent(QEvent* e) {
  TfTqZediInd::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange)
    WindowStateChanged(static_cast<QWindowStateChangeEvent*>(e)->oldState(), windowState());
}

void TfPeriInd::LastRowEnter(int column) {
  const TStamdataRec& stam = Kunde->StamData().Rec;
  if (IsLimitedLiability())
    JumpTo(static_cast<int>(TVindueArt::BegrInd), "Gå til begrænset skattepligt?", column);
  else if (stam.Pgf48E[0] || stam.Pgf48E[1])
    JumpTo(static_cast<int>(TVindueArt::ForskerInd), "Gå til Forskerindkomst?", 3);
  else if (IsFinalCalculation())
    JumpTo(static_cast<int>(TVindueArt::BetZediInd), "Gå til Betalte skatter?", 3);
  else
    JumpTo(static_cast<int>(TVindueArt::ZediKortInd), "Gå til Skattekort?", 3);
}
