#include "taxmodule/uskatind.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "kit/entry/utabind.h"
#include "kit/widgets/application.h"
#include "kit/windows/ccalc.h"
#include "kit/windows/utqsdi.h"

TfTqZediInd::TfTqZediInd(QWidget* owner, uint8_t ownerTag, bool belowMainForm, uint8_t scaleOption,
                         bool enterMovesField, uint8_t ownerOption)
    : TfTQSDICh(owner),
      OwnerTag(ownerTag),
      BelowMainForm(belowMainForm),
      ScaleOption(scaleOption),
      EnterMovesField(enterMovesField),
      OwnerOption(ownerOption) {
  SetKeyPreview(true);
  PopupMenu1 = AddCalculatorMenu(*this);
}

void TfTqZediInd::FormCreate() {
  TfTQSDICh::FormCreate();
  if (!EnterMovesField) OvcControllerMaster.AddCommand("GRID", Qt::Key_Return, Qt::NoModifier, ccEnterNextCell);
  SubDialogOpen = false;
  DataChanged = false;
  const std::string ini = GetDefaultIniName();
  AlwaysValid =
      ReadBoolSetting(0, "", 1, "DefaultSetting", "AlwaysValid", ini, "DefaultSetting", "AlwaysValid", false, true);
  NeedsCheck = true;
  Closing = false;
  if (TForm* main = Application().MainForm; main && main != this)
    SetBounds(main->Left(), BelowMainForm ? main->frameGeometry().bottom() - 1 : main->Top() + 36, Width(), Height());
  if (FPages.empty()) return;
  // A window of field rows builds them now: a missing account texts file stops the making.
  SetupRowColumns(HidesPersonColumns(1), HidesPersonColumns(2));
  InitFormState(ConvertsPartYear);
  FCloseChecked = false;
  FPage = 0;
  LoadRows();
  SetFirstActiveCells();
  ShowLiableDays();
  AdjustTextColumn();
}

void TfTqZediInd::FormKeyPress(QChar& key) {
  if (key == QChar('\r') && EnterMovesField) {
    key = QChar();
    NextField();
  }
}

void TfTqZediInd::FormDeactivate() {
  TfTQSDICh::FormDeactivate();
  if (!IsOpen() || Closing) return;
  if (TfTQSDI* main = SDIMain(); main && main->WindowJump) return;
  EndEdit();
  if (HasChanged() || OtherDataChanged) {
    DataChanged = true;
    UncheckedEdits = true;
    Recalculate(0);
  }
  StoreRows();
  UpdateUdlandBeregning();
  if (NeedsCheck || AlwaysValid) PostLeaveCheck();
}

void TfTqZediInd::PostLeaveCheck() {
  // The window's own remark box or a sub-dialog takes the activation away: no check then.
  if (FLeaveCheckPending || FChecking || SubDialogOpen) return;
  FLeaveCheckPending = true;
  QPointer<TfTqZediInd> self(this);
  // A click on the main window's close box activates it first: its close, a moment later, checks
  // the window itself, and a remark shown before would swallow the close.
  TfTQSDI* main = SDIMain();
  const int delay = main && QApplication::activeWindow() == main ? 300 : 0;
  QTimer::singleShot(delay, this, [self] {
    // A close query that checked the window meanwhile took the check over.
    if (self && self->FLeaveCheckPending) self->RunLeaveCheck();
  });
}

namespace {

// Set for a check and the focus it takes back: the deactivations their boxes bring start no
// check of their own.
class TCheckScope {
public:
  explicit TCheckScope(bool& checking) : Checking(checking) { Checking = true; }
  ~TCheckScope() { Checking = false; }
  TCheckScope(const TCheckScope&) = delete;
  TCheckScope& operator=(const TCheckScope&) = delete;

private:
  bool& Checking;
};

}  // namespace

bool TfTqZediInd::RunLeaveCheck() {
  FLeaveCheckPending = false;
  if (FChecking || SubDialogOpen || Closing || !IsOpen()) return true;
  // Not on every deactivation: one to a box or dialog over the program (a refused write's
  // question, another window's dialog) is no leave. A remark under it could not take the
  // activation back, and each try would start the check anew, box upon box; the figures stay
  // unchecked for the next leave or the close.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) return true;
  if (ChecksOnlyChanges && !NeedsCheck) return true;
  TCheckScope checking(FChecking);
  const bool ok = ValidateEntries();
  if (ok) UncheckedEdits = false;
  else TakeFocusBack();
  return ok;
}

void TfTqZediInd::TakeFocusBack() {
  if (!isVisible()) return;
  raise();
  activateWindow();
  QApplication::processEvents();
}

void TfTqZediInd::PostShowData() {
  if (FShowDataPending) return;
  FShowDataPending = true;
  QPointer<TfTqZediInd> self(this);
  QTimer::singleShot(0, this, [self] {
    if (!self) return;
    self->FShowDataPending = false;
    self->CustomerFileName = self->CurrentCustomerFileName();
    self->ShowData();
  });
}

void TfTqZediInd::FormCloseQuery(bool& canClose) {
  if (Closing) {
    canClose = true;
    return;
  }
  EndEdit();
  // A value outside the grid that the window refused keeps it open until it is mended, and so
  // does a typed amount the grid cannot store (the grid says why).
  if (!ValuesValid || (HasRows() && Grid().Editing())) {
    canClose = false;
    TakeFocusBack();
    return;
  }
  if (HasChanged() || OtherDataChanged) {
    DataChanged = true;
    Recalculate(0);
    MarkNeedsCheck();
  }
  if (DataChanged) StoreToCustomer();
  // The main window's close reaches a window it took the activation from before that window's
  // leave check ran: figures not yet checked are checked here, once.
  if (IsActiveEntryForm() || UncheckedEdits) {
    FLeaveCheckPending = false;
    TCheckScope checking(FChecking);
    canClose = ValidateEntries();
    if (canClose) NeedsCheck = UncheckedEdits = false;
    else TakeFocusBack();
  } else {
    canClose = true;
  }
  Closing = canClose;
}

bool CloseQueryEntryWindows(const std::vector<TfTQSDICh*>& windows) {
  std::vector<TfTqZediInd*> passed;
  for (TfTQSDICh* w : windows) {
    auto* entry = dynamic_cast<TfTqZediInd*>(w);
    if (!entry) continue;
    if (!entry->CloseQuery()) {
      for (TfTqZediInd* p : passed) p->Closing = false;
      return false;
    }
    passed.push_back(entry);
  }
  return true;
}

bool TfTqZediInd::ShowHelp(int command, long& topic) {
  if (SubDialogOpen) return true;
  topic = command == 1 ? GetFieldHelpContext() : HelpContext;
  return false;
}

std::string TfTqZediInd::GetKontoTekst(const std::string& fileName, int32_t number) {
  return ::GetKontoTekst(fileName, number);
}

void TfTqZediInd::AdjustRowHeights(int margin, TEntryGrid& table, const std::vector<std::string>& texts,
                                   int column) {
  const int last = std::min(table.RowCount() - 1, 255);
  const int width = column < static_cast<int>(table.ColWidths.size()) ? table.ColWidths[column] : 0;
  if (static_cast<int>(table.RowHeights.size()) < table.RowCount()) table.RowHeights.resize(table.RowCount(), 0);
  for (int r = 1; r <= last && r - 1 < static_cast<int>(texts.size()); ++r) {
    const int h = CalcTextRowHeight(texts[r - 1], margin, width, table.DefaultRowHeight - 1, false);
    const int current = table.RowHeights[r] ? table.RowHeights[r] : table.DefaultRowHeight;
    if (h != current) table.RowHeights[r] = h == table.DefaultRowHeight ? 0 : h;
  }
}

bool TfTqZediInd::TransferAmount(const std::string& source, bool locked, double& target) {
  double value = 0;
  if (!TryStrToAmount(source, value)) {
    ShowInfo("\"" + source + "\" er ikke et beløb");
    return false;
  }
  if (locked) {
    ShowInfo("Beløb kan kun overføres til åbne felter");
    return false;
  }
  target = value;
  Recalculate(0);
  DataChanged = true;
  UncheckedEdits = true;
  return true;
}

bool GetAutoEnter() {
  const std::string ini = GetDefaultIniName();
  return ReadBoolSetting(0, "", 1, "DefaultSetting", "AutoEnter", ini, "DefaultSetting", "AutoEnter", false, false);
}
