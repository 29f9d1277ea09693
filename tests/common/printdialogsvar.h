// The system's print dialog answered as a user answers it, for a test's scope: the file typed
// (Fil; empty keeps the offer), the printer list's last entry chosen when Sidste is set, and
// its print button pressed, so that the dialog asks itself about a file that exists; that
// question is answered Svar. A No leaves the dialog open: the user cancels it. Each press is
// queued: the dialog's question opens a loop of its own, where the poll goes on.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

struct TPrintDialogSvar {
  TPrintDialogSvar() {
    Poll.setInterval(20);
    QObject::connect(&Poll, &QTimer::timeout, [this] { Answer(); });
    Poll.start();
  }
  TPrintDialogSvar(const TPrintDialogSvar&) = delete;
  TPrintDialogSvar& operator=(const TPrintDialogSvar&) = delete;

  std::string Fil;
  bool Sidste = false;
  QMessageBox::StandardButton Svar = QMessageBox::Yes;
  int Dialoger = 0;
  std::vector<std::string> Tilbudt;   // the file each dialog offered
  std::vector<std::string> Spurgt;    // the dialog's own questions

private:
  void Answer() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || std::find(Seen.begin(), Seen.end(), QPointer<QWidget>(w)) != Seen.end()) return;
    Seen.emplace_back(w);
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      Spurgt.push_back(box->text().toStdString());
      QMetaObject::invokeMethod(box->button(Svar), "click", Qt::QueuedConnection);
      return;
    }
    auto* dlg = qobject_cast<QPrintDialog*>(w);
    if (!dlg) return;
    ++Dialoger;
    auto* filename = dlg->findChild<QLineEdit*>("filename");
    if (filename) Tilbudt.push_back(filename->text().toStdString());
    if (auto* printers = dlg->findChild<QComboBox*>("printers"); printers && Sidste)
      printers->setCurrentIndex(printers->count() - 1);
    if (filename && !Fil.empty()) filename->setText(QString::fromStdString(Fil));
    auto* buttons = dlg->findChild<QDialogButtonBox*>();
    if (buttons && buttons->button(QDialogButtonBox::Ok))
      QMetaObject::invokeMethod(buttons->button(QDialogButtonBox::Ok), "click", Qt::QueuedConnection);
    else
      dlg->accept();
    QTimer::singleShot(500, dlg, [dlg] { dlg->reject(); });
  }
  QTimer Poll;
  std::vector<QPointer<QWidget>> Seen;
};
