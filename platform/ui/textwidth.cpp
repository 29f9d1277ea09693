// Width of a text in the window-title font.
#include "platform/ui/textwidth.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

int GetTextPixelWidth(const std::string& Text) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  const QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  return QFontMetrics(font).horizontalAdvance(QString::fromStdString(Text));
}
