#include "kit/windows/modultaster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "kit/widgets/application.h"
#include "kit/widgets/forms.h"
#include "kit/windows/afslutredigering.h"
#include "kit/windows/ctqbtn.h"
#include "kit/windows/utqsdi.h"
#include "kit/windows/utqsdich.h"

namespace {

bool ErHjaelpKnap(const QAbstractButton& b) {
  if (auto* bmp = qobject_cast<const TTQBmpBtn*>(&b); bmp && bmp->Kind == TTQBmpBtn::bkHelp) return true;
  QString text = b.text();
  text.remove('&');
  return text.trimmed().compare(QString::fromUtf8("Hjælp"), Qt::CaseInsensitive) == 0;
}

QKeySequence Sekvens(const QKeyEvent& e) {
  return QKeySequence(QKeyCombination(e.modifiers() & ~Qt::KeypadModifier, Qt::Key(e.key())));
}

// The enabled item of Menu (and its submenus) that Key starts.
QAction* FindGenvej(const QList<QAction*>& actions, const QKeySequence& key) {
  for (QAction* a : actions) {
    if (!a->isVisible() || !a->isEnabled()) continue;
    if (QMenu* sub = a->menu()) {
      if (QAction* found = FindGenvej(sub->actions(), key)) return found;
      continue;
    }
    if (a->isSeparator()) continue;
    for (const QKeySequence& s : a->shortcuts())
      if (s == key) return a;
  }
  return nullptr;
}

bool KanStarteMenuTast(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (mods & (Qt::ControlModifier | Qt::AltModifier)) return true;
  return e.key() >= Qt::Key_F2 && e.key() <= Qt::Key_F35;
}

}  // namespace

TModulTaster::TModulTaster(TfTQSDI& main) : QObject(&main), Main(main) { qApp->installEventFilter(this); }

bool TModulTaster::VisHjaelp(QWidget& window) {
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (b->window() == &window && b->isVisible() && b->isEnabled() && ErHjaelpKnap(*b)) {
      b->click();
      return true;
    }
  auto* form = qobject_cast<TForm*>(&window);
  if (!form) return false;
  Application().HelpCommand(THelpCommand::Context, form->HelpContext);
  return true;
}

bool TModulTaster::MenuTast(const QKeyEvent& e) {
  if (!KanStarteMenuTast(e)) return false;
  const QKeySequence key = Sekvens(e);
  if (QAction* a = FindGenvej(Main.mmSDI->actions(), key)) {
    a->trigger();
    return true;
  }
  // Alt and a menu's letter opens that menu on the main strip.
  if ((e.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
  for (QAction* a : Main.mmSDI->actions())
    if (a->menu() && a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == key) {
      Main.raise();
      Main.mmSDI->setActiveAction(a);
      return true;
    }
  return false;
}

bool TModulTaster::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || Application().MainForm != &Main) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  auto* e = static_cast<QKeyEvent*>(event);
  QWidget* window = w->window();
  // An open menu takes its own keys.
  if (window->windowType() == Qt::Popup || QApplication::activePopupWidget()) return false;
  // While a module runs the main window and its windows are disabled, and a hidden window waits
  // for the run's end: a key there closes nothing and starts no menu item (a save among them).
  if (!window->isEnabled() || !window->isVisible() || !Main.isEnabled()) return false;
  if (e->key() == Qt::Key_F1 && !(e->modifiers() & ~Qt::KeypadModifier)) {
    if (e->isAutoRepeat()) return true;
    return VisHjaelp(*window);
  }
  if (window == &Main || QApplication::activeModalWidget()) return false;
  if (auto* form = qobject_cast<TForm*>(window); form && form->IsModal()) return false;
  // The window's own controls and keys come first: what reaches the window itself is left over.
  // Alt with a key goes to the strip before it: a text field would take it as a letter, and the
  // window's own letters were served before the key came this far.
  const bool alt = (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::AltModifier;
  if (w != window) return alt && MenuTast(*e);
  if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier)) {
    const bool lukkes = LukkesMedEscape ? LukkesMedEscape(*window) : qobject_cast<TfTQSDICh*>(window) != nullptr;
    if (!lukkes) return false;
    // A window with a cancel button closes by it (the window's own Escape).
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->window() == window && b->property("kvCancel").toBool() && b->isVisible()) return false;
    if (auto* form = qobject_cast<TForm*>(window); form && form->CancelButton) return false;
    if (!EndEditBeforeClose(*window)) return true;
    if (Luk) Luk(*window);
    else window->close();
    return true;
  }
  return MenuTast(*e);
}
