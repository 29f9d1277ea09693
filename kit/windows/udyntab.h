// The modal dialog for a list of like records: one tab per record, with buttons to step,
// insert and delete records. Descendants supply the record operations and the controls.
#pragma once

#include <string>

#include "kit/windows/umodanc.h"

class QFrame;
class QPushButton;
class TTabControl;

class TfDynamicTab : public TfModalAnc {
  Q_OBJECT
public:
  explicit TfDynamicTab(QWidget* owner = nullptr);

  bool AutoCreated = false;
  bool RecordsChanged = false;
  std::string DeleteQuestion = "Slet?";
  std::string TabChangedQuestion = "Billedets data er ændrede. Skal ændringerne gemmes?";

  void LoadData(TBusinessObj* obj) override;
  void SaveData(TBusinessObj* obj) override;
  bool IsModified() override;

  virtual bool ShowWarning(const std::string& text);
  virtual TBusinessObj* AddRecord();
  virtual void DeleteRecord(TBusinessObj*& rec);
  virtual int RecordCount();
  virtual TBusinessObj* GetRecord(int index);
  virtual void GetTabCaption(TBusinessObj* rec, int index, std::string& caption);

  void RebuildTabs();
  void UpdateButtons();
  virtual bool CheckCurrent();
  void btnPrevClick();
  void btnNextClick();
  void btnInsertClick();
  void btnDeleteClick();

  TTabControl* TabControl;
  QWidget* pnlPage;  // the descendant's controls for one record
  QFrame* pnlNavigate;
  QFrame* pnlNavBtn;
  QPushButton *btnPrev, *btnNext, *btnInsert, *btnDelete;

protected:
  void FormCreate() override;
  void FormShow() override;
  void FormCloseQuery(bool& canClose) override;
  bool TabControlChanging();
  virtual void TabControlChange();
};
