// Width of a text in the window-title font.
#include "kit/widgets/textwidth.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

int GetTextPixelWidth(const std::string& Text) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  const QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  return QFontMetrics(font).horizontalAdvance(QString::fromStdString(Text));
}

int WindowWidthForTitle(const std::string& Title) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.25);
  return QFontMetrics(font).horizontalAdvance(QString::fromStdString(Title)) + 120;
}

int GetWrappedTextHeight(const std::string& Text, int Width, bool Bold) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  QFont font = QGuiApplication::font();
  font.setBold(Bold);
  const QRect r = QFontMetrics(font).boundingRect(QRect(0, 0, std::max(Width, 1), 1),
                                                  Qt::TextWordWrap | Qt::TextExpandTabs,
                                                  QString::fromStdString(Text));
  return r.height();
}
