#include "kit/widgets/modaldialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

QWidget* DialogOwner() {
  QWidget* active = QApplication::activeWindow();
  if (!active || !active->isVisible() || active->isMinimized()) return nullptr;
  return active;
}

std::string AskFileName(QWidget* owner, const std::string& caption, const std::string& folder,
                        const std::string& filter, bool save) {
  // A suggestion that names a file opens its folder with the file chosen.
  const QFileInfo start(QString::fromStdString(folder));
  const bool isFile = !folder.empty() && !start.isDir() && !start.fileName().isEmpty();
  auto* dlg = new QFileDialog(owner, QString::fromStdString(caption),
                              isFile ? start.path() : QString::fromStdString(folder), QString::fromStdString(filter));
  if (save) {
    dlg->setAcceptMode(QFileDialog::AcceptSave);
    dlg->setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dlg->setFileMode(QFileDialog::ExistingFile);
  }
  if (isFile) dlg->selectFile(start.fileName());
  return RunFileDialog(dlg);
}

std::string RunFileDialog(QFileDialog* dialog) {
  std::string chosen;
  RunHeapDialog(dialog, [&](QFileDialog& d, int answer) {
    if (answer == QDialog::Accepted && !d.selectedFiles().isEmpty()) chosen = d.selectedFiles().front().toStdString();
  });
  return chosen;
}

std::string AskFolderName(QWidget* owner, const std::string& caption, const std::string& folder) {
  auto* dlg = new QFileDialog(owner, QString::fromStdString(caption), QString::fromStdString(folder));
  dlg->setFileMode(QFileDialog::Directory);
  dlg->setOption(QFileDialog::ShowDirsOnly);
  return RunFileDialog(dlg);
}
