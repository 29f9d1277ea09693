// The ancestor of the entry windows that edit the tax records in tables: the order in which a
// window's rows are ended, compared, recomputed, stored, saved and checked when the user leaves
// it for another window and when it closes; Return, help and the calculator; account texts, row
// heights fitted to wrapped texts and the calculator's result dropped on a cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/utqsdich.h"
#include "platform/ui/entrygrid.h"

class QMenu;

class TfTqZediInd : public TfTQSDICh {
  Q_OBJECT
public:
  TfTqZediInd(QWidget* owner, uint8_t ownerTag, bool belowMainForm, uint8_t scaleOption, bool enterMovesField,
              uint8_t ownerOption);

  uint8_t OwnerTag;
  bool BelowMainForm;
  uint8_t ScaleOption;
  bool EnterMovesField;
  uint8_t OwnerOption;
  bool SubDialogOpen = false;
  bool DataChanged = false;
  std::string CustomerFileName;
  bool NeedsCheck = true;
  bool AlwaysValid = true;
  bool Closing = false;

  // ---- What every descendant supplies ----
  // Rows into the tax records, the window's sums recomputed and shown (Mode 0).
  virtual void Recalculate(int mode) = 0;
  virtual void NextField() = 0;
  virtual void EndEdit() = 0;
  virtual void ShowData() = 0;
  // The window's record into the customer file; clears DataChanged.
  virtual void StoreToCustomer() = 0;
  virtual bool HasChanged() = 0;
  virtual void StoreRows() = 0;
  virtual bool IsActiveEntryForm() = 0;
  virtual bool IsOpen() = 0;
  // Shows the remark and focuses the failing cell when the data are not valid.
  virtual bool ValidateEntries() = 0;
  virtual long GetFieldHelpContext() = 0;
  // The text of Number in the account texts file; raises excpKontotekstError when the file
  // cannot be opened.
  virtual std::string GetKontoTekst(const std::string& fileName, int32_t number);

  bool IsChanged() final { return HasChanged(); }
  bool ValidateData() final { return ValidateEntries(); }

  // The leave check (message 3026): queued, so it runs once after the leaving has been handled.
  void PostLeaveCheck();
  bool LeaveCheckPending() const { return FLeaveCheckPending; }
  // The redisplay request (message 3025): the customer file path refreshed, then ShowData; one
  // queued request however often it is asked for.
  void PostShowData();
  // The customer file of the open customer; the tax module's windows answer the current one.
  virtual std::string CurrentCustomerFileName() { return CustomerFileName; }

  // The main window's help request: true when a sub-dialog shows (the platform answers);
  // otherwise Topic is the current field's help (command 1) or the form's.
  bool ShowHelp(int command, long& topic);
  void Lommeregner1Click();
  // Heights of the data rows 1 .. row count - 1 (at most 255) from Texts (one per data row) in
  // Column with the cell margin; never below the default row height.
  static void AdjustRowHeights(int margin, TEntryGrid& table, const std::vector<std::string>& texts, int column);
  // The calculator's text dropped on a cell: "." removed, read as a number; a locked target is
  // refused with a message (false).
  bool TransferAmount(const std::string& source, bool locked, double& target);

  // The leave check itself: false when the data were not valid and the window took the focus
  // back.
  bool RunLeaveCheck();

  QMenu* PopupMenu1 = nullptr;

protected:
  void FormCreate() override;
  void FormKeyPress(QChar& key) override;
  void FormDeactivate() override;
  void FormCloseQuery(bool& canClose) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  // Brings the window back after a refused check or close.
  void TakeFocusBack();

private:
  bool FLeaveCheckPending = false;
  bool FShowDataPending = false;
  bool FChecking = false;
};

// The close query of every entry window among Windows, in their order; the first refusal stops
// the asking, and the windows that had passed stay open, so they are checked again next time.
bool CloseQueryEntryWindows(const std::vector<TfTQSDICh*>& windows);

// The user's setting "AutoEnter" of "DefaultSetting": Return moves to the next field.
bool GetAutoEnter();
