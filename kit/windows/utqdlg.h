// The ancestor of the modal dialogs that edit data: the data are loaded on the first show,
// checked before the dialog accepts, saved while a notice says so, and unsaved changes are
// asked about when the dialog closes otherwise.
#pragma once

#include <string>

#include "kit/windows/utqmothr.h"

class QWidget;
class TTQBmpBtn;

class TfTQDlg : public TfTQMothr {
  Q_OBJECT
public:
  explicit TfTQDlg(QWidget* owner = nullptr);

  QWidget* Panel1;  // the bottom panel with the buttons
  TTQBmpBtn *bnxOK, *bnxCancel, *bnxHelp;
  // The user pressed OK or agreed to save.
  bool Confirmed = false;
  bool FirstShow = true;

  // The descendants' part: fill the controls, write them back, compare, check (and say what
  // is wrong).
  virtual void LoadData() {}
  virtual void SaveData() {}
  virtual bool IsModified() { return false; }
  virtual bool ValidateData() { return true; }

  void bnxOKClick();
  void bnxHelpClick();
  // The three buttons' captions: the kit's "OK", "Annuller" and "&Hjælp", or a module's own (the
  // business module's dialogs say "OK", "Cancel" and "&Help").
  void SetButtonCaptions(const std::string& ok, const std::string& cancel, const std::string& help);
  // The form's help context, else the nearest owner's that has one; 0 for none.
  long DialogHelpContext() const;

protected:
  void FormCreate() override;
  void FormShow() override;
  // Keeps the dialog open (action none) when the user cancels the question, the data are not
  // valid or they could not be saved.
  void FormClose(TCloseAction& action) override;
  void resizeEvent(QResizeEvent* e) override;
};
