// The tax module's support editor: the kit's, with the conversion library's transfer log.
#pragma once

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
};
