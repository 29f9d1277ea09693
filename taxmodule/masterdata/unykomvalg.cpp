#include "taxmodule/masterdata/unykomvalg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "data/kommunedata.h"
#include "data/postbykomlink.h"

TfNyKomValg::TfNyKomValg(QWidget* owner, const TPostByKomLink& aar, const TPostByKomLink& forrigeAar)
    : TfModalAnc(owner), Aar(aar), ForrigeAar(forrigeAar) {
  SetName("fNyKomValg");
  SetCaption("Vælg beskatningskommune");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 51000;
  CheckOnClose = false;
  gbKommuneValg = new QGroupBox(" Vælg beskatningskommune ", pnlClient);
  gbKommuneValg->setGeometry(8, 8, 384, 104);
  auto label = [this](const char* t, int x, int y) {
    auto* l = new QLabel(t, gbKommuneValg);
    l->move(x, y);
  };
  label("Kommunenavn", 60, 22);
  label("Kommunenr", 280, 22);
  label("2006:", 10, 44);
  label("2007:", 10, 72);
  edtOldKomNavn = new QLineEdit(gbKommuneValg);
  edtOldKomNavn->setGeometry(60, 42, 210, 21);
  edtOldKomNavn->setReadOnly(true);
  edtOldKomNr = new QLineEdit(gbKommuneValg);
  edtOldKomNr->setGeometry(280, 42, 90, 21);
  edtOldKomNr->setReadOnly(true);
  cbxNewKomNavn = new QComboBox(gbKommuneValg);
  cbxNewKomNavn->setGeometry(60, 70, 210, 21);
  cbxNewKomNr = new QComboBox(gbKommuneValg);
  cbxNewKomNr->setGeometry(280, 70, 90, 21);
  connect(cbxNewKomNavn, &QComboBox::activated, this, [this] { cbxNewKomNavnChange(); });
  connect(cbxNewKomNr, &QComboBox::activated, this, [this] { cbxNewKomNrChange(); });
  SetBounds(0, 0, 400, 170);
  setFixedSize(400, 170);
}

namespace {

// Inserts at the item's sorted place; the item carries the change it stands for.
void AddSorted(QComboBox* c, const std::string& text, int change, bool byName) {
  int i = 0;
  for (; i < c->count(); ++i) {
    const std::string other = c->itemText(i).toStdString();
    const bool before = byName ? CompareTextDa(text, other) < 0
                               : (text.size() != other.size() ? text.size() < other.size() : text < other);
    if (before) break;
  }
  c->insertItem(i, QString::fromStdString(text), change);
}

void Follow(const QComboBox* from, QComboBox* to) {
  const QVariant change = from->currentData();
  const int i = to->findData(change);
  if (i >= 0) to->setCurrentIndex(i);
}

}  // namespace

void TfNyKomValg::VisKommuner(const TStamdataRec& rec, int person) {
  const int p = person - 1;
  std::string caption = "Vælg beskatningskommune";
  if (!rec.SammeAdresse) {
    caption += " for person " + std::to_string(person) + " ";
    const std::string navn = person == 1 ? rec.Navn1.Get() : rec.Navn2.Get();
    if (!navn.empty()) caption += "(" + navn + ") ";
  }
  gbKommuneValg->setTitle(QString::fromStdString(caption));
  const uint16_t gl = static_cast<uint16_t>(rec.GlKommuneNr[p]);
  edtOldKomNavn->setText(QString::fromStdString(ForrigeAar.GetKommuneNavn(gl)));
  edtOldKomNr->setText(QString::number(gl));
  cbxNewKomNavn->clear();
  cbxNewKomNr->clear();
  std::unique_ptr<TBorrowedObjList> skift = Aar.GetKomSkiftFra(gl);
  for (int32_t i = 0; i < skift->GetCount(); ++i) {
    const auto* s = static_cast<const TKomSkiftObj*>(skift->GetItem(i));
    AddSorted(cbxNewKomNavn, Aar.GetKommuneNavn(s->NytNr), i, true);
    AddSorted(cbxNewKomNr, std::to_string(s->NytNr), i, false);
  }
  if (cbxNewKomNavn->count() > 0) {
    cbxNewKomNavn->setCurrentIndex(0);
    cbxNewKomNavnChange();
  }
}

void TfNyKomValg::cbxNewKomNavnChange() { Follow(cbxNewKomNavn, cbxNewKomNr); }
void TfNyKomValg::cbxNewKomNrChange() { Follow(cbxNewKomNr, cbxNewKomNavn); }

void TfNyKomValg::GemValg(TStamdataRec& rec, int person) const {
  const std::string t = cbxNewKomNr->currentText().toStdString();
  const uint16_t n = SelectorNumber(t);
  rec.KommuneNr[person - 1] = n == 65535 ? 0 : static_cast<int16_t>(n);
}

void KonverterPersonKommuneNr(TStamdataRec& rec, int person, const TPostByKomLink& aar, const TKomValgFn& vaelg) {
  const int p = person - 1;
  const int16_t n = rec.KommuneNr[p], g = rec.GlKommuneNr[p];
  if ((n != 999 && n != 0) || (n == 0 && g == 0)) return;
  std::unique_ptr<TBorrowedObjList> skift = aar.GetKomSkiftFra(static_cast<uint16_t>(g));
  if (skift->GetCount() == 1) {
    rec.KommuneNr[p] = static_cast<int16_t>(static_cast<const TKomSkiftObj*>(skift->GetItem(0))->NytNr);
    return;
  }
  if (vaelg) vaelg(rec, person);
}

void KonverterKommuneNr(TStamdataRec& rec, const TPostByKomLink& aar, const TKomValgFn& vaelg) {
  KonverterPersonKommuneNr(rec, 1, aar, vaelg);
  if (rec.SammeAdresse) rec.KommuneNr[1] = rec.KommuneNr[0];
  else if (rec.CivilSt != 2) KonverterPersonKommuneNr(rec, 2, aar, vaelg);
}

bool VaelgNyKommune(TStamdataRec& rec, int person) {
  std::unique_ptr<TfNyKomValg> dlg(CreateForm<TfNyKomValg>(nullptr, KomLinkAar(), KomLinkForrigeAar()));
  dlg->VisKommuner(rec, person);
  if (dlg->ShowModal() != TModalResult::mrOk) return false;
  dlg->GemValg(rec, person);
  return true;
}
