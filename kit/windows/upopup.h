// The program's small notice window for work in progress: a text, sized to it, with the
// hourglass cursor while it shows.
#pragma once

#include <string>

#include "kit/windows/ufbasedlg.h"

class QFrame;
class QLabel;

class TfPopup : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfPopup(QWidget* owner = nullptr);
  ~TfPopup() override;

  void ShowMsg(const std::string& msg);
  void HideMsg();

  QFrame* Bevel1;
  QLabel* Label1;
  bool CursorSaved = false;

protected:
  void FormDeactivate() override { HideMsg(); }
};

// The program's one notice window: the main window makes it unless it exists, and frees it.
TfPopup& CreateProgramPopup();
TfPopup* ProgramPopup();  // none before it is made or after it is freed
void FreeProgramPopup();

// The program's notice, shown for as long as the scope lives, and hidden also when an exception
// ends the work.
class TNoticeScope {
public:
  explicit TNoticeScope(const std::string& text) : Popup(CreateProgramPopup()) { Popup.ShowMsg(text); }
  ~TNoticeScope() { Popup.HideMsg(); }
  TNoticeScope(const TNoticeScope&) = delete;
  TNoticeScope& operator=(const TNoticeScope&) = delete;

private:
  TfPopup& Popup;
};
