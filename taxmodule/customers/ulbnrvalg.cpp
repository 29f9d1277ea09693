// The serial-number window of a customer and its two small dialogs.
#include "taxmodule/customers/ulbnrvalg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "base/osutil.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/kundelock.h"
#include "data/prvdlbnr.h"
#include "platform/folders.h"
#include "taxmodule/dlgknapper.h"

namespace {

void Buttons(TForm* form, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help, int x, int y) {
  const TDlgKnapper k = MakeDlgKnapper(form, x, y);
  ok = k.OK;
  cancel = k.Cancel;
  help = k.Help;
}

void Centre(TForm& f) {
  const QRect work = WorkArea();
  f.SetBounds(work.x() + (work.width() - f.Width()) / 2, work.y() + (work.height() - f.Height()) / 2,
              f.Width(), f.Height());
}

bool AskNewDialog(const std::vector<int>& free, int proposed, int& lbNr, std::string& kommentar) {
  TfLbNrNew dlg(free, proposed);
  if (dlg.ShowModal() != TModalResult::mrOk) return false;
  lbNr = dlg.LbNr();
  kommentar = dlg.edKommentar->text().toStdString();
  return true;
}

bool AskEditDialog(int lbNr, std::string& kommentar) {
  TfLbNrEdit dlg(lbNr, kommentar);
  if (dlg.ShowModal() != TModalResult::mrOk) return false;
  kommentar = dlg.edKommentar->text().toStdString();
  return true;
}

}  // namespace

TfLbNrValg::TfLbNrValg(TLbNrDlg& owner, QWidget* parent)
    : TfOIBaseDialog(parent), AskNew(AskNewDialog), AskEdit(AskEditDialog), Owner(owner) {
  SetName("fLbNrValg");
  SetCaption("Løbenummer for kundenr. " + RemoveDotAndExt(owner.FileName));
  SetBorderStyle(TBorderStyle::bsDialog);
  lbLbNr = new QListWidget(this);
  lbLbNr->setGeometry(12, 12, 300, 180);
  btnNy = new QPushButton("&Ny", this);
  btnSlet = new QPushButton("&Slet", this);
  btnRediger = new QPushButton("&Rediger", this);
  int y = 12;
  for (QPushButton* b : {btnNy, btnSlet, btnRediger}) {
    b->setGeometry(324, y, 75, 25);
    y += 32;
  }
  Buttons(this, btnOK, btnCancel, btnHelp, 72, 204);
  connect(btnNy, &QPushButton::clicked, this, [this] { NyClick(); });
  connect(btnSlet, &QPushButton::clicked, this, [this] { SletClick(); });
  connect(btnRediger, &QPushButton::clicked, this, [this] { RedigerClick(); });
  connect(lbLbNr, &QListWidget::currentRowChanged, this,
          [this] { btnSlet->setEnabled(SelectedLbNr() > 1); });
  connect(lbLbNr, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  SetBounds(0, 0, 412, 242);
}

std::string TfLbNrValg::SlotFileName(int lbNr) const {
  return FindFileNoCase(Owner.Folder() + LbNrFileName(Owner.FileName, lbNr));
}

void TfLbNrValg::LoadSlots() {
  for (int n = 1; n <= 9; ++n) {
    TLbNrRec& slot = Slots[n - 1];
    slot.LbNr = n;
    slot.Kommentar.clear();
    const std::string file = SlotFileName(n);
    if (!PlatformFileExists(file)) {
      slot.LbNr = -1;
      continue;
    }
    std::unique_ptr<TPrvdLbnrKommentarObj> block;
    try {
      block = LoadLbnrKommentarFromFile(file);
    } catch (const std::exception&) {
      block.reset();  // an unreadable block falls back to the default comment
    }
    slot.Kommentar = block && block->Kommentar ? block->Kommentar->GetValue() : Owner.GetDefaultKommentar(file);
  }
}

void TfLbNrValg::BuildList(int selected) {
  lbLbNr->clear();
  int row = -1;
  for (const TLbNrRec& slot : Slots) {
    if (slot.LbNr < 0) continue;
    auto* item = new QListWidgetItem(QString::fromStdString(" " + std::to_string(slot.LbNr) + " " + slot.Kommentar));
    item->setData(Qt::UserRole, slot.LbNr);
    lbLbNr->addItem(item);
    if (slot.LbNr == selected) row = lbLbNr->count() - 1;
  }
  lbLbNr->setCurrentRow(row >= 0 ? row : (lbLbNr->count() > 0 ? 0 : -1));
  btnSlet->setEnabled(SelectedLbNr() > 1);
  btnNy->setEnabled(lbLbNr->count() < 9);
}

int TfLbNrValg::SelectedLbNr() const {
  const QListWidgetItem* item = lbLbNr->currentItem();
  return item ? item->data(Qt::UserRole).toInt() : -1;
}

std::vector<int> TfLbNrValg::FreeLbNr() const {
  std::vector<int> free;
  for (int n = 2; n <= 9; ++n)
    if (Slots[n - 1].LbNr < 0) free.push_back(n);
  return free;
}

int TfLbNrValg::ProposedLbNr() const {
  int highest = 1;
  for (int n = 2; n <= 9; ++n)
    if (Slots[n - 1].LbNr > 0) highest = n;
  if (highest < 9) return highest + 1;
  const std::vector<int> free = FreeLbNr();
  return free.empty() ? -1 : free.front();
}

bool TfLbNrValg::SaveKommentar(int lbNr, const std::string& kommentar) {
  TLbNrRec& slot = Slots[lbNr - 1];
  slot.Kommentar = kommentar;
  const std::string file = SlotFileName(lbNr);
  TPrvdLbnrKommentarObj block;
  block.Kommentar->SetValue(kommentar);
  bool ok = false;
  try {
    ok = SaveLbnrKommentarToFile(file, block);
  } catch (const std::exception&) {
    ok = false;
  }
  if (ok) Owner.KommentarSaved(file, kommentar);
  else slot.LbNr = -1;
  return ok;
}

void TfLbNrValg::NyClick() {
  const std::vector<int> free = FreeLbNr();
  const int source = SelectedLbNr();
  if (free.empty() || source < 1) return;
  int n = 0;
  std::string kommentar;
  if (!AskNew || !AskNew(free, ProposedLbNr(), n, kommentar)) return;
  // Only a free serial: an existing serial's file is never overwritten.
  const std::string target = Owner.Folder() + LbNrFileName(Owner.FileName, n);
  if (std::find(free.begin(), free.end(), n) == free.end() || PlatformFileExists(FindFileNoCase(target))) {
    ShowError("Løbenummer " + std::to_string(n) + " er ikke ledigt.");
    return;
  }
  const std::string sourceFile = SlotFileName(source);
  if (CopyFilesByMask(JustPathname(sourceFile) + "/", Owner.Folder(), JustFilename(sourceFile), false,
                      JustFilename(target)) != 1) {
    ShowError("Kunne ikke kopiere løbenummer " + std::to_string(source) + " til løbenummer " +
              std::to_string(n) + ".");
    return;
  }
  Slots[n - 1].LbNr = n;
  if (SaveKommentar(n, kommentar)) BuildList(n);
  else BuildList(source);
}

void TfLbNrValg::SletClick() {
  const int n = SelectedLbNr();
  if (n <= 1) return;
  if (!AskYesNo("Skal løbenummer " + std::to_string(n) + " slettes?", true)) return;
  const std::string file = SlotFileName(n);
  // Another user's lock on the customer refuses the deletion, naming who holds it.
  TKundeLocks own;
  own.DataYearFolder = Owner.Folder();
  TKundeLocks& locks = Owner.Locks ? *Owner.Locks : own;
  const std::string lockFile = AddBackSlash(Owner.Folder()) + StripAfterLastDot(JustFilename(file)) + ".LCK";
  const bool held = locks.Holds(lockFile);
  if (!held && !locks.LockKundeFile(StripAfterLastDot(JustFilename(file)), lockFile, true, true)) return;
  std::error_code ec;
  if (PlatformFileExists(file)) std::filesystem::remove(file, ec);
  if (!held) locks.UnlockKundeFile(lockFile);
  if (ec) {
    ShowError("Løbenummer " + std::to_string(n) + " kunne ikke slettes: " + file);
    return;
  }
  Slots[n - 1].LbNr = -1;
  Slots[n - 1].Kommentar.clear();
  delete lbLbNr->takeItem(lbLbNr->currentRow());
  lbLbNr->setCurrentRow(lbLbNr->count() > 0 ? 0 : -1);
  btnSlet->setEnabled(false);
  btnNy->setEnabled(lbLbNr->count() < 9);
}

void TfLbNrValg::RedigerClick() {
  const int n = SelectedLbNr();
  if (n < 1) return;
  std::string kommentar = Slots[n - 1].Kommentar;
  if (!AskEdit || !AskEdit(n, kommentar)) return;
  SaveKommentar(n, kommentar);
  BuildList(n);
}

TfLbNrNew::TfLbNrNew(const std::vector<int>& free, int proposed, QWidget* parent)
    : TfOIBaseDialog(parent), Free(free) {
  SetName("fLbNrNew");
  SetCaption("Opret løbenummer");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 54400;
  auto* l1 = new QLabel("Løbenummer", this);
  l1->setGeometry(12, 16, 90, 17);
  cbLbNr = new QComboBox(this);
  cbLbNr->setEditable(true);
  cbLbNr->setGeometry(108, 12, 60, 21);
  for (int n : free) cbLbNr->addItem(QString::number(n));
  cbLbNr->setCurrentText(QString::number(proposed));
  auto* l2 = new QLabel("Kommentar", this);
  l2->setGeometry(12, 44, 90, 17);
  edKommentar = new QLineEdit(this);
  edKommentar->setGeometry(108, 40, 240, 21);
  edKommentar->setMaxLength(255);
  Buttons(this, btnOK, btnCancel, btnHelp, 108, 76);
  connect(btnOK, &QPushButton::clicked, this, [this] {
    if (CheckOK()) SetModalResult(TModalResult::mrOk);
  });
  SetBounds(0, 0, 364, 114);
  Centre(*this);
}

int TfLbNrNew::LbNr() const {
  bool ok = false;
  const int n = cbLbNr->currentText().trimmed().toInt(&ok);
  return ok && std::find(Free.begin(), Free.end(), n) != Free.end() ? n : 0;
}

bool TfLbNrNew::CheckOK() {
  if (LbNr() > 0) return true;
  ShowError("Vælg et af de ledige løbenumre.");
  cbLbNr->setFocus();
  return false;
}

TfLbNrEdit::TfLbNrEdit(int lbNr, const std::string& kommentar, QWidget* parent) : TfOIBaseDialog(parent) {
  SetName("fLbNrEdit");
  SetCaption("Rediger kommentar til løbenummer");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 54500;
  auto* l1 = new QLabel("Løbenummer", this);
  l1->setGeometry(12, 16, 90, 17);
  edLbNr = new QLineEdit(QString::number(lbNr), this);
  edLbNr->setReadOnly(true);
  edLbNr->setGeometry(108, 12, 60, 21);
  auto* l2 = new QLabel("Kommentar", this);
  l2->setGeometry(12, 44, 90, 17);
  edKommentar = new QLineEdit(QString::fromStdString(kommentar), this);
  edKommentar->setGeometry(108, 40, 240, 21);
  edKommentar->setMaxLength(255);
  Buttons(this, btnOK, btnCancel, btnHelp, 108, 76);
  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  SetBounds(0, 0, 364, 114);
  Centre(*this);
}
