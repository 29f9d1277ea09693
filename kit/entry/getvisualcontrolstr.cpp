#include "kit/entry/getvisualcontrolstr.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "base/exception.h"

void GetVisualControlStr(const QWidget* control, std::string& text) {
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
    text = edit->text().toStdString();  // entry fields and masked edits are edits too
  } else if (auto* combo = qobject_cast<const QComboBox*>(control)) {
    text = combo->currentText().toStdString();
  } else if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
    text = static_cast<const QAbstractButton*>(control)->isChecked() ? "@@TRUE@@" : "@@FALSE@@";
  } else {
    const std::string cls = control ? control->metaObject()->className() : "nil";
    throw Exception("'" + cls + "' is unsupported in 'GetVisualControlStr'");
  }
}
