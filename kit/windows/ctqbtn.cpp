#include "kit/windows/ctqbtn.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>

#include "kit/widgets/application.h"
#include "kit/widgets/forms.h"

TTQBtn::TTQBtn(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

int TTQBtn::ScreenDpi() {
  if (ScreenDpiOverride > 0) return ScreenDpiOverride;
  if (QScreen* s = QGuiApplication::primaryScreen()) return int(s->logicalDotsPerInch());
  return 96;
}

QSize TTQBtn::StandardSize(int dpi, bool formScaled, int width, int height) {
  if (dpi <= 96 || !formScaled) return QSize(75, 25);
  return QSize(width, height);
}

void TTQBtn::SetBounds(int left, int top, int width, int height) {
  auto* form = qobject_cast<TForm*>(window());
  const QSize size = StandardSize(ScreenDpi(), form ? form->Scaled : true, width, height);
  setGeometry(left, top, size.width(), size.height());
}

TTQBmpBtn::TTQBmpBtn(TBitBtnKind kind, const QString& caption, QWidget* parent)
    : TTQBtn(caption, parent), Kind(kind) {
  QStyle* st = style();
  switch (kind) {
    case bkOK:
      setDefault(true);
      setIcon(st->standardIcon(QStyle::SP_DialogOkButton));
      if (caption.isEmpty()) setText("OK");
      break;
    case bkCancel:
      setProperty("kvCancel", true);  // Escape presses it
      setIcon(st->standardIcon(QStyle::SP_DialogCancelButton));
      if (caption.isEmpty()) setText("Annuller");
      break;
    case bkHelp:
      setIcon(st->standardIcon(QStyle::SP_DialogHelpButton));
      if (caption.isEmpty()) setText("&Hjælp");
      break;
    case bkCustom: break;
  }
  connect(this, &QPushButton::clicked, this, [this] {
    auto* form = qobject_cast<TForm*>(window());
    if (!form) return;
    switch (Kind) {
      case bkOK: form->SetModalResult(TModalResult::mrOk); break;
      case bkCancel:
        if (form->IsModal()) form->SetModalResult(TModalResult::mrCancel);
        else form->Close();
        break;
      case bkHelp: Application().HelpCommand(THelpCommand::Context, form->HelpContext); break;
      case bkCustom: break;
    }
  });
  Loaded();
}

void TTQBmpBtn::Loaded() {
  if (NoButtonGlyphs) setIcon(QIcon());
}

TTQBmpBtn* NewBmpBtn(QWidget* parent, const char* name, const char* caption, long helpContext,
                     TTQBmpBtn::TBitBtnKind kind) {
  auto* b = new TTQBmpBtn(kind, QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setProperty("HelpContext", static_cast<qlonglong>(helpContext));
  return b;
}

void AddOkCancelHelp(QWidget* panel, TTQBmpBtn*& ok, TTQBmpBtn*& cancel, TTQBmpBtn*& help) {
  auto* buttons = new QHBoxLayout(panel);
  ok = new TTQBmpBtn(TTQBmpBtn::bkOK, "OK", panel);
  cancel = new TTQBmpBtn(TTQBmpBtn::bkCancel, "Annuller", panel);
  help = new TTQBmpBtn(TTQBmpBtn::bkHelp, {}, panel);
  buttons->addStretch(1);
  for (TTQBmpBtn* b : {ok, cancel, help}) {
    b->setFixedSize(75, 25);
    buttons->addWidget(b);
  }
}
