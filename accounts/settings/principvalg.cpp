// The shared parts of the System menu's settings dialogs.
#include "accounts/settings/principvalg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/settings.h"
#include "kit/entry/prtabelrutiner.h"
#include "kit/windows/utqdlg.h"

namespace {

TIntegerSetting& IntSetting(TPRKundeSession& s, const char* name) {
  TSetting* setting = s.Settings.FindSetting(name);
  if (!setting) throw Exception(std::string("Indstillingen ") + name + " findes ikke");
  return SettingAs<TIntegerSetting>(*setting);
}

long Tag(const QWidget* w) { return w ? w->property("Tag").toLongLong() : 0; }

}  // namespace

void LoadPrincipValg(TPRKundeSession& s, const std::vector<TPrincipValg>& valg) {
  for (const TPrincipValg& v : valg) {
    v.Combo->clear();
    for (const char* tekst : PRValgListe(v.Liste).Tekster) v.Combo->addItem(QString::fromUtf8(tekst));
    const int32_t pos = IntSetting(s, v.Setting).GetValue();
    v.Combo->setCurrentIndex(pos >= 0 && pos < v.Combo->count() ? pos : -1);
  }
}

void SavePrincipValg(TPRKundeSession& s, const std::vector<TPrincipValg>& valg) {
  for (const TPrincipValg& v : valg)
    if (v.Combo->currentIndex() >= 0) IntSetting(s, v.Setting).SetValue(v.Combo->currentIndex());
}

void SetPrincipKoder(const std::vector<TPrincipValg>& valg) {
  for (const TPrincipValg& v : valg)
    if (v.Combo->currentIndex() >= 0) PRStandarder().*v.Kode = static_cast<uint8_t>(v.Combo->currentIndex() + 1);
}

long WhatsThisContext(const QWidget* control) {
  if (!control) return 0;
  if (qobject_cast<const QGroupBox*>(control) || qobject_cast<const QPushButton*>(control)) return Tag(control);
  const bool box = qobject_cast<const QCheckBox*>(control) || qobject_cast<const QComboBox*>(control);
  if ((box || qobject_cast<const QLineEdit*>(control)) && Tag(control) != 0) return Tag(control);
  if (box || qobject_cast<const QListWidget*>(control) || qobject_cast<const QRadioButton*>(control))
    return Tag(control->parentWidget());
  return 0;
}

void WhatsThisClick(const QWidget* control) {
  if (const long context = WhatsThisContext(control)) ShowHelpPopup(context);
}

QMenu* AttachWhatsThis(QWidget& dialog, const std::string& caption, const std::vector<QWidget*>& controls) {
  auto* menu = new QMenu(&dialog);
  menu->setObjectName("PopupMenu1");
  QAction* item = menu->addAction(QString::fromStdString(caption));
  for (QWidget* c : controls) {
    c->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(c, &QWidget::customContextMenuRequested, &dialog, [menu, item, c](const QPoint& at) {
      if (menu->exec(c->mapToGlobal(at)) == item) WhatsThisClick(c);
    });
  }
  return menu;
}

void SetTag(QWidget* w, long tag) { w->setProperty("Tag", static_cast<qlonglong>(tag)); }

QGroupBox* NewGroup(const std::string& title, QGridLayout*& grid, QWidget* parent) {
  auto* g = new QGroupBox(QString::fromStdString(title), parent);
  grid = new QGridLayout(g);
  return g;
}

void FitToBody(TfTQDlg& dlg, QWidget* body) {
  body->adjustSize();
  body->move(0, 0);
  dlg.SetBounds(dlg.Left(), dlg.Top(), body->width(), body->height() + 41);
}
