// The program object of the windowing layer: application title, main window, the active
// form, the handler that shows exceptions reaching the message loop, and help requests.
#pragma once

#include <QApplication>
#include <QPointer>
#include <exception>
#include <functional>
#include <string>
#include <vector>

class TForm;

// Help commands the windows send to the help system.
enum class THelpCommand { Context, ContextPopup, Contents, PartialKey, HelpOnHelp };

class TApplication {
public:
  // Title shown in captions and message boxes (also the program's registry name).
  std::string Title() const;
  void SetTitle(const std::string& title);

  // The window whose closing ends the program; none until the first main window registers.
  TForm* MainForm = nullptr;

  // Shows an exception that reached the message loop; empty means the default error box.
  std::function<void(const std::exception&)> OnException;
  void HandleException(const std::exception& e);

  // Help requests; empty means no help system is installed (tests record through it).
  std::function<void(THelpCommand, long context, const std::string& key)> OnHelp;
  void HelpCommand(THelpCommand cmd, long context, const std::string& key = {});

  // The form that has the keyboard focus, or none.
  TForm* ActiveForm() const;
};

TApplication& Application();

// Qt's Danish texts (its dialogs and standard buttons) from the system's translations; false
// when they are not installed.
bool LoadDanishQtTranslations(QCoreApplication& app);

// A QApplication that routes exceptions thrown by event handlers to Application().
class TQApplication : public QApplication {
public:
  TQApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

private:
  int ActivationDepth = 0;
  std::vector<QPointer<QObject>> HeldDeletes;
};
