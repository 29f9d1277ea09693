// The open dialog for customer files: the preview dialog given a filter for one income year's
// customer files and every customer-file extension as a preview extension.
#pragma once

#include <cstdint>
#include <string>

#include "base/exception.h"
#include "kit/controls/pbpreview.h"

class EKVPreviewNotInitialized : public Exception {
public:
  using Exception::Exception;
};

// The product title of the filter texts and the income year; the main window calls it once.
void InitKVPreview(const std::string& title, int year);
// Forgets the set-up again (tests).
void ResetKVPreview();

class TKVOpenPreviewDialog : public TPBOpenPreviewDialog {
  Q_OBJECT
public:
  explicit TKVOpenPreviewDialog(QWidget* owner = nullptr);

  // 2 the income year, 1 the year before, 0 two years before.
  void SetAarNr(uint8_t n) { AarNr = n; }
  // Bit n set: year number n.
  void SetFilterMode(uint8_t set) { FilterMode = set; }
  // Raises EKVPreviewNotInitialized before InitKVPreview; else builds the filter and runs.
  bool Execute() override;
  // Builds the filter and the preview extensions as Execute does.
  void BuildFilter();

  uint8_t AarNr = 2;
  uint8_t FilterMode = 0;
};
