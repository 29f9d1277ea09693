#include "kit/widgets/application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "base/exhook.h"
#include "base/floattekst.h"
#include "base/regini.h"

#include "kit/widgets/forms.h"
#include "kit/widgets/msgdlg.h"

TApplication& Application() {
  static TApplication app;
  return app;
}

std::string TApplication::Title() const { return ApplicationTitle(); }

void TApplication::SetTitle(const std::string& title) {
  // Only the program's registry name: the desktop would otherwise add the title to every caption
  // that already begins with it.
  SetApplicationTitle(title);
}

void TApplication::HandleException(const std::exception& e) {
  // Written to the fault file first, whoever shows it; the report cuts the dump off the
  // exception's message (the object is a thrown, writable one).
  if (ExceptionHooksInstalled()) WriteFaultReport(const_cast<std::exception&>(e));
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

bool LoadDanishQtTranslations(QCoreApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
  auto* qt = new QTranslator(&app);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!qt->load(QLocale(QLocale::Danish, QLocale::Denmark), "qtbase", "_", folder)) {
    delete qt;
    return false;
  }
  return QCoreApplication::installTranslator(qt);
}

TQApplication::TQApplication(int& argc, char** argv) : QApplication(argc, argv) {
  UseCNumbers();  // Qt has just set the whole C locale from LANG
  // Qt's own dialogs and buttons speak Danish like the rest of the program.
  LoadDanishQtTranslations(*this);
}

namespace {

bool IsActivationChange(QEvent::Type t) {
  return t == QEvent::WindowActivate || t == QEvent::WindowDeactivate || t == QEvent::FocusIn ||
         t == QEvent::FocusOut || t == QEvent::FocusAboutToChange || t == QEvent::ActivationChange;
}

}  // namespace

// Qt holds the windows it is activating and deactivating across these events; a handler that asks
// a question (an entry form ending its edit as it loses the activation) runs a loop in which a
// window closed for good would be freed under Qt. Such a window goes once the change is through.
bool TQApplication::notify(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::DeferredDelete && ActivationDepth > 0 && receiver->isWidgetType() &&
      static_cast<QWidget*>(receiver)->isWindow()) {
    HeldDeletes.emplace_back(receiver);
    return true;
  }
  const bool change = IsActivationChange(type);
  if (change) ++ActivationDepth;
  bool result = false;
  try {
    result = QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    Application().HandleException(e);
  }
  if (change && --ActivationDepth == 0 && !HeldDeletes.empty()) {
    std::vector<QPointer<QObject>> held;
    held.swap(HeldDeletes);
    for (const QPointer<QObject>& w : held)
      if (w) QCoreApplication::postEvent(w, new QDeferredDeleteEvent());
  }
  return result;
}
