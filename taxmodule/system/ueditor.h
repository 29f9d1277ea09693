// The tax module's support editor: the kit's, with the conversion library's transfer log.
#pragma once

#include <functional>
#include <string>

#include "kit/dialogs/ueditor.h"

class QPushButton;

class TfZediEditor : public TfEditor {
  Q_OBJECT
public:
  explicit TfZediEditor(QWidget* owner = nullptr, bool warn = true);
  QPushButton* btnKonvLog;
  // The folder of the transfer log.
  std::string LogFolder;
  void KonvLogClick();
  // The screen's pixels per inch; the window's own unless a test gives one.
  std::function<int()> PixelsPerInch;

protected:
  // Above 96 dpi a window with no stored place yet is stored 20 pixels taller: its buttons and
  // memo were laid out for 96.
  void FormClose(TCloseAction& action) override;
};
