// The folder chooser of the kit, in which the user can also create and delete folders.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "kit/windows/ufbasedlg.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;

// The nearest existing folder of Path, cutting at its last "/"; empty when none is left or the
// root of the path holds nothing.
std::string NearestExistingFolder(const std::string& path);

class TDirForm : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TDirForm(QWidget* owner = nullptr);

  QFrame* Bevel;
  // The folders of the current folder: ".." first when it has a parent.
  QListWidget* DirectoryListBox1;
  QComboBox* DriveComboBox1;  // the file-system roots
  QLineEdit* DirEdit;         // the name of a new folder, at most 12 characters
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* DeleteBtn;
  QPushButton* CreateBtn;

  // The folder the list is on.
  const std::string& Directory() const { return FDirectory; }
  void SetDirectory(const std::string& folder);
  // Opens the folder selected in the list (nothing when none is).
  void OpenSelected();
  bool CreateMode() const { return FCreateMode; }

  void CreateBtnClick();
  void OKBtnClick();
  void DeleteBtnClick();
  void CancelBtnClick();

private:
  void FillList();
  std::string FDirectory;
  bool FCreateMode = false;
};

class TDirDlg : public QObject {
  Q_OBJECT
public:
  explicit TDirDlg(QObject* owner = nullptr) : QObject(owner) {}

  std::string DirStr;  // the start folder in, the chosen folder out
  bool ShowDeleteBtn = true;
  bool ShowCreateBtn = true;
  long HelpContext = 0;

  // The process's current folder is the same afterwards.
  bool Execute();
  // Tests see the window before it shows and answer it.
  std::function<TModalResult(TDirForm&)> RunForm;
  // Where an empty or missing start folder leads.
  static std::string DefaultRoot();
};
