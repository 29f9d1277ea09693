// Modal boxes and Qt's own dialogs over the program's windows: the window they stand over, and
// their run on the heap, which a window freed under their loop cannot tear down from beneath.
#pragma once

#include <QPointer>
#include <string>

class QFileDialog;
class QWidget;

// The window a modal box or dialog opens over: the active window while it is shown and not on its
// way out (a window closed to be freed stays active until its deferred deletion, which may run
// inside the box's loop); otherwise none, and the box stands on its own.
QWidget* DialogOwner();

// Runs Dialog, made on the heap, in its modal loop and frees it. A window beneath it may be freed
// while it runs, and the dialog with it, which one on the stack would not survive (it would be
// freed twice). Read(dialog, exec's answer) runs while the dialog still lives; a dialog freed
// under its loop reads nothing, and the answer is false.
// Its close never ends the program, whether or not a window of the program is shown.
template <class D, class F>
bool RunHeapDialog(D* dialog, F&& read) {
  QPointer<D> held(dialog);
  dialog->setAttribute(Qt::WA_QuitOnClose, false);
  const int answer = dialog->exec();
  if (!held) return false;
  read(*held, answer);
  delete held.data();
  return true;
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
