// The folder chooser of the kit.
#include "kit/dialogs/dirdlg.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "platform/folders.h"

namespace {

std::string Parent(const std::string& folder) {
  const auto slash = folder.find_last_of('/');
  if (slash == std::string::npos) return folder;
  return slash == 0 ? "/" : folder.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string CurrentFolder() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

}  // namespace

std::string NearestExistingFolder(const std::string& path) {
  if (path.empty() || path[0] != '/') return {};
  std::error_code ec;
  if (std::filesystem::directory_iterator("/", ec) == std::filesystem::directory_iterator()) return {};
  std::string p = path;
  while (!PlatformFolderExists(p)) {
    const auto slash = p.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) {
      if (p == "/") return {};
      p = "/";  // the root keeps its slash
    } else {
      p = p.substr(0, slash);
    }
  }
  return p;
}

std::string TDirDlg::DefaultRoot() {
  const std::string home = PlatformHomeFolder();
  return PlatformFolderExists(home) ? home : "/";
}

TDirForm::TDirForm(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("DirForm");
  SetCaption("Vælg bibliotek");
  SetBorderStyle(TBorderStyle::bsDialog);
  Bevel = new QFrame(this);
  Bevel->setFrameShape(QFrame::Box);
  Bevel->setGeometry(8, 8, 280, 248);
  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setGeometry(16, 16, 264, 21);
  for (const QFileInfo& d : QDir::drives()) DriveComboBox1->addItem(d.absolutePath().toUpper());
  DirectoryListBox1 = new QListWidget(this);
  DirectoryListBox1->setGeometry(16, 44, 264, 176);
  DirEdit = new QLineEdit(this);
  DirEdit->setGeometry(16, 226, 264, 21);
  DirEdit->setMaxLength(12);
  DirEdit->hide();
  OkBtn = new QPushButton("OK", this);
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton("Annuller", this);
  DeleteBtn = new QPushButton("&Slet", this);
  CreateBtn = new QPushButton("&Opret", this);
  int y = 8;
  for (QPushButton* b : {OkBtn, CancelBtn, DeleteBtn, CreateBtn}) {
    b->setGeometry(300, y, 75, 25);
    y += 32;
  }
  connect(DriveComboBox1, &QComboBox::activated, this,
          [this] { SetDirectory(DriveComboBox1->currentText().toStdString()); });
  connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
  connect(OkBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
  connect(CreateBtn, &QPushButton::clicked, this, [this] { CreateBtnClick(); });
  SetBounds(0, 0, 388, 266);
  DirectoryListBox1->setFocus();
}

void TDirForm::FillList() {
  DirectoryListBox1->clear();
  if (FDirectory != "/") DirectoryListBox1->addItem("..");
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(FDirectory, ec))
    if (e.is_directory(ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) DirectoryListBox1->addItem(QString::fromStdString(n));
  DirectoryListBox1->setCurrentRow(-1);
}

void TDirForm::SetDirectory(const std::string& folder) {
  FDirectory = folder.size() > 1 ? DropFinalBackslash(folder) : folder;
  if (chdir(FDirectory.c_str()) != 0) {
    // The list shows the folder even where the process cannot enter it.
  }
  FillList();
}

void TDirForm::OpenSelected() {
  const QListWidgetItem* item = DirectoryListBox1->currentItem();
  if (!item) return;
  const std::string name = item->text().toStdString();
  SetDirectory(name == ".." ? Parent(FDirectory) : Join(FDirectory, name));
}

void TDirForm::CreateBtnClick() {
  FCreateMode = !FCreateMode;
  CreateBtn->setText(FCreateMode ? "&Oversigt" : "&Opret");
  DirectoryListBox1->setEnabled(!FCreateMode);
  DriveComboBox1->setEnabled(!FCreateMode);
  DirEdit->setVisible(FCreateMode);
  DeleteBtn->setEnabled(!FCreateMode);
  if (FCreateMode) DirEdit->setFocus();
}

void TDirForm::OKBtnClick() {
  if (!FCreateMode) {
    OpenSelected();
    SetModalResult(TModalResult::mrOk);
    return;
  }
  const std::string path = Join(FDirectory, DirEdit->text().toStdString());
  std::error_code ec;
  const bool ok = !DirEdit->text().trimmed().isEmpty() && !std::filesystem::exists(path, ec) &&
                  PlatformForceFolders(path);
  if (!ok) {
    ShowWarning("Kan ikke oprette bibliotek:\n\r    " + path);
    DirEdit->setFocus();
    return;
  }
  SetDirectory(path);
  SetModalResult(TModalResult::mrOk);
}

void TDirForm::DeleteBtnClick() {
  OpenSelected();
  const std::string folder = FDirectory;
  if (!AskOkCancel("Slet bibliotek:\n\r\n\r" + folder, true)) return;
  // The list leaves the folder before it goes.
  SetDirectory(Parent(folder));
  // Only an empty folder itself goes: a link listed as a folder (the system's /bin) stays, as does
  // what it points to.
  if (::rmdir(folder.c_str()) == 0) {
    FillList();
    return;
  }
  ShowWarning("Kan ikke slette bibliotek:\n\r\n\r" + folder);
  SetDirectory(folder);
}

void TDirForm::CancelBtnClick() { SetModalResult(TModalResult::mrCancel); }

bool TDirDlg::Execute() {
  const std::string remembered = CurrentFolder();
  TDirForm form;
  form.EnsureCreated();
  std::string start = TrimBlanks(DirStr);
  if (start.empty()) start = DefaultRoot();
  if (start[0] != '/') start = Join(remembered, start);
  start = QDir::cleanPath(QString::fromStdString(start)).toStdString();
  start = NearestExistingFolder(start);
  if (start.empty()) start = DefaultRoot();
  form.SetDirectory(start);
  form.DeleteBtn->setVisible(ShowDeleteBtn);
  form.CreateBtn->setVisible(ShowCreateBtn);
  form.HelpContext = HelpContext;
  const TModalResult r = RunForm ? RunForm(form) : form.ShowModal();
  const bool ok = r == TModalResult::mrOk;
  if (ok) DirStr = form.Directory();
  if (chdir(remembered.c_str()) != 0) {
    // The folder we started in has gone; nothing to go back to.
  }
  return ok;
}
