// Asks which person of a couple is meant: a component and its small dialog.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "kit/windows/basecomp.h"
#include "kit/windows/ufbasedlg.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class TfPerson : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfPerson(QWidget* owner = nullptr);
  uint8_t Choice = 1;
  QGroupBox* GroupBox1;
  QRadioButton* rbPerson1;
  QRadioButton* rbPerson2;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnHelp;

protected:
  void FormClose(TCloseAction& action) override;
};

class TPersonValg : public TOIBaseComponent {
  Q_OBJECT
public:
  explicit TPersonValg(QObject* owner = nullptr);

  void SetPersonNames(const std::string& name1, const std::string& name2);
  // Shows the dialog modally; ChosenPerson is valid when it answered OK.
  TModalResult Execute();
  uint8_t GetChosenPerson() const { return ChosenPerson; }

  bool HelpButton() const { return FHelpButton; }
  void SetHelpButton(bool on);
  long HelpContext() const { return FHelpContext; }
  void SetHelpContext(long context);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title);
  // The group's caption, and whether the dialog offers Cancel beside OK (the business module
  // asks with OK only: closing the window answers Cancel).
  std::string GroupCaption = " Vælg person ";
  bool CancelButton = true;

  std::string Person1Name, Person2Name;
  uint8_t ChosenPerson = 0;
  QPointer<TfPerson> Dialog;  // while shown
  // Runs once the dialog is set up, before it is shown (tests answer it from here).
  std::function<void(TfPerson&)> OnDialogShown;

private:
  bool FHelpButton = false;
  long FHelpContext = 0;
  std::string FTitle = "Vælg person";
};
