#include "kit/windows/ubusianc.h"

#include "base/appctrl.h"
#include "base/prompt.h"

TfBusinessAnc::TfBusinessAnc(QWidget* owner) : TfOIBaseDialog(owner) {}

TfBusinessAnc::~TfBusinessAnc() { AppController().RemoveForm(this); }

void TfBusinessAnc::FormCreate() {
  TfOIBaseDialog::FormCreate();
  BusinessObj = nullptr;
  WorkingCopy.reset();
  OnEdit = nullptr;
  EditParam = 0;
  MinTrackHeight = MaxTrackHeight = MinTrackWidth = MaxTrackWidth = 0;
  EditMode = 1;
}

void TfBusinessAnc::FormActivate() { AppController().FormActivated(this); }

void TfBusinessAnc::FormShow() { ApplyMinMaxInfo(); }

void TfBusinessAnc::EditObject(TBusinessObj* obj, uint8_t mode, int32_t param) {
  BusinessObj = obj;
  EditMode = mode;
  EditParam = param;
  if (OnEdit) OnEdit(*this);
  WorkingCopy.reset();
  if (!obj) return;
  WorkingCopy.reset(obj->CreateNew(nullptr));
  WorkingCopy->Assign(*obj, mode, nullptr, param);
}

void TfBusinessAnc::GetMinMaxInfo(TMinMaxInfo& info) {
  TfOIBaseDialog::GetMinMaxInfo(info);
  QSize minSize = info.MinTrackSize.isValid() ? info.MinTrackSize : QSize(0, 0);
  QSize maxSize = info.MaxTrackSize.isValid() ? info.MaxTrackSize
                                              : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (MinTrackHeight > 0) minSize.setHeight(MinTrackHeight);
  if (MinTrackWidth > 0) minSize.setWidth(MinTrackWidth);
  if (MaxTrackHeight > 0) maxSize.setHeight(MaxTrackHeight);
  if (MaxTrackWidth > 0) maxSize.setWidth(MaxTrackWidth);
  info.MinTrackSize = minSize;
  info.MaxTrackSize = maxSize;
}

bool TfBusinessAnc::ValidateGroups(TBusinessObj* obj, const std::vector<uint8_t>& groups,
                                   int32_t& errField, bool quiet, int32_t param, uint8_t mode) {
  for (uint8_t group : groups) {
    std::string msg;
    if (!obj->Validate(nullptr, group, errField, msg, param, mode)) {
      if (!quiet) ShowError(msg);
      return false;
    }
  }
  return true;
}

bool TfBusinessAnc::ShowWarnings(TBusinessObj* obj, const std::vector<uint8_t>& groups,
                                 bool quiet, int32_t param, uint8_t mode) {
  std::vector<std::string> lines;
  for (uint8_t group : groups) obj->ValidateField(nullptr, group, lines, param, mode);
  if (!quiet)
    for (const std::string& line : lines) ShowWarning(line);
  return !lines.empty();
}
