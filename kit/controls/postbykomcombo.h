// The postcode, town, municipality-name and municipality-number drop-down selectors, which a
// municipality and postcode component fills and keeps in step with one another.
#pragma once

#include <QComboBox>
#include <functional>
#include <string>

#include "data/postbykomlink.h"

class TBaseComboBox : public QComboBox, public IPostByKomSelector {
  Q_OBJECT
public:
  explicit TBaseComboBox(QWidget* parent = nullptr);
  ~TBaseComboBox() override;

  TPostByKomLink* GetLink() const { return Link; }
  // Links to a component (none unlinks); a class other than the four selectors raises.
  void SetLink(TPostByKomLink* link);
  std::string DefaultValue;
  // The owning form's change handler; runs before the component hears of the change.
  std::function<void()> OnChange;

  bool ItemVisible(const TBaseObj& entry) const override;
  void FillItems(const TSortedObjList& list) override;
  bool SelectValue(const std::string& text) override;
  // The text as a number: 65535 when it is not one; beyond 0..65535 raises.
  uint16_t GetNumber() const;
  void CallNotifyChange();

  std::string GetText() const override { return currentText().toStdString(); }
  void SetText(const std::string& text);
  int ItemCount() const override { return count(); }
  std::string ItemText(int index) const override { return itemText(index).toStdString(); }
  int IndexOfItem(const std::string& text) const override;
  void SetItemIndexQuiet(int index) override;
  void SelectIndex(int index) override;
  void ClearItems() override;
  void AddItem(const std::string& text) override;
  void SetSorted(bool sorted) override;
  void LinkTaken() override { Link = nullptr; }

  // Leaving the box: a text that is not an item becomes DefaultValue when that is one, else empty.
  void DoExit();

protected:
  virtual void Change();
  // The text an entry of the component's list shows.
  virtual std::string EntryText(const TBaseObj& entry) const = 0;
  void focusOutEvent(QFocusEvent* event) override;

private:
  TSelectorPos Position(const char* routine) const;
  TPostByKomLink* Link = nullptr;
  bool Sorted = false;
};

class TBaseComboBoxEx : public TBaseComboBox {
  Q_OBJECT
public:
  using TBaseComboBox::TBaseComboBox;
};

class TPostNrComboBox : public TBaseComboBoxEx {
  Q_OBJECT
public:
  explicit TPostNrComboBox(QWidget* parent = nullptr);
protected:
  std::string EntryText(const TBaseObj& entry) const override;
};

class TByNavnComboBox : public TBaseComboBox {
  Q_OBJECT
public:
  using TBaseComboBox::TBaseComboBox;
protected:
  std::string EntryText(const TBaseObj& entry) const override;
};

class TKomNavnComboBox : public TBaseComboBox {
  Q_OBJECT
public:
  using TBaseComboBox::TBaseComboBox;
  bool ItemVisible(const TBaseObj& entry) const override;
protected:
  std::string EntryText(const TBaseObj& entry) const override;
};

class TKomNrComboBox : public TBaseComboBoxEx {
  Q_OBJECT
public:
  explicit TKomNrComboBox(QWidget* parent = nullptr);
  bool ItemVisible(const TBaseObj& entry) const override;
protected:
  std::string EntryText(const TBaseObj& entry) const override;
};

// Offered in AppYear: not yet replaced, and existing since a start year after 2000.
bool KommuneOfferedIn(const TBaseObj& entry, uint16_t appYear);
