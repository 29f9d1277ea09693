// Splash screen of the tax module.
#include "taxmodule/system/usplash.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

TfSplash::TfSplash(QWidget* owner) : TForm(owner) {
  SetName("fSplash");
  SetBorderStyle(TBorderStyle::bsNone);
  setWindowFlag(Qt::SplashScreen);
  auto label = [this](const char* text, int points, bool bold) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    QFont f = l->font();
    f.setPointSize(points);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
  };
  lblProdukt = label("KV:Zazi 2009", 22, true);
  lblModul = label("", 14, false);
  lblVersion = label("", 9, false);
  lblFirma = label("", 9, false);
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  for (QLabel* l : {lblProdukt, lblModul, lblVersion, lblFirma}) layout->addWidget(l);
  layout->addStretch();
  setStyleSheet("TfSplash { background: white; border: 1px solid #404040; }");
  setAttribute(Qt::WA_StyledBackground);
  setCursor(Qt::WaitCursor);
  SetBounds(Left(), Top(), 360, 200);
  connect(&Timer, &QTimer::timeout, this, [this] { ++Ticks; });
}

void TfSplash::Setup(const std::string& versionText, int minimumTicks) {
  lblVersion->setText(QString::fromUtf8("Version ") + QString::fromStdString(versionText));
  MinimumTicks = minimumTicks;
  if (isVisible()) repaint();
}

void TfSplash::FormShow() {
  Ticks = 0;
  Timer.start(TickInterval);
}

void TfSplash::FormHide() {
  // Hidden early: the messages go on until the minimum has passed (each tick wakes the wait).
  while (Ticks < MinimumTicks && Timer.isActive())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  Timer.stop();
}

void KeepMessagesGoing(int ms) {
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  deadline.start(ms);
  while (deadline.isActive())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}
