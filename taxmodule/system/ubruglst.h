// The user list: names corrected and users deleted in the users file.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/windows/ufbasedlg.h"
#include "taxmodule/system/operatoer.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

class TfBrugLst : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfBrugLst(TOperator& op, TBrugerMapper mapper, QWidget* owner = nullptr);

  QListWidget* OprList;  // sorted, fixed pitch
  QPushButton* btnRet;
  QPushButton* btnSlet;
  QPushButton* btnClose;
  QPushButton* btnHelp;

  // Fills the list from the users file.
  void LoadList();
  void RetClick();
  void SletClick();
  // Asks the new name of a user (initials and old name shown); default TfBruger
  // ("Brugerrettelse").
  std::function<bool(const std::string& initialer, std::string& navn)> AskName;

private:
  // The selected line's user in the users file; Index -1 after the message that says why not.
  struct TValgt {
    QListWidgetItem* Item = nullptr;
    std::string Line, Id, File;
    std::unique_ptr<TPrvdOprListObj> List;
    int32_t Index = -1;
  };
  TValgt Valgt(bool deleting);
  void AddLine(const std::string& line);
  TOperator& Op;
  TBrugerMapper Mapper;
};
