#include "business/forms/ukorrejd.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "base/numdate.h"
#include "base/prompt.h"
#include "business/core/virkbesked.h"
#include "business/forms/ktotxtny.h"
#include "kit/widgets/entrytable.h"
#include "kit/windows/ctqbtn.h"

namespace {

constexpr int cPanelHoejde = 41;
constexpr int cFoersteRaekke = 2;

// The text numbers of rows 2-8 per correction kind; 0 for the row of the value.
constexpr int cTekster[3][7] = {{113, 101, 102, 106, 0, 110, 115},
                                {113, 101, 102, 117, 0, 111, 115},
                                {114, 101, 102, 116, 0, 110, 115}};
constexpr uint8_t cKind[7] = {cVirkRowInfo, cVirkRowInfo, cVirkRowInfo, cVirkRowInfo,
                              cVirkRowComputed, cVirkRowInfo, cVirkRowComputed};

}  // namespace

TfKorrEjd::TfKorrEjd(QWidget* owner, TVirkSession& s, const TForm* main, int virk, int person, int art, bool kunVirk)
    : TfOvcDlg(owner), Forloeb(s, virk, person, art, kunVirk) {
  SetName("fKorrEjd");
  SetCaption("Korrektion til ejendom");
  SetBorderStyle(TBorderStyle::bsSizeable);
  HelpContext = 2800;
  FBody = new QWidget(this);
  auto* l = new QVBoxLayout(FBody);
  l->setContentsMargins(4, 4, 4, 4);
  LabVirkStr = new QLabel(FBody);
  LabVirkStr->setObjectName("LabVirkStr");
  LabEjdNavn = new QLabel(FBody);
  LabEjdNavn->setObjectName("LabEjdNavn");
  l->addWidget(LabVirkStr);
  l->addWidget(LabEjdNavn);
  InputTable1 = new TOvcTable(Grid, FBody);
  InputTable1->setObjectName("InputTable1");
  InputTable1->Controller = &OvcControllerMaster;
  l->addWidget(InputTable1, 1);
  GroupBox2 = new QGroupBox(QString::fromUtf8("Valgt kriterie"), FBody);
  auto* g = new QHBoxLayout(GroupBox2);
  AlmVurdBtn = new QRadioButton(GroupBox2);
  AlmVurdBtn->setObjectName("AlmVurdBtn");
  KontAnskSumBtn = new QRadioButton(QString::fromUtf8("Kontant ansk. sum"), GroupBox2);
  KontAnskSumBtn->setObjectName("KontAnskSumBtn");
  TotalafstBtn = new QRadioButton(QString::fromUtf8("Totalt afstået"), GroupBox2);
  TotalafstBtn->setObjectName("TotalafstBtn");
  for (QRadioButton* b : {AlmVurdBtn, KontAnskSumBtn, TotalafstBtn}) g->addWidget(b);
  g->addStretch(1);
  l->addWidget(GroupBox2);

  // The buttons end the dialog by their own rules, not by their kind.
  bnxOK->Kind = TTQBmpBtn::bkCustom;
  bnxCancel->Kind = TTQBmpBtn::bkCustom;
  connect(bnxOK, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(bnxCancel, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  auto* knapper = static_cast<QBoxLayout*>(Panel1->layout());
  AutoKorrBtn = new QPushButton(QString::fromUtf8("&Auto korrektion"), Panel1);
  AutoKorrBtn->setObjectName("AutoKorrBtn");
  AutoKorrBtn->setToolTip(QString::fromUtf8("Benyt valgt kriterie for efterfølgende ejendomme"));
  NextBtn = new QPushButton(QString::fromUtf8("&Næste >>"), Panel1);
  NextBtn->setObjectName("NextBtn");
  NextBtn->setToolTip(QString::fromUtf8("Næste ejendom"));
  knapper->addSpacing(8);
  knapper->addWidget(AutoKorrBtn);
  knapper->addSpacing(4);
  knapper->addWidget(NextBtn);
  connect(AutoKorrBtn, &QPushButton::clicked, this, [this] { AutoKorrBtnClick(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });


  const bool tidl = art == cKorrTidligere;
  Grid.SetRowCount(tidl ? 10 : 9);
  Grid.Columns.assign(4, TCellComponent::Text());
  Grid.Columns[0].WordWrap = true;
  for (int c = 1; c <= 3; ++c) {
    SetAmountField(Grid.Columns[c]);
    Grid.Columns[c].ReadOnly = true;
  }
  Grid.ColWidths = {340, 90, 90, 90};
  Grid.SetColHidden(3, !tidl);
  const std::array<const char*, 4> h1 = {"KORREKTION TIL EJENDOM", tidl ? " Kontant  " : " 18. alm. ", " Kontant  ",
                                         " Tidligere"};
  const std::array<const char*, 4> h2 = {"", tidl ? " ejd. vurd." : " vurdering", " ansk. sum.", " anv. værdi"};
  for (int c = 0; c < 4; ++c) {
    Grid.SetText(0, c, h1[c]);
    Grid.SetText(1, c, h2[c]);
  }
  KtRec kt;
  const bool open = OpenVirkKontoTekstFil(kt);
  for (int i = 0; i < 7; ++i) {
    std::string t;
    if (open) ReadVirkKontoTekst(cTekster[art - 1][i], kt, t);
    Grid.SetText(cFoersteRaekke + i, 0, t);
    for (int c = 0; c < 4; ++c) SetCellLook(cKind[i], true, Grid.Cell(cFoersteRaekke + i, c));
  }
  if (open) CloseKontoTekstFil(kt);
  for (int r = 0; r < Grid.RowCount(); ++r)
    for (int c = 0; c < 4; ++c) Grid.SetLocked(r, c, true);
  AlmVurdBtn->setText(QString::fromUtf8(tidl ? "Kontant ejd. vurd." : "18. alm. vurdering"));
  ShowProperty();

  SetBounds(Left(), Top(), 640, 346);
  if (main) SetBounds(main->Left(), main->Top() + main->Height() - 2, Width(), Height());
}

TfKorrEjd::~TfKorrEjd() = default;

void TfKorrEjd::resizeEvent(QResizeEvent* e) {
  TfOvcDlg::resizeEvent(e);
  FBody->setGeometry(0, 0, width(), height() - cPanelHoejde);
  Grid.ColWidths[0] = TextColumnWidth(Grid, width(), 0);
}

void TfKorrEjd::SetRadioStates() {
  const bool afstaaet = IsTotaltAfstaaet(Forloeb.VirkRec());
  AlmVurdBtn->setVisible(true);
  KontAnskSumBtn->setVisible(true);
  AlmVurdBtn->setEnabled(true);
  KontAnskSumBtn->setEnabled(true);
  TotalafstBtn->setVisible(false);
  TotalafstBtn->setEnabled(false);
  if (Forloeb.Art == cKorrUltimo) {
    AlmVurdBtn->setEnabled(false);
    KontAnskSumBtn->setEnabled(false);
    if (afstaaet) {
      (Forloeb.Ejd().KorrValgPrimo == 1 ? AlmVurdBtn : KontAnskSumBtn)->setEnabled(true);
      TotalafstBtn->setVisible(true);
      TotalafstBtn->setEnabled(true);
    }
  } else if (Forloeb.Art == cKorrTidligere && IsVSOTidligereAnvendt(Forloeb.Session(), Forloeb.Person)) {
    AlmVurdBtn->setVisible(false);
    KontAnskSumBtn->setVisible(false);
  }
}

void TfKorrEjd::ShowProperty() {
  const TVirkRecord& v = Forloeb.VirkRec();
  LabVirkStr->setText(QString::fromStdString("Virksomhedens navn og nr.: " + v.VirkNavnZedi.Get() + " - " +
                                             std::to_string(Forloeb.Virk)));
  LabEjdNavn->setText(QString::fromStdString("Ejendommens navn: " + Forloeb.Ejd().EjdNavn.Get()));
  SetRadioStates();
  const auto k = Forloeb.Kolonner();
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 7; ++i) Grid.SetNumber(cFoersteRaekke + i, c + 1, RoundByRule(rrHalfAwayFromZero, k[c][i]));
  switch (Forloeb.ForvalgtPrincip()) {
    case cPrincipAlmVurdering: AlmVurdBtn->setChecked(true); break;
    case cPrincipKontantAnskSum:
      KontAnskSumBtn->setChecked(true);
      KontAnskSumBtn->setFocus();
      break;
    default: TotalafstBtn->setChecked(true);
  }
  NextBtn->setEnabled(Forloeb.HasNext());
  InputTable1->Refresh();
}

int TfKorrEjd::ValgtPrincip() const {
  if (AlmVurdBtn->isChecked()) return cPrincipAlmVurdering;
  if (KontAnskSumBtn->isChecked()) return cPrincipKontantAnskSum;
  if (TotalafstBtn->isChecked()) return cPrincipTotalAfstaaet;
  return 0;
}

bool TfKorrEjd::PrincipOk() const {
  const int p = ValgtPrincip();
  const bool ok = Forloeb.Art == cKorrUltimo ? !IsTotaltAfstaaet(Forloeb.VirkRec()) || p != 0
                                             : p == cPrincipAlmVurdering || p == cPrincipKontantAnskSum;
  if (!ok) ShowFejl("Der skal vælges et princip for korrektion.");
  return ok;
}

void TfKorrEjd::GetData() { Forloeb.GetData(ValgtPrincip()); }

bool TfKorrEjd::NulVurderingOk(bool alle) {
  const auto nul = Forloeb.NulVurderinger(ValgtPrincip(), alle);
  if (nul.empty()) return true;
  const std::string vurdering = Forloeb.Art == cKorrTidligere ? "kontante ejendomsvurdering" : "18. alm. vurdering";
  std::string tekst = "Ejendommens " + vurdering + " er 0, så korrektionen bliver lig med minus formueværdien:";
  for (const auto& [virk, ejendom] : nul)
    tekst += "\r\nVirk. " + std::to_string(virk) + " Ejendom " + std::to_string(ejendom) + " " +
             Forloeb.Session().Virk(virk).Ejendom[ejendom - 1].EjdNavn.Get();
  tekst += "\r\n\r\nØnskes korrektionen alligevel beregnet efter dette princip?";
  return Prompt().Ask(tekst, TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrNo) == TModalResult::mrYes;
}

void TfKorrEjd::NextBtnClick() {
  if (!PrincipOk() || !NulVurderingOk(false)) return;
  GetData();
  if (!Forloeb.Next()) {
    NextBtn->setEnabled(false);
    bnxOK->setFocus();
  }
  ShowProperty();
  if (!Forloeb.HasNext()) bnxOK->setFocus();
}

void TfKorrEjd::AutoKorrBtnClick() {
  if (!PrincipOk() || !NulVurderingOk(true)) return;
  NextBtn->setEnabled(false);
  Forloeb.AutoKorrektion(ValgtPrincip());
  // Every property is taken by the principle chosen: another choice now would change nothing.
  GroupBox2->setEnabled(false);
  AutoKorrBtn->setEnabled(false);
  bnxOK->setFocus();
}

void TfKorrEjd::OkBtnClick() {
  if (Forloeb.AutoDone) {
    SetModalResult(TModalResult::mrOk);
    return;
  }
  if (Forloeb.HasNext()) {
    NextBtnClick();
    return;
  }
  if (!PrincipOk() || !NulVurderingOk(false)) return;
  GetData();
  SetModalResult(TModalResult::mrOk);
}

void TfKorrEjd::CancelBtnClick() {
  if (Forloeb.Total > 0 && Prompt().Ask("Ønskes afslutning uden beregning af korrektion til ejendom?",
                                        TMsgKind::Warning, TMsgButtons::OkCancel,
                                        TModalResult::mrOk) != TModalResult::mrOk)
    return;
  SetModalResult(TModalResult::mrCancel);
}
