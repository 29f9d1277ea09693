#include "kit/windows/udyntab.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/widgets/tabs.h"

namespace {
const char* const kOverride = "Metoden må ikke kaldes direkte (skal overrides)";
}

TfDynamicTab::TfDynamicTab(QWidget* owner) : TfModalAnc(owner) {
  pnlPage = new QWidget(pnlClient);
  pnlPage->setObjectName("pnlPage");
  TabControl = new TTabControl(pnlClient);
  TabControl->setShape(QTabBar::RoundedSouth);
  TabControl->setExpanding(false);
  TabControl->setObjectName("TabControl");
  auto* client = new QVBoxLayout(pnlClient);
  client->setContentsMargins(4, 4, 4, 0);
  client->addWidget(pnlPage, 1);
  client->addWidget(TabControl);
  TabControl->OnChanging = [this] { return TabControlChanging(); };
  TabControl->OnChange = [this] { TabControlChange(); };

  pnlNavigate = new QFrame(this);
  pnlNavigate->setObjectName("pnlNavigate");
  pnlNavigate->setFixedHeight(33);
  pnlNavBtn = new QFrame(pnlNavigate);
  auto* nav = new QHBoxLayout(pnlNavigate);
  nav->setContentsMargins(0, 0, 0, 0);
  nav->addStretch(1);
  nav->addWidget(pnlNavBtn);
  auto* navBtns = new QHBoxLayout(pnlNavBtn);
  navBtns->setContentsMargins(8, 4, 8, 4);
  btnPrev = new QPushButton("&Forrige", pnlNavBtn);
  btnNext = new QPushButton("&Næste", pnlNavBtn);
  btnInsert = new QPushButton("&Indsæt", pnlNavBtn);
  btnDelete = new QPushButton("&Slet", pnlNavBtn);
  for (QPushButton* b : {btnPrev, btnNext, btnInsert, btnDelete}) {
    b->setFixedSize(75, 25);
    navBtns->addWidget(b);
  }
  // Above the bottom panel.
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  layout->insertWidget(layout->indexOf(pnlBottom), pnlNavigate);
  connect(btnPrev, &QPushButton::clicked, this, [this] { btnPrevClick(); });
  connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
  connect(btnInsert, &QPushButton::clicked, this, [this] { btnInsertClick(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
}

void TfDynamicTab::FormCreate() {
  TfModalAnc::FormCreate();
  AutoCreated = false;
  LoadOnShow = false;
  CheckOnClose = false;
  DeleteQuestion = "Slet?";
  btnPrev->setText("&Forrige");
  btnNext->setText("&Næste");
  btnInsert->setText("&Indsæt");
  btnDelete->setText("&Slet");
}

void TfDynamicTab::LoadData(TBusinessObj*) { throw EfBusinessAnc(kOverride); }
void TfDynamicTab::SaveData(TBusinessObj*) { throw EfBusinessAnc(kOverride); }
TBusinessObj* TfDynamicTab::AddRecord() { throw EfBusinessAnc(kOverride); }
void TfDynamicTab::DeleteRecord(TBusinessObj*&) { throw EfBusinessAnc(kOverride); }
int TfDynamicTab::RecordCount() { throw EfBusinessAnc(kOverride); }
TBusinessObj* TfDynamicTab::GetRecord(int) { throw EfBusinessAnc(kOverride); }

bool TfDynamicTab::ShowWarning(const std::string& text) {
  ::ShowWarning(text);
  return true;
}

void TfDynamicTab::GetTabCaption(TBusinessObj*, int index, std::string& caption) {
  caption = std::to_string(index + 1);
}

bool TfDynamicTab::IsModified() { return TfModalAnc::IsModified() || RecordsChanged; }

void TfDynamicTab::FormShow() {
  TfModalAnc::FormShow();
  RecordsChanged = false;
  if (RecordCount() == 0) {
    AddRecord();
    AutoCreated = true;
  }
  RebuildTabs();
  LoadData(GetRecord(TabControl->TabIndex()));
  UpdateButtons();
}

void TfDynamicTab::RebuildTabs() {
  TabControl->ClearTabs();
  for (int i = 0; i < RecordCount(); ++i) {
    std::string caption;
    GetTabCaption(GetRecord(i), i, caption);
    TabControl->AddTab(caption);
  }
  TabControl->SetTabIndex(RecordCount() > 0 ? 0 : -1);
}

void TfDynamicTab::UpdateButtons() {
  const int n = RecordCount();
  btnPrev->setEnabled(n > 1);
  btnNext->setEnabled(n > 1);
  btnDelete->setEnabled(n >= 1);
  pnlClient->setVisible(n >= 1);
}

bool TfDynamicTab::CheckCurrent() {
  if (RecordCount() == 0) return true;
  TBusinessObj* rec = GetRecord(TabControl->TabIndex());
  try {
    SaveData(rec);
  } catch (const EBusinessObjError& e) {
    ShowError(CutAtNul(e.what()));
    return false;
  }
  int32_t errField = -1;
  if (!ValidateGroups(rec, {0, 1}, errField, false, 0, 0)) {
    if (errField >= 0) FocusField(errField);
    return false;
  }
  std::vector<std::string> lines;
  rec->ValidateField(this, 1, lines, 0, 0);
  for (const std::string& line : lines) ShowWarning(line);
  return true;
}

bool TfDynamicTab::TabControlChanging() { return CheckCurrent(); }

void TfDynamicTab::TabControlChange() { LoadData(GetRecord(TabControl->TabIndex())); }

void TfDynamicTab::btnPrevClick() {
  const int n = RecordCount();
  if (n == 0 || !CheckCurrent()) return;
  const int i = TabControl->TabIndex();
  TabControl->SetTabIndex(i > 0 ? i - 1 : n - 1);
  TabControlChange();
}

void TfDynamicTab::btnNextClick() {
  const int n = RecordCount();
  if (n == 0 || !CheckCurrent()) return;
  const int i = TabControl->TabIndex();
  TabControl->SetTabIndex(i < n - 1 ? i + 1 : 0);
  TabControlChange();
}

void TfDynamicTab::btnInsertClick() {
  if (!CheckCurrent()) return;
  TBusinessObj* rec = AddRecord();
  std::string caption;
  GetTabCaption(rec, RecordCount() - 1, caption);
  TabControl->AddTab(caption);
  TabControl->SetTabIndex(TabControl->count() - 1);
  LoadData(rec);
  UpdateButtons();
  RecordsChanged = true;
}

void TfDynamicTab::btnDeleteClick() {
  if (RecordCount() == 0) return;
  if (!AskYesNo(DeleteQuestion, true)) return;
  TBusinessObj* rec = GetRecord(TabControl->TabIndex());
  DeleteRecord(rec);
  RebuildTabs();
  if (TabControl->TabIndex() >= 0) LoadData(GetRecord(TabControl->TabIndex()));
  UpdateButtons();
  RecordsChanged = true;
}

void TfDynamicTab::FormCloseQuery(bool& canClose) {
  TfModalAnc::FormCloseQuery(canClose);
  if (!IsModified()) {
    if (AutoCreated && !Confirmed && RecordCount() == 1) {
      TBusinessObj* rec = GetRecord(0);
      DeleteRecord(rec);
    }
  } else if (!Confirmed) {
    AskToKeepChanges(canClose, EditMode);
  }
  if (canClose && Confirmed) canClose = CheckCurrent();
  if (!canClose) Confirmed = false;
}
