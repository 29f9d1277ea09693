#include "platform/ui/application.h"

#include "base/regini.h"

#include "platform/ui/forms.h"
#include "platform/ui/msgdlg.h"

TApplication& Application() {
  static TApplication app;
  return app;
}

std::string TApplication::Title() const { return ApplicationTitle(); }

void TApplication::SetTitle(const std::string& title) {
  SetApplicationTitle(title);
  if (QCoreApplication::instance())
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
}

void TApplication::HandleException(const std::exception& e) {
  if (OnException) {
    OnException(e);
    return;
  }
  MessageDlg(e.what(), TMsgKind::Error, TMsgButtons::Ok, TModalResult::mrOk);
}

void TApplication::HelpCommand(THelpCommand cmd, long context, const std::string& key) {
  if (OnHelp) OnHelp(cmd, context, key);
}

TForm* TApplication::ActiveForm() const {
  QWidget* w = QApplication::activeWindow();
  return dynamic_cast<TForm*>(w);
}

TQApplication::TQApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    Application().HandleException(e);
  }
  return false;
}
