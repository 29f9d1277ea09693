// The tax module's support editor.
#include "taxmodule/system/ueditor.h"

#include <QPushButton>

#include "base/prompt.h"
#include "base/registry.h"
#include "kit/windows/dialogpos.h"
#include "base/tpstring.h"
#include "platform/findfile.h"
#include "platform/folders.h"

TfZediEditor::TfZediEditor(QWidget* owner, bool warn) : TfEditor(owner, warn) {
  SetName("fZediEditor");
  btnKonvLog = new QPushButton(QString::fromUtf8("&Konv. log..."), this);
  btnKonvLog->setGeometry(344, 8, 90, 25);
  connect(btnKonvLog, &QPushButton::clicked, this, [this] { KonvLogClick(); });
}

void TfZediEditor::FormClose(TCloseAction& action) {
  TfEditor::FormClose(action);
  const int dpi = PixelsPerInch ? PixelsPerInch() : logicalDpiY();
  if (dpi > 96 && !TRegistry(TRegHive::CurrentUser).KeyExists(DialogPos->RegistryKey())) SetHeight(Height() + 20);
}

void TfZediEditor::KonvLogClick() {
  const std::string log = FindFileNoCase(AddBackSlash(LogFolder) + "KVKONV.LOG");
  if (!PlatformFileExists(log)) {
    ShowInfo("Filen KVKONV.LOG kunne ikke findes...");
    return;
  }
  LoadFile(log);
}
