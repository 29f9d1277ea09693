#include "taxmodule/entry/uskkobem.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/kundesession.h"
#include "data/sbemobj.h"
#include "kit/widgets/tabs.h"
#include "kit/windows/ctqbtn.h"

namespace {

constexpr int cArbgHelp[] = {2301, 2302, 2303, 2304};

QWidget* PersonPage(QWidget* parent, int person, std::array<QLineEdit*, 8>& edits) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(QString::fromUtf8("Bemærkninger"), page));
  for (int i = 0; i < 4; ++i) {
    edits[i] = new QLineEdit(page);
    edits[i]->setObjectName(QString("edBem%1%2").arg(person).arg(i + 1));
    edits[i]->setProperty("HelpContext", 2300);
    edits[i]->setMinimumWidth(470);
    layout->addWidget(edits[i]);
  }
  layout->addWidget(new QLabel(QString::fromUtf8("Arbejdsgivers adresse"), page));
  auto* panel = new QWidget(page);
  auto* grid = new QGridLayout(panel);
  const char* const labels[] = {person == 1 ? "Navn/CVR/SE-nr." : "Navn/SE-nummer", "Adresse", "Postnr. & By",
                                "Lønnr., etc."};
  const char* const names[] = {"edNavn", "edAdr", "edPost", "edLon"};
  for (int i = 0; i < 4; ++i) {
    QLineEdit*& e = edits[4 + i];
    e = new QLineEdit(panel);
    e->setObjectName(QString("%1%2").arg(names[i]).arg(person));
    e->setProperty("HelpContext", cArbgHelp[i]);
    e->setMinimumWidth(346);
    grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), panel), i, 0);
    grid->addWidget(e, i, 1);
  }
  layout->addWidget(panel);
  layout->addStretch(1);
  return page;
}

}  // namespace

TfZediKortBem::TfZediKortBem(QWidget* owner) : TForm(owner) {
  SetName("fZediKortBem");
  SetCaption("Bemærkninger til ændring af forskudsregistreringer");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 2300;
  auto* layout = new QVBoxLayout(this);
  BemNoteBook = new TNotebook(this);
  BemNoteBook->setObjectName("BemNoteBook");
  BemNoteBook->addTab(PersonPage(BemNoteBook, 1, Edits[0]), "&Person 1");
  BemNoteBook->addTab(PersonPage(BemNoteBook, 2, Edits[1]), "P&erson 2");
  layout->addWidget(BemNoteBook, 1);
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel1");
  TTQBmpBtn *ok = nullptr, *cancel = nullptr, *help = nullptr;
  AddOkCancelHelp(panel, ok, cancel, help);
  ok->setObjectName("TQOk1");
  cancel->setObjectName("TQCancel1");
  help->setObjectName("TQHelp1");
  layout->addWidget(panel);
  SetBounds(Left(), Top(), 495, 319 + 60);
}

void TfZediKortBem::LoadTexts(TKundeSession& kunde, int page, bool person2Present) {
  FPerson2Present = person2Present;
  BemNoteBook->setTabEnabled(1, person2Present);
  BemNoteBook->setCurrentIndex(page == 2 && person2Present ? 1 : 0);
  TSKundeObj* k = kunde.ZediKunde().KundeObj.get();
  FBem = k ? k->BemObj.get() : nullptr;
  for (int person = 1; person <= 2; ++person)
    for (int i = 0; i < 8; ++i) {
      const bool shown = FBem && (person == 1 || person2Present);
      const std::string text = !shown ? std::string() : i < 4 ? FBem->GetBem(person, i + 1).GetValue()
                                                              : FBem->GetArbg(person, i - 3).GetValue();
      Edits[person - 1][i]->setText(QString::fromStdString(text));
    }
}

void TfZediKortBem::StoreTexts() {
  if (!FBem) return;
  for (int person = 1; person <= (FPerson2Present ? 2 : 1); ++person)
    for (int i = 0; i < 8; ++i) {
      const std::string text = Edits[person - 1][i]->text().toStdString();
      (i < 4 ? FBem->GetBem(person, i + 1) : FBem->GetArbg(person, i - 3)).SetValue(text);
    }
}
