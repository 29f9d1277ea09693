// Modal boxes and Qt's own dialogs over the program's windows: the window they stand over, and
// their run on the heap, which a window freed under their loop cannot tear down from beneath.
#pragma once

#include <QDialog>
#include <QPointer>
#include <string>
#include <utility>

#include "base/prompt.h"

class QFileDialog;
class QWidget;

// The window a modal box or dialog opens over: the active window while it is shown and not on its
// way out (a window closed to be freed stays active until its deferred deletion, which may run
// inside the box's loop); otherwise none, and the box stands on its own.
QWidget* DialogOwner();

// Runs Dialog, made on the heap, in its modal loop and frees it: a program form by its ShowModal,
// a Qt dialog by its exec. A window beneath it may be freed while it runs, and the dialog with it,
// which one on the stack would not survive (it would be freed twice). Read(dialog, the answer)
// runs while the dialog still lives; a dialog freed under its loop reads nothing, and the answer
// is false. Caller, when given, is the window whose routine runs the dialog without owning it:
// freed meanwhile, the dialog is freed unread and the answer is false too. On false the routine
// returns without touching its window or what the window showed.
// Its close never ends the program, whether or not a window of the program is shown.
// RunHeapDialogBy runs it by Run(dialog) in place of its own modal run (a test's steps, or a
// window's hook for them), whose answer goes to Read.
template <class D, class R, class F>
bool RunHeapDialogBy(D* dialog, R&& run, F&& read, QObject* caller = nullptr) {
  QPointer<D> held(dialog);
  const QPointer<QObject> heldCaller(caller);
  dialog->setAttribute(Qt::WA_QuitOnClose, false);
  const auto answer = run(*dialog);
  if (!held) return false;
  if (caller && !heldCaller) {
    delete held.data();
    return false;
  }
  read(*held, answer);
  delete held.data();
  return true;
}

template <class D, class F>
bool RunHeapDialog(D* dialog, F&& read, QObject* caller = nullptr) {
  return RunHeapDialogBy(
      dialog,
      [](D& d) {
        if constexpr (requires { d.ShowModal(); })
          return d.ShowModal();
        else
          return d.exec();
      },
      std::forward<F>(read), caller);
}

// Runs Dialog as RunHeapDialog does; Take(dialog) runs only when it closed with OK (a Qt dialog:
// accepted). True when it ran.
template <class D, class F>
bool RunHeapDialogOk(D* dialog, F&& take, QObject* caller = nullptr) {
  bool taken = false;
  RunHeapDialog(
      dialog,
      [&](D& d, auto answer) {
        if constexpr (requires { d.ShowModal(); })
          taken = answer == TModalResult::mrOk;
        else
          taken = answer == QDialog::Accepted;
        if (taken) take(d);
      },
      caller);
  return taken;
}

// A file name asked for in Qt's file dialog over Owner (a window that may be freed meanwhile):
// Save asks for a file to write (without Qt's own question whether to replace one); empty when
// the user cancelled.
std::string AskFileName(QWidget* owner, const std::string& caption, const std::string& folder,
                        const std::string& filter, bool save);

// The first file chosen in Dialog, made on the heap over a window that may be freed meanwhile and
// set up by the caller, once its loop has ended; empty when the user cancelled or the dialog went
// with its window.
std::string RunFileDialog(QFileDialog* dialog);

// A folder chosen in Qt's folder dialog over Owner (a window that may be freed meanwhile), starting
// in Folder; empty when the user cancelled.
std::string AskFolderName(QWidget* owner, const std::string& caption, const std::string& folder);
