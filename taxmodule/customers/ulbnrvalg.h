// The serial-number window of a customer and its two small dialogs: a new serial (a copy of
// the selected one with its own comment) and the comment of a serial.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kit/windows/ufbasedlg.h"
#include "taxmodule/customers/ulbnrdlg.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TfLbNrValg : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfLbNrValg(TLbNrDlg& owner, QWidget* parent = nullptr);

  QListWidget* lbLbNr;
  QPushButton* btnNy;
  QPushButton* btnSlet;
  QPushButton* btnRediger;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnHelp;

  std::array<TLbNrRec, 9> Slots;  // serials 1 to 9

  // Reads the nine slots of the current file name in the folder.
  void LoadSlots();
  // The list from the slots, Selected selected (when shown).
  void BuildList(int selected);
  int SelectedLbNr() const;
  std::string SlotFileName(int lbNr) const;

  // The free serials among 2 to 9 and the one preselected.
  std::vector<int> FreeLbNr() const;
  int ProposedLbNr() const;

  void NyClick();
  void SletClick();
  void RedigerClick();

  // Tests answer the child dialogs: the new serial and its comment; the new comment.
  std::function<bool(const std::vector<int>& free, int proposed, int& lbNr, std::string& kommentar)> AskNew;
  std::function<bool(int lbNr, std::string& kommentar)> AskEdit;

  // Writes the comment of the serial; false (and the serial missing) when it fails.
  bool SaveKommentar(int lbNr, const std::string& kommentar);

private:
  TLbNrDlg& Owner;
};

class TfLbNrNew : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfLbNrNew(const std::vector<int>& free, int proposed, QWidget* parent = nullptr);
  QComboBox* cbLbNr;
  QLineEdit* edKommentar;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnHelp;
  // The chosen serial; 0 when the text is not one of the offered serials.
  int LbNr() const;
  // A typed serial that is not offered is refused; true when OK may close.
  bool CheckOK();

private:
  std::vector<int> Free;
};

class TfLbNrEdit : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfLbNrEdit(int lbNr, const std::string& kommentar, QWidget* parent = nullptr);
  QLineEdit* edLbNr;  // read-only
  QLineEdit* edKommentar;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnHelp;
};
