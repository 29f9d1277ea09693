// The search dialog of the customer list.
#include "taxmodule/customers/useek.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/prompt.h"
#include "data/kundevalg.h"
#include "kit/windows/ctqbtn.h"

TfSeek::TfSeek(QWidget* owner, const TKundeValg& list, std::function<int()> currentRow,
               std::function<void(int)> setCurrentRow)
    : TForm(owner), List(list), GetRow(std::move(currentRow)), SetRow(std::move(setCurrentRow)) {
  SetName("fSeek");
  SetCaption("Søgning");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 56400;
  SetClientWidth(280);
  SetClientHeight(173);
  auto* grid = new QGridLayout(this);
  Label1 = new QLabel("Søgetekst", this);
  eSearchStr = new QLineEdit(this);
  eSearchStr->setObjectName("eSearchStr");
  eSearchStr->setMaxLength(20);
  rgSearch = new QGroupBox(" Søg på ", this);
  auto* radios = new QHBoxLayout(rgSearch);
  rbKundenr = new QRadioButton("Kundenr", rgSearch);
  rbNavn = new QRadioButton("Navn", rgSearch);
  rbNavn->setChecked(true);
  radios->addWidget(rbKundenr);
  radios->addWidget(rbNavn);
  btnSoeg = new QPushButton("&Søg", this);
  btnSoeg->setDefault(true);
  btnFindNaeste = new QPushButton("&Find næste", this);
  btnLuk = new QPushButton("&Luk", this);
  HelpBtn = new TTQBmpBtn(TTQBmpBtn::bkHelp, {}, this);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(eSearchStr, 1, 0);
  grid->addWidget(rgSearch, 2, 0, 2, 1);
  grid->addWidget(btnSoeg, 0, 1);
  grid->addWidget(btnFindNaeste, 1, 1);
  grid->addWidget(btnLuk, 2, 1);
  grid->addWidget(HelpBtn, 3, 1);
  connect(btnSoeg, &QPushButton::clicked, this, [this] { SoegClick(); });
  connect(btnFindNaeste, &QPushButton::clicked, this, [this] { FindNaesteClick(); });
  connect(btnLuk, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  setFocusProxy(eSearchStr);
  resize(280, 173);
}

void TfSeek::SoegClick() {
  SearchedBefore = true;
  Find(0, true);
}

void TfSeek::FindNaesteClick() {
  const bool fromTop = !SearchedBefore;
  Find(fromTop ? 0 : GetRow() + 1, fromTop);
  SearchedBefore = true;
}

void TfSeek::Find(int start, bool fromTop) {
  const bool byNumber = rbKundenr->isChecked();
  const int row = List.SearchText(eSearchStr->text().toStdString(), byNumber, start);
  if (row >= 0) {
    SetRow(row);
    return;
  }
  ShowInfo(std::string(fromTop ? "Der findes ingen kunde med det " : "Der er ikke flere kunder med det ") +
           (byNumber ? "kundenummer" : "navn"));
}
