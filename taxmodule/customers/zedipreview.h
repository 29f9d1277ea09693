// The tax module's open dialog: the customer-file open dialog whose preview describes the file
// under the cursor (income year, serial number and comment, civil status, names and CPR numbers,
// and for files of 2007 and 2008 the properties a carry-over would take).
#pragma once

#include <string>
#include <vector>

#include "taxmodule/customers/kvpreview.h"

// The description's lines of a customer file with extension Ext (without the dot); empty when
// the file gets none. A civil-status code outside 1..3 raises ERangeError.
std::vector<std::string> ZediPreviewLines(const std::string& fileName, const std::string& ext);

class TZediOpenPreviewDialog : public TKVOpenPreviewDialog {
  Q_OBJECT
public:
  explicit TZediOpenPreviewDialog(QWidget* owner = nullptr);
  // Adds the description of PreviewFileName to the preview area.
  void Preview(const std::string& ext);
};
