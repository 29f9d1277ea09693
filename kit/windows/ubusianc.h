// A form that edits one business object: it keeps a working copy for undo, reports its
// activations to the application controller, validates the object group by group and shows
// its warnings.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/busiobj.h"
#include "kit/windows/ufbasedlg.h"

class EfBusinessAnc : public Exception {
public:
  using Exception::Exception;
};

class TfBusinessAnc : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfBusinessAnc(QWidget* owner = nullptr);
  ~TfBusinessAnc() override;

  TBusinessObj* BusinessObj = nullptr;  // not owned
  uint8_t EditMode = 1;
  int32_t EditParam = 0;
  int MinTrackHeight = 0, MaxTrackHeight = 0, MinTrackWidth = 0, MaxTrackWidth = 0;
  std::function<void(TfBusinessAnc&)> OnEdit;
  std::unique_ptr<TBusinessObj> WorkingCopy;

  virtual void LoadData(TBusinessObj* obj) { (void)obj; }
  // May raise EBusinessObjError to refuse the entries.
  virtual void SaveData(TBusinessObj* obj) { (void)obj; }
  virtual void EditObject(TBusinessObj* obj, uint8_t mode, int32_t param);
  virtual bool IsModified() { return false; }
  virtual void FocusField(int32_t fieldNo) { (void)fieldNo; }

  // Validates the groups in order; at the first failure shows its message unless Quiet.
  bool ValidateGroups(TBusinessObj* obj, const std::vector<uint8_t>& groups, int32_t& errField,
                      bool quiet, int32_t param, uint8_t mode);
  // Collects the groups' warnings; true when there were any; shows each unless Quiet.
  bool ShowWarnings(TBusinessObj* obj, const std::vector<uint8_t>& groups, bool quiet,
                    int32_t param, uint8_t mode);

  void GetMinMaxInfo(TMinMaxInfo& info) override;

protected:
  void FormCreate() override;
  void FormActivate() override;
  void FormShow() override;
};
