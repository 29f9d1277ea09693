// The postcode, town, municipality-name and municipality-number selectors.
#include "kit/controls/postbykomcombo.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <typeinfo>

#include "base/exception.h"

TBaseComboBox::TBaseComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::currentTextChanged, this, [this](const QString&) { Change(); });
}

TBaseComboBox::~TBaseComboBox() {
  // The component must not keep a freed selector.
  if (Link) {
    for (int pos = selPostNr; pos <= selKomNr; ++pos)
      Link->ForgetSelector(static_cast<TSelectorPos>(pos), this);
  }
}

TSelectorPos TBaseComboBox::Position(const char* routine) const {
  const std::type_info& t = typeid(*this);
  if (t == typeid(TPostNrComboBox)) return selPostNr;
  if (t == typeid(TByNavnComboBox)) return selByNavn;
  if (t == typeid(TKomNavnComboBox)) return selKomNavn;
  if (t == typeid(TKomNrComboBox)) return selKomNr;
  throw Exception(std::string(routine) + ": Wrong combobox type. Type = " + metaObject()->className());
}

void TBaseComboBox::SetLink(TPostByKomLink* link) {
  if (link == Link) return;
  const TSelectorPos pos = Position("TBaseComboBox.SetLink");
  if (Link) Link->ForgetSelector(pos, this);
  Link = link;
  if (Link) Link->LinkSelector(pos, this);
}

bool TBaseComboBox::ItemVisible(const TBaseObj&) const { return true; }

void TBaseComboBox::FillItems(const TSortedObjList& list) {
  const QSignalBlocker quiet(this);
  clear();
  setEditText(QString());
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    const auto* entry = dynamic_cast<const TBaseObj*>(list.GetItem(i));
    if (entry && ItemVisible(*entry)) AddItem(EntryText(*entry));
  }
  setCurrentIndex(-1);
  setEditText(QString());
}

int TBaseComboBox::IndexOfItem(const std::string& text) const {
  return findText(QString::fromStdString(text), Qt::MatchFixedString);
}

bool TBaseComboBox::SelectValue(const std::string& text) {
  if (text.empty()) {
    SelectIndex(-1);
    return false;
  }
  const int at = IndexOfItem(text);
  if (at < 0) return false;
  SelectIndex(at);
  return true;
}

void TBaseComboBox::SelectIndex(int index) {
  const QString before = currentText();
  {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
    if (index < 0) setEditText(QString());
  }
  if (currentText() != before || index >= 0) Change();
}

void TBaseComboBox::SetItemIndexQuiet(int index) {
  const QSignalBlocker quiet(this);
  setCurrentIndex(index);
  if (index < 0) setEditText(QString());
}

void TBaseComboBox::SetText(const std::string& text) { setEditText(QString::fromStdString(text)); }

void TBaseComboBox::ClearItems() {
  const QSignalBlocker quiet(this);
  clear();
  setEditText(QString());
}

void TBaseComboBox::AddItem(const std::string& text) {
  const QSignalBlocker quiet(this);
  const QString edit = currentText();
  const int selected = currentIndex();
  int at = count();
  if (Sorted) {
    at = 0;
    while (at < count() && CompareTextDa(itemText(at).toStdString(), text) <= 0) ++at;
  }
  insertItem(at, QString::fromStdString(text));
  // Inserting into an empty box would select the new item; the selection stays as it was.
  setCurrentIndex(selected >= at && selected >= 0 ? selected + 1 : selected);
  if (currentIndex() < 0) setEditText(edit);
}

void TBaseComboBox::SetSorted(bool sorted) {
  if (sorted == Sorted) return;
  Sorted = sorted;
  if (!sorted || count() < 2) return;
  const QSignalBlocker quiet(this);
  const QString current = currentIndex() >= 0 ? itemText(currentIndex()) : QString();
  const QString edit = currentText();
  std::vector<std::string> items;
  for (int i = 0; i < count(); ++i) items.push_back(itemText(i).toStdString());
  clear();
  for (const std::string& item : items) AddItem(item);
  if (!current.isEmpty()) setCurrentIndex(findText(current, Qt::MatchFixedString));
  else setEditText(edit);
}

uint16_t TBaseComboBox::GetNumber() const { return SelectorNumber(GetText()); }

void TBaseComboBox::Change() {
  if (OnChange) OnChange();
  CallNotifyChange();
}

void TBaseComboBox::CallNotifyChange() {
  if (!Link) return;
  Link->NotifyChange(Position("TBaseComboBox.CallNotifyChange"), this);
}

void TBaseComboBox::DoExit() {
  if (IndexOfItem(GetText()) >= 0) return;
  const int at = DefaultValue.empty() ? -1 : IndexOfItem(DefaultValue);
  if (at >= 0) SelectIndex(at);
  else {
    setCurrentIndex(-1);
    setEditText(QString());
  }
}

void TBaseComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  DoExit();
}

// ---- the four kinds ----

TPostNrComboBox::TPostNrComboBox(QWidget* parent) : TBaseComboBoxEx(parent) {
  lineEdit()->setMaxLength(4);
  // As wide as the form makes it: a fixed narrow width cut the postcode's first digit.
  setMinimumContentsLength(4);
}

std::string TPostNrComboBox::EntryText(const TBaseObj& entry) const {
  const auto* p = dynamic_cast<const TPostNrByNavnObj*>(&entry);
  return p ? FormatPostNr(p->PostNr) : std::string();
}

std::string TByNavnComboBox::EntryText(const TBaseObj& entry) const {
  const auto* p = dynamic_cast<const TPostNrByNavnObj*>(&entry);
  return p ? p->ByNavn : std::string();
}

bool KommuneOfferedIn(const TBaseObj& entry, uint16_t appYear) {
  const auto* k = dynamic_cast<const TKomObj*>(&entry);
  if (!k) return false;
  return (k->FoersteAar == 0 || k->FoersteAar > appYear) && k->StartAar > 2000 &&
         k->StartAar <= appYear;
}

bool TKomNavnComboBox::ItemVisible(const TBaseObj& entry) const {
  return GetLink() && KommuneOfferedIn(entry, GetLink()->GetAppYear());
}

std::string TKomNavnComboBox::EntryText(const TBaseObj& entry) const {
  const auto* k = dynamic_cast<const TKomObj*>(&entry);
  return k ? k->KomNavn : std::string();
}

TKomNrComboBox::TKomNrComboBox(QWidget* parent) : TBaseComboBoxEx(parent) {
  lineEdit()->setMaxLength(3);
  setFixedWidth(50);
}

bool TKomNrComboBox::ItemVisible(const TBaseObj& entry) const {
  return GetLink() && KommuneOfferedIn(entry, GetLink()->GetAppYear());
}

std::string TKomNrComboBox::EntryText(const TBaseObj& entry) const {
  const auto* k = dynamic_cast<const TKomObj*>(&entry);
  return k ? std::to_string(k->KomNr) : std::string();
}
