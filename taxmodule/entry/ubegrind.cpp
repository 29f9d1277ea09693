#include "taxmodule/entry/ubegrind.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/kundesession.h"
#include "data/sbemobj.h"
#include "kit/widgets/tabs.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxmodule/vinduer.h"

namespace {

// The residence lists show the variant with France.
constexpr bool cFrankrig = true, cDelt = false;
constexpr int cBopaelAntal = cLandeAntalFrankrig;

struct TBegrRow {
  const char* Nr;
  int Felt, Tekst, Help;
  bool Spec;
  const char* Rb;
  int Blok;  // the field block, 0 for none
};

constexpr TBegrRow cRows[] = {
    {" -1", 0, 0, 0, false, "", 0},          {" -2", 0, 0, 0, false, "", 0},
    {"204", 6204, 6204, 2101, true, "", 6204}, {" -3", 0, 0, 0, false, "", 0},
    {"204", 7204, 7204, 2102, true, "", 7204}, {" -4", 0, 0, 0, false, "", 0},
    {"   ", 1025, 1025, 1025, true, "", 1025}, {"   ", 1026, 1026, 1026, true, "", 1026},
    {" -5", 0, 0, 0, false, "", 0},          {"475", 475, 475, 475, true, "28", 475},
    {" -6", 0, 0, 0, false, "", 0},          {"412", 0, 2412, 412, false, "55", 412},
    {"427", 0, 427, 2103, false, "59", 427}, {" -7", 0, 0, 0, false, "", 0},
    {"559", 559, 559, 2104, true, "66", 559}, {" -8", 0, 0, 0, false, "", 0},
    {"142", 0, 142, 142, false, "126", 0},
};

constexpr int cJaNejTekst = 142;

QComboBox* NejJa(QWidget* parent, const char* name, int help) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems({"Nej", "Ja"});
  c->setProperty("HelpContext", help);
  return c;
}

QLineEdit* Edit(QWidget* parent, const char* name, int help, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLength);
  e->setProperty("HelpContext", help);
  return e;
}

std::string FixedOne(double v) { return FloatToShortStr(1, v); }

}  // namespace

TfBegrInd::TfBegrInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                     bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fBegrInd");
  SetCaption("Begrænset skattepligtige");
  HelpContext = 2100;
  Kunde = &kunde;
  RowCapacity = 18;
  CheckKind = 12;
  ChoiceRows = {{cJaNejTekst, "0142", {"Nej", "Ja"}}};
  EntryKind = 14;
  ChecksOnlyChanges = true;
  RemarkRows = {{20901, 6204}, {20902, 7204}, {20903, 427}, {20910, 427}, {20904, 559}, {20907, 475}};
  SubSpecFields = {6204, 7204, 1025, 1026, 475, 559};
  Headings = {"PERSONLIG INDKOMST",
              "Indkomst, der berettiger til personfradrag:",
              "Indkomst, der ikke berettiger til personfradrag:",
              "Dansk pension (hvis bopæl i Portugal):",
              "FRADRAG I PERSONLIG INDKOMST",
              "LIGNINGSMÆSSIGE FRADRAG",
              "UDBYTTER (bopælsoplysninger på næste side)",
              "VIRKSOMHED"};
  CreateRowPages({"&Beløbsfelter"}, layoutKind, estate1, estate2, true);
  MakeInfoPanel();
  MakeOtherPage();
  const std::string hint = GetAutoEnter() ? "Tryk F2 for at afslutte valg" : "Tryk F2 eller Enter for at afslutte valg";
  for (TEntryPage& p : FPages) p.Grid->Extra[cYesNoCell].Hint = hint;
  SetBounds(Left(), Top(), 660, 560);
}

void TfBegrInd::MakeInfoPanel() {
  // The grid page gets a fixed panel above the grid: what belongs here and what elsewhere.
  QWidget* tabel = NoteBook->widget(0);
  const QString titel = NoteBook->tabText(0);
  auto* side = new QWidget(NoteBook);
  auto* l = new QVBoxLayout(side);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  InfoPanel = new QLabel(QString::fromUtf8(
                             "Dette skærmbillede indeholder kun de felter, der er specielle for begrænset skattepligt. "
                             "Øvrige indkomster indtastes på sædvanlig vis i de øvrige skærmbilleder. Fx. indtastes "
                             "AM-bidragspligtig løn i felt 201 i skærmbilledet for Personlig Indkomst."),
                         side);
  InfoPanel->setObjectName("InfoPanel");
  InfoPanel->setWordWrap(true);
  InfoPanel->setFrameShape(QFrame::Panel);
  InfoPanel->setFrameShadow(QFrame::Raised);
  InfoPanel->setMargin(6);
  l->addWidget(InfoPanel);
  // The page changes while the tab is replaced are none of the user's.
  {
    const QSignalBlocker notebook(NoteBook), faner(NoteBook->tabBar());
    NoteBook->removeTab(0);
    l->addWidget(tabel, 1);
    tabel->show();  // the tab's removal hid it
    NoteBook->insertTab(0, side, titel);
    NoteBook->setCurrentIndex(0);
  }
}

void TfBegrInd::MakeOtherPage() {
  auto* page = new QWidget(this);
  page->setObjectName("OvrigePage");
  auto* v = new QVBoxLayout(page);
  auto* bopael = new QGroupBox(QString::fromUtf8(" Bopæl og maksimal dansk beskatning af udbytter "), page);
  auto* g = new QGridLayout(bopael);
  g->addWidget(new QLabel("Person 1", bopael), 0, 1);
  g->addWidget(new QLabel("Person 2", bopael), 0, 2);
  g->addWidget(new QLabel(QString::fromUtf8("Bopæl"), bopael), 1, 0);
  g->addWidget(new QLabel("Maksimal dansk beskatning", bopael), 2, 0);
  auto* validator = new QRegularExpressionValidator(QRegularExpression("\\d{0,3}(,\\d?)?"), this);
  for (int p = 1; p <= 2; ++p) {
    comBopal[p] = new QComboBox(bopael);
    comBopal[p]->setObjectName(p == 1 ? "comBopal1" : "comBoPal2");
    comBopal[p]->setProperty("HelpContext", 2106);
    for (int i = 1; i <= cBopaelAntal; ++i) {
      uint8_t code = 0;
      std::string navn;
      GetLandNavnFrankrig(static_cast<uint16_t>(i), code, navn);
      comBopal[p]->addItem(QString::fromStdString(navn), code);
    }
    edOverUdbyt[p] = Edit(bopael, p == 1 ? "edOverUdbyt1" : "edOverUdbyt2", 2107, 4);
    edOverUdbyt[p]->setValidator(validator);
    edOverUdbyt[p]->setAlignment(Qt::AlignRight);
    edOverUdbyt[p]->setText("15,0");
    edOverUdbyt[p]->setEnabled(false);
    g->addWidget(comBopal[p], 1, p);
    g->addWidget(edOverUdbyt[p], 2, p);
    connect(comBopal[p], &QComboBox::activated, this, [this, p] { comBopalChange(p); });
    connect(edOverUdbyt[p], &QLineEdit::textEdited, this, [this] { OtherDataChanged = true; });
    connect(edOverUdbyt[p], &QLineEdit::editingFinished, this, [this, p] { edOverUdbytExit(p); });
  }
  v->addWidget(bopael);
  auto* status = new QGroupBox(QString::fromUtf8(" Ægteskabelig status "), page);
  auto* s = new QGridLayout(status);
  comSammeBo1 = NejJa(status, "comSammeBo1", 2109);
  comSkplDk1 = NejJa(status, "comSkplDk1", 2110);
  s->addWidget(new QLabel(QString::fromUtf8("Har ægtefællerne samme bopæl (hvis gift)"), status), 0, 0);
  s->addWidget(comSammeBo1, 0, 1);
  s->addWidget(new QLabel(QString::fromUtf8("Er begge ægtefæller skattepligtige til den\ndanske stat (hvis gift)"), status),
               1, 0);
  s->addWidget(comSkplDk1, 1, 1);
  v->addWidget(status);
  auto* repr = new QGroupBox(QString::fromUtf8(" Repræsentant i Danmark "), page);
  auto* r = new QGridLayout(repr);
  edNavn = Edit(repr, "edNavn", 2111, 255);
  edAdr1 = Edit(repr, "edAdr1", 2112, 255);
  edAdr2 = Edit(repr, "edAdr2", 2112, 255);
  edTlf = Edit(repr, "edTlf", 2113, 8);
  edTlf->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,8}"), this));
  r->addWidget(new QLabel("Navn", repr), 0, 0);
  r->addWidget(edNavn, 0, 1);
  r->addWidget(new QLabel("Adresse", repr), 1, 0);
  r->addWidget(edAdr1, 1, 1);
  r->addWidget(edAdr2, 2, 1);
  r->addWidget(new QLabel("Tlf", repr), 3, 0);
  r->addWidget(edTlf, 3, 1);
  v->addWidget(repr);
  auto changed = [this] {
    if (!FLoading) OtherDataChanged = true;
  };
  auto exit = [this] {
    if (OtherDataChanged) StoreOtherData();
  };
  for (QComboBox* c : {comSammeBo1, comSkplDk1}) {
    connect(c, &QComboBox::activated, this, changed);
    connect(c, &QComboBox::activated, this, exit);
  }
  for (QLineEdit* e : {edNavn, edAdr1, edAdr2, edTlf}) {
    connect(e, &QLineEdit::textEdited, this, changed);
    connect(e, &QLineEdit::editingFinished, this, exit);
  }
  NextBtn = new QPushButton(QString::fromUtf8("&Næste"), page);
  NextBtn->setObjectName("NextBtn");
  connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
  auto* knap = new QHBoxLayout();
  knap->addStretch(1);
  knap->addWidget(NextBtn);
  v->addLayout(knap);
  v->addStretch(1);
  AddControlPage(page, "Ø&vrige oplysninger");
}

std::vector<TEntryRowDef> TfBegrInd::Rows() {
  std::vector<TEntryRowDef> rows;
  for (const TBegrRow& r : cRows) {
    TEntryRowDef d;
    d.ShownText = r.Nr;
    d.FieldNo = r.Felt;
    d.TextNo = r.Tekst;
    d.HelpContext = r.Help;
    d.HasSubSpec = r.Spec;
    d.LineCode = *r.Rb ? r.Rb : "  ";
    d.Kind = r.Nr[1] == '-' ? cRowHeading : cRowEditable;
    d.Loc = r.Blok ? TRecordLoc::FieldBlock(r.Blok) : TRecordLoc{};
    rows.push_back(d);
  }
  return rows;
}

void TfBegrInd::BuildRows(KtRec& reader) {
  const std::vector<TEntryRowDef> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) AddRow(rows[i], reader, static_cast<int>(i) + 1, 0);
}

void TfBegrInd::RowAdded(int page, int row) {
  TEntryPage& p = FPages[page];
  TRowCellState& st = p.RowStates[row - 1];
  const int tekst = p.TextNos[row - 1];
  if (tekst == 559 || tekst == cJaNejTekst) {
    LockCell(st, 2);
    LockCell(st, 4);
    st.Open[1] = st.Open[3] = 0;
  }
}

bool TfBegrInd::KeepsAccountsLock(int textNo) const {
  for (int t : {6204, 7204, 1025, 1026, 475, 2412, 427})
    if (t == textNo) return true;
  return false;
}

int TfBegrInd::ApplyResidenceRates(int code, int person) {
  TLandOplysninger land;
  GetLandOplysninger(cFrankrig, cDelt, code, false, land);
  int32_t rate = land.SatsUdbytte;
  const bool open = code == cLandIkkeOplyst || code == 8 || code == 14;
  if (code == 8 || code == 14) GetLandSatsUdbytte(code, rate);
  if (code == cLandIkkeOplyst) rate = 0;
  QLineEdit* e = edOverUdbyt[person];
  e->setEnabled(open && comBopal[person]->isEnabled());
  e->setStyleSheet(open ? "color: black" : "color: silver");
  return rate;
}

void TfBegrInd::comBopalChange(int person) {
  const int i = comBopal[person]->currentIndex();
  FBopael[person] = i >= 0 ? comBopal[person]->itemData(i).toInt() : cLandIkkeOplyst;
  const int rate = ApplyResidenceRates(FBopael[person], person);
  edOverUdbyt[person]->setText(QString::fromStdString(FixedOne(rate)));
  OtherDataChanged = true;
}

void TfBegrInd::edOverUdbytExit(int person) {
  QLineEdit* e = edOverUdbyt[person];
  std::string text = TrimBlanks(e->text().toStdString());
  if (text.empty()) text = "0";
  double value = 0;
  const bool number = TryStrToAmount(text, value);
  if (!number || (value != 0 && value != 15)) {
    ValuesValid = false;
    e->setText("0");
    ShowError("Overgrænse for beskatning af udbytter for " + comBopal[person]->currentText().toStdString() +
              " skal være 0 eller 15!");
    e->setFocus();
    e->selectAll();
  } else {
    ValuesValid = true;
    e->setText(QString::fromStdString(FixedOne(value)));
  }
  StoreOtherData();
}

void TfBegrInd::LoadOtherData() {
  if (!comBopal[1]) return;
  FLoading = true;
  TIndRec& rec = Kunde->Kunde().RecInd;
  for (int p = 1; p <= 2; ++p) {
    comBopal[p]->setEnabled(p == 1 || FPersonPresent[2]);
    FBopael[p] = rec.Bytes("2902").Value[p - 1];
    const int i = FindLandIndex(cFrankrig, cDelt, FBopael[p]);
    comBopal[p]->setCurrentIndex(i - 1);
    ApplyResidenceRates(FBopael[p], p);
    edOverUdbyt[p]->setText(QString::fromStdString(FixedOne(rec.Belob("0754").GetBel(p, 1))));
  }
  comSammeBo1->setCurrentIndex(rec.Bytes("2107").Value[0] != 0 ? 1 : 0);
  comSkplDk1->setCurrentIndex(rec.Bytes("2108").Value[0] != 0 ? 1 : 0);
  if (TSReprObj* r = Kunde->ZediKunde().KundeObj ? Kunde->ZediKunde().KundeObj->ReprObj.get() : nullptr) {
    edNavn->setText(QString::fromStdString(r->ReprName->GetValue()));
    edAdr1->setText(QString::fromStdString(r->ReprAdr1->GetValue()));
    edAdr2->setText(QString::fromStdString(r->ReprAdr2->GetValue()));
    edTlf->setText(QString::fromStdString(r->ReprTlf->GetValue()));
  }
  FLoading = false;
}

void TfBegrInd::StoreOtherData() {
  if (!comBopal[1] || FLoading) return;
  TIndRec& rec = Kunde->Kunde().RecInd;
  TFeltCelle& udbytte = rec.Belob("0754");
  for (int p = 1; p <= 2; ++p) {
    rec.Bytes("2902").Value[p - 1] = static_cast<uint8_t>(FBopael[p]);
    double value = 0;
    // A refused value was reset to 0 before it gets here.
    if (!TryStrToAmount(TrimBlanks(edOverUdbyt[p]->text().toStdString()), value)) value = 0;
    udbytte.SetBel(p, 1, value);
    udbytte.SetBel(p, 2, value);
  }
  rec.Bytes("2107").Value[0] = comSammeBo1->currentIndex() == 1 ? 1 : 0;
  rec.Bytes("2108").Value[0] = comSkplDk1->currentIndex() == 1 ? 1 : 0;
  if (TSReprObj* r = Kunde->ZediKunde().KundeObj ? Kunde->ZediKunde().KundeObj->ReprObj.get() : nullptr) {
    r->ReprName->SetValue(edNavn->text().toStdString());
    r->ReprAdr1->SetValue(edAdr1->text().toStdString());
    r->ReprAdr2->SetValue(edAdr2->text().toStdString());
    r->ReprTlf->SetValue(edTlf->text().toStdString());
  }
}

void TfBegrInd::MapRemark(const TBemaerkning& bem, int& page, int& row) {
  if (bem.Number == 50204) {
    // Both amounts of box 204 give the same remark: the cursor goes to the negative one.
    const int person = bem.Person == 2 ? 2 : 1, kolonne = bem.Column == 2 ? 2 : 1;
    const bool uden = Kunde->Kunde().RecInd.Belob("7204").GetBel(person, kolonne) < 0;
    row = FindRowByField(uden ? 7204 : 6204, page);
    return;
  }
  TfTqZediInd::MapRemark(bem, page, row);
}

bool TfBegrInd::FocusRemarkControl(int remark, int person) {
  switch (remark) {
    case 911:
    case 912:
    case 20911:
    case 52091:
    case 20912:
    case 52092: ShowOtherPage(nullptr); return true;
    case 915:
    case 20913:
    case 20914:
    case 52902: ShowOtherPage(comBopal[person]); return true;
    case 918:
    case 919: ShowOtherPage(comSammeBo1); return true;
    default: return false;
  }
}

void TfBegrInd::ShowOtherPage(QWidget* focus) {
  NoteBook->setCurrentIndex(1);
  if (focus && isVisible()) focus->setFocus();
}

QWidget* TfBegrInd::ControlPageFocus() { return comBopal[1]; }

void TfBegrInd::LastRowEnter(int column) {
  (void)column;
  ShowOtherPage(comBopal[1]);
}

void TfBegrInd::NextBtnClick() {
  const TStamdataRec& stam = Kunde->StamData().Rec;
  if (stam.Pgf48E[0] || stam.Pgf48E[1])
    JumpTo(static_cast<int>(TVindueArt::ForskerInd), "Gå til Forskerindkomst?", 3);
  else if (IsFinalCalculation())
    JumpTo(static_cast<int>(TVindueArt::BetZediInd), "Gå til Betalte skatter?", 3);
  else
    JumpTo(static_cast<int>(TVindueArt::ZediKortInd), "Gå til Skattekort?", 3);
}
