#include "taxmodule/foreign/uunderu1.h"

#include <QCheckBox>
#include <QEvent>
#include <cstring>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/prompt.h"
#include "data/helaar.h"
#include "data/kundesession.h"
#include "kit/widgets/application.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/foreign/udlandindtastning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandreset.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxmodule/foreign/uunderu2.h"
#include "taxmodule/foreign/uunderu3.h"
#include "taxmodule/foreign/uunderu4.h"
#include "kit/widgets/modaldialog.h"

// ---- TfLandeList ----

TfLandeList::TfLandeList(QWidget* owner) : TfOIBaseDialog(owner) {
  setWindowFlag(Qt::Dialog);
  SetCaption("Lande");
  auto* layout = new QVBoxLayout(this);
  LandeList = new QListWidget(this);
  LandeList->setObjectName("LandeList");
  for (int i = 1; i <= cLandeTabelMax; ++i) {
    uint8_t kode = 0;
    std::string navn;
    GetLandNavn(static_cast<uint16_t>(i), kode, navn);
    Koder[i] = kode;
    LandeList->addItem(QString::fromStdString(navn));
  }
  LandeList->setCurrentRow(0);
  layout->addWidget(LandeList, 1);
  auto* buttons = new QHBoxLayout;
  TQOk1 = new QPushButton("OK", this);
  TQOk1->setDefault(true);
  CancelBtn = new QPushButton("Annuller", this);
  buttons->addStretch(1);
  buttons->addWidget(TQOk1);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  connect(LandeList, &QListWidget::itemDoubleClicked, this, [this] { TQOk1Click(); });
  SetBounds(Left(), Top(), 260, 420);
}

void TfLandeList::TQOk1Click() {
  const int row = LandeList->currentRow();
  FSelected = row >= 0 ? Koder[row + 1] : 0;
  SetModalResult(TModalResult::mrOk);
}

// ---- TfUnderUdland1 ----

namespace {

const char* kLinjeTekst[5] = {"", "Indkomst efter § 33 A", "Indkomst efter § 33 A - halv lempelse",
                              "Indkomst efter § 33 C  (D.I.S.)", "Indkomst efter § 33"};

}  // namespace

TfUnderUdland1::TfUnderUdland1(QWidget* owner, TKundeSession& s, bool fraTilknytning)
    : TfOIBaseDialog(owner), S(s), FraTilknytning(fraTilknytning) {
  setWindowFlag(Qt::Dialog);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetCaption("Udenlandske komponenter");
  HelpContext = 40000;
  TPrvdZediKundeObj& zedi = S.ZediKunde();
  HarUdlandVed = zedi.UdlandActive;
  MarkVed = S.Kunde().GetKomponentMark();

  auto* main = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Udenlandske indkomster der skal lempes efter", this));
  auto* grid = new QGridLayout;
  auto* p1Head = new QLabel("Person 1", this);
  P2Panel = new QWidget(this);
  P2Panel->setObjectName("P2Panel");
  auto* p2 = new QVBoxLayout(P2Panel);
  p2->setContentsMargins(0, 0, 0, 0);
  p2->addWidget(new QLabel("Person 2", P2Panel));
  grid->addWidget(p1Head, 0, 2);
  grid->addWidget(P2Panel, 0, 3);
  int row = 1;
  for (int line = 1; line <= 19; ++line) {
    if (line == 1) grid->addWidget(new QLabel("Ligningslovens regler:", this), row++, 0, 1, 2);
    if (line == 5) grid->addWidget(new QLabel("Dobbeltbeskatningsoverenskomst:", this), row++, 0, 1, 2);
    LabHead[line] = new QLabel(QString::number(line), this);
    LabHead[line]->setObjectName(QString("labHead%1").arg(line));
    LabHead[line]->hide();
    Lab[line] = new QLabel(line <= 4 ? QString::fromUtf8(kLinjeTekst[line]) : QString("Ikke oplyst"), this);
    Lab[line]->setObjectName(line <= 4 ? QString("lab%1").arg(line) : QString("labLand%1").arg(line));
    Lab[line]->setMinimumWidth(300);
    grid->addWidget(LabHead[line], row, 0);
    grid->addWidget(Lab[line], row, 1);
    for (int p = 1; p <= 2; ++p) {
      auto* c = new QCheckBox("<", this);
      c->setObjectName(QString("Chk%1%2").arg(p).arg(line));
      Chk[p][line] = c;
      grid->addWidget(c, row, p + 1);
      connect(c, &QCheckBox::clicked, this, [this, p, line] { TickClick(p, line); });
      // The overview keeps the ship register line hidden.
      if (line == 3) c->hide();
    }
    // Its label shows only while the seafarer form's figures mark the line (ShowData).
    if (line == 3) {
      Lab[line]->hide();
      Lab[line]->setStyleSheet("color: gray");
    }
    Lab[line]->installEventFilter(this);
    for (int p = 1; p <= 2; ++p) Chk[p][line]->installEventFilter(this);
    ++row;
  }
  left->addLayout(grid);
  main->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  IndOplBtn = new QPushButton("&Indk. oplys.", this);
  NulStilBtn = new QPushButton("&Nulstil", this);
  TQOk1 = new QPushButton("OK", this);
  TQOk1->setDefault(true);
  TQCancel1 = new QPushButton("Annuller", this);
  TQHelp1 = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  LandBtn = new QPushButton("&Land...", this);
  LandBtn->setEnabled(false);
  for (QPushButton* b : {IndOplBtn, LandBtn, NulStilBtn}) right->addWidget(b);
  right->addStretch(1);
  for (QPushButton* b : {TQOk1, TQCancel1, TQHelp1}) right->addWidget(b);
  main->addLayout(right);
  connect(IndOplBtn, &QPushButton::clicked, this, [this] { IndOplBtnClick(); });
  connect(LandBtn, &QPushButton::clicked, this, [this] { LandBtnClick(); });
  connect(NulStilBtn, &QPushButton::clicked, this, [this] { NulStilBtnClick(); });
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(TQCancel1, &QPushButton::clicked, this, [this] { TQCancel1Click(); });
  // The help button's own topic, through the main window's help as every help request goes.
  connect(TQHelp1, &QPushButton::clicked, this, [] { Application().HelpCommand(THelpCommand::Context, 40001); });

  // Opening.
  const TBerParamRec& bp = S.BerParam();
  const TStamdataRec& stam = S.StamData().Rec;
  Present[1] = true;
  Present[2] = bp.Gift != 0 || bp.Samboende != 0 || stam.CivilSt == 1 || stam.CivilSt == 3;
  for (int p = 1; p <= 2; ++p) PartYear[p] = Present[p] && IsPartYearToConvert(bp, stam, p);
  P2Panel->setVisible(Present[2]);
  P2Panel->setEnabled(Present[2]);
  // The person 2 boxes belong to the panel.
  for (int line = 1; line <= 19; ++line)
    if (line != 3) Chk[2][line]->setVisible(Present[2]), Chk[2][line]->setEnabled(Present[2]);
  SetBounds(Left(), Top(), 640, 600);
  bool har = false;
  const int n = GetEjendomCount(S, har);
  for (int i = 1; i <= n; ++i) {
    TEjendomRec e;
    GetEjendomRecord(S, i, e);
    // By value: push_back takes a reference, and the record is packed.
    EjendomLinjerVed.push_back(int32_t{e.UdlLandKode});
  }
  Rec = std::make_unique<TUdlandKompRec>();
  std::memset(Rec.get(), 0, sizeof *Rec);
  TKundeRec& kunde = S.Kunde();
  if (!zedi.UdlandActive || !zedi.UdlandObj) {
    zedi.SetHarUdland(true);
    InitVirkBeregningRecord(*Rec);
    StoreVirkBeregningRecord(*Rec, zedi, kunde);
  } else {
    LoadVirkBeregningRecord(*Rec, 1, zedi, kunde);
  }
  Udland = zedi.HoldUdland();
  UdlandKopi.reset(dynamic_cast<TSUdlandObj*>(Udland->CreateCopy().release()));
  TIndRec& ind = kunde.RecInd;
  VirkOrdning = static_cast<uint16_t>(ind.Bytes("0184").Value[0] | (ind.Bytes("0184").Value[1] << 8));
  ResetUdlandSektioner(*Rec, Present[1] ? 1 : 0, Present[2] ? 1 : 0,
                       {static_cast<uint8_t>(VirkOrdning & 0xFF), static_cast<uint8_t>(VirkOrdning >> 8)});
  ShowData();
}

TfUnderUdland1::~TfUnderUdland1() = default;

bool TfUnderUdland1::Ticked(int line, int person) const { return Rec->SektionFlag(line, person) != 0; }

void TfUnderUdland1::ShowData() {
  Filling = true;
  for (int line = 1; line <= 19; ++line)
    for (int p = 1; p <= 2; ++p) Chk[p][line]->setChecked(Ticked(line, p));
  for (int line = 5; line <= 19; ++line) SetLandLabel(line, Rec->HovedNavn(line).Get(), false);
  // The ship register's figures come from the seafarer form; the line is shown, to be selected
  // and viewed, only when they exist.
  Lab[3]->setVisible(Ticked(3, 1) || (Present[2] && Ticked(3, 2)));
  Filling = false;
}

void TfUnderUdland1::SetLandLabel(int line, const std::string& text, bool keep) {
  if (!Ticked(line, 1) && !Ticked(line, 2)) {
    Lab[line]->setText("Ikke oplyst");
    return;
  }
  std::string caption = text;
  if (!keep) {
    const TLandBlok& b = Rec->Land(line);
    if (b.LandKode() >= 2) caption = b.LandNavn().Get();
    else if (!b.LandNavn().Get().empty()) caption = b.LandNavn().Get() + " (Egen angivelse)";
    else caption = "Ikke oplyst";
  }
  Lab[line]->setText(QString::fromStdString(caption));
}

void TfUnderUdland1::ClearHighlight() {
  for (int line = 1; line <= 19; ++line) {
    QFont f = Lab[line]->font();
    f.setBold(false);
    Lab[line]->setFont(f);
    LabHead[line]->setFont(f);
  }
  LandBtn->setEnabled(false);
}

void TfUnderUdland1::HighlightLine(int line) {
  if (line < 1 || line > 19) return;
  QFont f = Lab[line]->font();
  f.setBold(true);
  Lab[line]->setFont(f);
  LabHead[line]->setFont(f);
  // A country is chosen only for a treaty line that a person has ticked.
  LandBtn->setEnabled(line >= 5 && (Ticked(line, 1) || Ticked(line, 2)));
}

void TfUnderUdland1::SelectLine(int line) {
  ClearHighlight();
  SelectedLine = line;
  HighlightLine(line);
  if (line >= 1 && line <= 19) Chk[1][line]->setFocus();
}

void TfUnderUdland1::TickClick(int person, int line) {
  if (Filling) return;
  QCheckBox* box = Chk[person][line];
  const bool now = box->isChecked();
  if (line == 3) {
    box->setChecked(!now);
    return;
  }
  SelectedLine = line;
  ClearHighlight();
  HighlightLine(line);
  if (line >= 4 && !now && !AskRemoveLinks(line, person)) {
    Filling = true;
    box->setChecked(true);
    Filling = false;
    return;
  }
  Changed = true;
  Rec->SetSektionFlag(line, person, now ? 1 : 0);
  HighlightLine(line);
  if (line >= 5) {
    TLandBlok& b = Rec->Land(line);
    if (now && b.LandKode() == 0) b.SetLandKode(cLandIkkeOplyst);
    if (!now && !Ticked(line, 1) && !Ticked(line, 2)) {
      b.SetLandKode(cLandIkkeOplyst);
      uint8_t kode = 0;
      std::string navn;
      GetLandNavn(static_cast<uint16_t>(FindLandIndex(false, true, cLandIkkeOplyst)), kode, navn);
      Rec->HovedNavn(line).Set(navn);
      Lab[line]->setText("Ikke oplyst");
    }
  }
}

bool TfUnderUdland1::AskRemoveLinks(int line, int person) {
  const std::vector<int> linked = FindLandEjendomme(S, line, person);
  if (linked.empty()) return true;
  switch (Prompt().Ask(FjernTilknytningTekst(static_cast<int>(linked.size()), person), TMsgKind::Warning,
                       TMsgButtons::YesNoCancel, TModalResult::mrYes)) {
    case TModalResult::mrYes: FjernTilknytning(S, linked); return true;
    case TModalResult::mrNo: return true;
    default: return false;
  }
}

int TfUnderUdland1::GetPersonMode(int line) const {
  const bool final = S.Kunde().RecInd.Bytes("2901").Value[0] == 1;
  return UdlandPersonMode(Ticked(line, 1), Ticked(line, 2), PartYear[1], PartYear[2], final);
}

bool TfUnderUdland1::OpenLineForm(int line) {
  const int mode = GetPersonMode(line);
  // This overview may be freed under the line form (the module's end), and the form with it.
  const QPointer<TfUnderUdland1> self(this);
  if (line == 3) {
    OpenFormKind = 4;
    auto* f = CreateForm<TfUnderUdland4>(this, S, *Rec, mode, 4);
    f->ClearComputed = Shell.ClearComputed;
    OpenDis = f;
    RunHeapDialog(f, [](TfUnderUdland4&, TModalResult) {});
    if (!self) return false;
    OpenDis = nullptr;
    OpenFormKind = 0;
    return false;
  }
  TfUdlandLinje* f = nullptr;
  if (line <= 2) {
    OpenFormKind = 20 + line;
    f = CreateForm<TfUnderUdland2>(this, S, line == 2, line, *Rec, VirkOrdning, mode, OpenFormKind, *Udland);
  } else {
    OpenFormKind = line == 4 ? 31 : 32;
    SumLandEjendomme(S, line, Rec->Land(line));
    f = CreateForm<TfUnderUdland3>(this, S, line == 4, line, *Rec, VirkOrdning, mode, OpenFormKind, *Udland,
                                   FraTilknytning);
  }
  f->Shell = Shell;
  if (Tilknyt) Tilknyt(*f);
  OpenForm = f;
  bool ok = false;
  RunHeapDialog(f, [&](TfUdlandLinje& shown, TModalResult answer) {
    ok = answer == TModalResult::mrOk;
    if (ok) shown.CopyRecordBack(*Rec);
  });
  if (!self) return false;
  OpenForm = nullptr;
  OpenFormKind = 0;
  if (ok && Shell.MarkChanged) Shell.MarkChanged();
  return ok;
}

void TfUnderUdland1::IndOplBtnClick() {
  const int line = SelectedLine;
  if (line < 1 || line > 19 || (!Ticked(line, 1) && !Ticked(line, 2))) {
    Prompt().Message("Indtastning ikke mulig før en person er markeret \r\n(klik på en linie, og markér med X til "
                     "højre for linien)",
                     TMsgKind::Warning);
    return;
  }
  if (line >= 4) UpdateUdlandLand(Rec->Land(line));
  // A cancelled form keeps what was changed here before it.
  const QPointer<TfUnderUdland1> self(this);
  const bool taken = OpenLineForm(line);
  if (!self) return;
  Changed = taken || Changed;
  if (line >= 5) SetLandLabel(line, "", false);
}

void TfUnderUdland1::LandBtnClick() {
  const int line = SelectedLine;
  if (line < 5 || line > 19) return;
  if (!Ticked(line, 1) && !Ticked(line, 2)) {
    Prompt().Message("Valg af land ikke mulig før en person er markeret med  X", TMsgKind::Warning);
    return;
  }
  if (!AskRemoveLinks(line, 0)) return;
  int32_t kode = 0;
  if (VaelgLand) {
    kode = VaelgLand();
  } else {
    bool chosen = false;
    RunHeapDialog(CreateForm<TfLandeList>(this), [&](TfLandeList& list, TModalResult answer) {
      chosen = answer == TModalResult::mrOk;
      if (chosen) kode = list.SelectedCode();
    });
    if (!chosen) return;
  }
  TLandBlok& b = Rec->Land(line);
  if (kode <= 0 || kode == b.LandKode()) return;
  b.SetLandKode(kode);
  Changed = true;
  uint8_t k = 0;
  std::string navn;
  GetLandNavn(static_cast<uint16_t>(FindLandIndex(false, true, kode)), k, navn);
  Rec->HovedNavn(line).Set(navn.substr(0, 27));
  SetLandLabel(line, Rec->HovedNavn(line).Get(), true);
  // The new country's settings are stored by the country form's OK, run unseen.
  UpdateUdlandLand(b);
  std::unique_ptr<TfUnderUdland3> f(CreateForm<TfUnderUdland3>(this, S, false, line, *Rec, VirkOrdning,
                                                               GetPersonMode(line), 32, *Udland,
                                                               FraTilknytning));
  f->Shell = Shell;
  f->TQOk1Click();
  f->CopyRecordBack(*Rec);
  if (Shell.MarkChanged) Shell.MarkChanged();
}

void TfUnderUdland1::SaveOverview() {
  GemUdlandKomponenter(S, *Rec, Present[1], Present[2]);
  if (Shell.SaveCustomer) Shell.SaveCustomer();
}

void TfUnderUdland1::TQOk1Click() {
  SaveOverview();
  if (Shell.ClearComputed) Shell.ClearComputed();
  SaveOnClose = false;
  SetModalResult(TModalResult::mrOk);
}

void TfUnderUdland1::RestoreOpening() {
  // The object as it was (record and lists), the flag, the marker and the property links.
  TPrvdZediKundeObj& zedi = S.ZediKunde();
  zedi.SetHarUdland(true);
  UdlandKopi->CopyTo(*zedi.UdlandObj);
  std::memcpy(Rec.get(), UdlandKopi->Record.data(), sizeof *Rec);
  for (std::size_t i = 0; i < EjendomLinjerVed.size(); ++i) {
    TEjendomRec e;
    GetEjendomRecord(S, static_cast<int>(i) + 1, e);
    if (e.UdlLandKode == EjendomLinjerVed[i]) continue;
    e.UdlLandKode = EjendomLinjerVed[i];
    PutEjendomRecord(S, static_cast<int>(i) + 1, e);
  }
  if (!HarUdlandVed) zedi.SetHarUdland(false);
  S.Kunde().SetKomponentMark(MarkVed);
}

void TfUnderUdland1::TQCancel1Click() {
  SaveOnClose = false;
  if (!Changed) {
    // Nothing changed: the customer is left exactly as it was, and nothing is written.
    RestoreOpening();
    SetModalResult(TModalResult::mrCancel);
    return;
  }
  switch (Prompt().Ask("Data er ændret, men ikke gemt. Ønsker du at gemme ændringer nu?", TMsgKind::Confirmation,
                       TMsgButtons::YesNoCancel, TModalResult::mrYes)) {
    case TModalResult::mrYes:
      SaveOverview();
      SetModalResult(TModalResult::mrOk);
      return;
    case TModalResult::mrNo:
      // Everything is back as it was at opening, so the file needs no new save.
      RestoreOpening();
      SetModalResult(TModalResult::mrCancel);
      return;
    // Annuller to the question goes back to the window as it was: its close box stores the
    // changes as before, where clearing the flag would let the close box drop them unasked.
    default: SaveOnClose = true; return;
  }
}

void TfUnderUdland1::NulStilBtnClick() {
  if (!AskYesNo("Ønsker du at slette alle underspecifikationer vedr. udland?")) return;
  InitVirkBeregningRecord(*Rec);
  GemUdlandKomponenter(S, *Rec, Present[1], Present[2]);
  if (Shell.SaveCustomer) Shell.SaveCustomer();
  SaveOnClose = false;
  SetModalResult(TModalResult::mrOk);
}

void TfUnderUdland1::FormCloseQuery(bool& canClose) {
  (void)canClose;
  if (!SaveOnClose) return;
  // Closed with the title bar: stored as with OK.
  SaveOnClose = false;
  SaveOverview();
  if (Shell.ClearComputed) Shell.ClearComputed();
  SetModalResult(TModalResult::mrOk);
}

bool TfUnderUdland1::eventFilter(QObject* watched, QEvent* e) {
  for (int line = 1; line <= 19; ++line) {
    if (e->type() == QEvent::MouseButtonPress && watched == Lab[line]) SelectLine(line);
    if (e->type() == QEvent::FocusIn && (watched == Chk[1][line] || watched == Chk[2][line])) {
      ClearHighlight();
      SelectedLine = line;
      HighlightLine(line);
    }
  }
  return TfOIBaseDialog::eventFilter(watched, e);
}

bool TfUnderUdland1::HandleHelp(int command, long& topic) {
  if (OpenForm) return OpenForm->ShowHelp(command, topic);
  if (OpenDis) return OpenDis->ShowHelp(command, topic);
  topic = HelpContext;
  return false;
}
