// An edit combo box that remembers what the user typed, newest first, in the registry
// (under the program and the owner form) or in an INI file.
#pragma once

#include <QComboBox>
#include <string>

class THistoryCombo : public QComboBox {
  Q_OBJECT
public:
  enum TPersistensType { ptRegistry = 0, ptIniFile = 1 };

  explicit THistoryCombo(QWidget* parent = nullptr);
  // Stores the items, as the box does when its window goes.
  ~THistoryCombo() override;

  uint8_t HistoryCount = 10;
  TPersistensType Persistens = ptRegistry;

  const std::string& IniFileName() const { return FIniFileName; }
  const std::string& IniSectionName() const { return FIniSectionName; }
  // Each loads the history when it changes and the other one is set.
  void SetIniFileName(const std::string& name);
  void SetIniSectionName(const std::string& name);

  void LoadHistory();
  void SaveHistory();
  // After loading: the text becomes the first item.
  void Loaded();
  // Leaving the box: a new trimmed text goes first in the items.
  void AddCurrentText();

  std::string Text() const { return currentText().toStdString(); }
  void SetText(const std::string& t) { setEditText(QString::fromStdString(t)); }

protected:
  void focusOutEvent(QFocusEvent* e) override;

private:
  std::string RegKey() const;
  std::string FIniFileName;
  std::string FIniSectionName;
};
