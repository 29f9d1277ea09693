// The net-salary calculator.
#include "taxmodule/results/unetto.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/printer/pdffil.h"
#include "kit/windows/ctqbtn.h"
#include "kit/controls/ovcpfex.h"
#include "kit/widgets/application.h"
#include "kit/printer/tqprint.h"
#include "data/dageperiode.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/trials/nettoloen.h"
#include "taxcalc/driver/personresultat.h"
#include "taxmodule/kundeservice.h"
#include "kit/printer/printkomp.h"
#include "taxmodule/printouts/computation/printnettolon.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/modaldialog.h"

namespace {

constexpr const char* cIkkeGennemfoert = "Nettolønsberegning kan ikke gennemføres";

QLabel* Resultat(QWidget* parent, const std::string& name) {
  auto* l = new QLabel("0", parent);
  l->setObjectName(QString::fromStdString(name));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(100);
  return l;
}

}  // namespace

TfUNetto::TfUNetto(QWidget* owner, TKundeSession& session, TKundeBeregning& beregning)
    : TfOIBaseDialog(owner), Session(session), Beregning(beregning) {
  SetName("fUNetto");
  SetCaption("Nettoløn");
  SetBorderStyle(TBorderStyle::bsDialog);

  auto* top = new QVBoxLayout(this);
  auto* spec = new QGroupBox("Specifikationer", this);
  auto* g = new QGridLayout(spec);
  g->setColumnStretch(0, 1);
  for (int p = 1; p <= 2; ++p) {
    auto* h = new QLabel(QString("Person %1").arg(p), spec);
    g->addWidget(h, 0, p, Qt::AlignRight);
  }
  g->addWidget(new QLabel(QString::fromUtf8("Ønsket lønudbetaling efter samlet skat"), spec), 1, 0);
  g->addWidget(new QLabel(QString::fromUtf8("AM-bidragspligtig indkomst"), spec), 2, 0);
  g->addWidget(new QLabel(QString::fromUtf8("Teknikerfradrag"), spec), 3, 0);
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    OvcpfRaadighed[i] = new TOvcPictureFieldEx(spec);
    OvcpfRaadighed[i]->setObjectName(QString::fromStdString("OvcpfRaadighed" + n));
    OvcpfRaadighed[i]->SetMask(TPictureMask("iii,iii,iii", TPictureDataType::pdDouble));
    OvcpfRaadighed[i]->SetRightAlign(true);
    OvcpfRaadighed[i]->SetDecimalPlacesFixed(true);
    OvcpfRaadighed[i]->SetDrawThousandSep(true);
    OvcpfRaadighed[i]->setFixedWidth(100);
    chAM[i] = new QCheckBox(spec);
    chAM[i]->setObjectName(QString::fromStdString("chAM" + n));
    chAM[i]->setChecked(true);
    chTekn[i] = new QCheckBox(spec);
    chTekn[i]->setObjectName(QString::fromStdString("chTekn" + n));
    g->addWidget(OvcpfRaadighed[i], 1, i + 1);
    g->addWidget(chAM[i], 2, i + 1, Qt::AlignRight);
    g->addWidget(chTekn[i], 3, i + 1, Qt::AlignRight);
  }
  BeregnBtn = new QPushButton("&Beregn", spec);
  BeregnBtn->setObjectName("BeregnBtn");
  g->addWidget(BeregnBtn, 4, 2);
  top->addWidget(spec);

  auto* res = new QGroupBox("Resultat", this);
  auto* r = new QGridLayout(res);
  r->setColumnStretch(0, 1);
  for (int p = 1; p <= 2; ++p) r->addWidget(new QLabel(QString("Person %1").arg(p), res), 0, p, Qt::AlignRight);
  lblTekn = new QLabel("Teknikerfradrag", res);
  lblTekn->setObjectName("lblTekn");
  const std::pair<const char*, QLabel**> rows[] = {{"Nødvendig bruttoløn", lResBrutto},
                                                   {"Zazi i alt", lResZedi},
                                                   {"AM- og SP-bidrag", lResBidrag},
                                                   {"Lønudbetaling efter samlet skat", lResRaadighed},
                                                   {nullptr, lResTekn}};
  const char* navne[] = {"lResBrutto", "lResZedi", "lResBidrag", "lResRaadighed", "lResTekn"};
  for (int k = 0; k < 5; ++k) {
    r->addWidget(rows[k].first ? new QLabel(QString::fromUtf8(rows[k].first), res) : lblTekn, k + 1, 0);
    for (int i = 0; i < 2; ++i) {
      rows[k].second[i] = Resultat(res, navne[k] + std::to_string(i + 1));
      r->addWidget(rows[k].second[i], k + 1, i + 1);
    }
  }
  top->addWidget(res);

  auto* bund = new QHBoxLayout;
  LukBtn = new TTQBmpBtn(TTQBmpBtn::bkCancel, "&Luk", this);
  LukBtn->setObjectName("LukBtn");
  Print = new QPushButton("&Udskriv", this);
  Print->setObjectName("Print");
  TQHelp1 = new TTQHelpBtn(this);
  TQHelp1->setObjectName("TQHelp1");
  TQHelp1->setText("Hjælp");
  PrintEnglesk = new QPushButton(QString::fromUtf8("Udskriv på &engelsk"), this);
  PrintEnglesk->setObjectName("PrintEnglesk");
  for (QPushButton* b : {static_cast<QPushButton*>(LukBtn), Print, static_cast<QPushButton*>(TQHelp1), PrintEnglesk})
    bund->addWidget(b);
  top->addLayout(bund);

  connect(BeregnBtn, &QPushButton::clicked, this, [this] { Beregn(); });
  connect(Print, &QPushButton::clicked, this, [this] { PrintClick(0); });
  connect(PrintEnglesk, &QPushButton::clicked, this, [this] { PrintClick(1); });
  SetBounds(0, 0, 460, 330);
  // Directly below the main window.
  if (TForm* main = Application().MainForm; main && main != this)
    SetBounds(main->Left(), main->frameGeometry().bottom() - 1, Width(), Height());
}

void TfUNetto::FormCreate() {
  TfOIBaseDialog::FormCreate();
  lblTekn->setText("Beregnet teknikerfradrag");
}

void TfUNetto::FormShow() {
  Print->setEnabled(static_cast<bool>(Udskriv));
  PrintEnglesk->setEnabled(static_cast<bool>(Udskriv));
  OvcpfRaadighed[0]->setFocus();
}

void TfUNetto::LaasPictureField(TOvcPictureFieldEx* f) {
  QPalette pal = f->palette();
  pal.setColor(QPalette::Disabled, QPalette::Base, Qt::lightGray);
  f->setPalette(pal);
  f->setEnabled(false);
}

void TfUNetto::AabenPictureField(TOvcPictureFieldEx* f) {
  QPalette pal = f->palette();
  pal.setColor(QPalette::Active, QPalette::Base, Qt::white);
  f->setPalette(pal);
  f->setEnabled(true);
}

void TfUNetto::SetPersons(bool person2) {
  const TStamdataRec& st = Session.StamData().Rec;
  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    if (IsPersonLocked(p, st)) {
      LaasPictureField(OvcpfRaadighed[i]);
      chAM[i]->setEnabled(false);
      chTekn[i]->setEnabled(false);
      continue;
    }
    AabenPictureField(OvcpfRaadighed[i]);
    if (p == 2) {
      chAM[i]->setEnabled(person2);
      chTekn[i]->setEnabled(person2);
      if (!person2) LaasPictureField(OvcpfRaadighed[i]);
    }
  }
}

bool TfUNetto::Beregn(bool visAdvarsel) {
  TNettoloenValg valg;
  for (int i = 0; i < 2; ++i) {
    valg.AMBidrag[i] = chAM[i]->isChecked();
    valg.Tekniker[i] = chTekn[i]->isChecked();
    if (!OvcpfRaadighed[i]->isEnabled()) continue;
    const std::string tekst = TrimBlanks(OvcpfRaadighed[i]->EditText());
    if (tekst.empty()) continue;
    const std::optional<double> v = OvcpfRaadighed[i]->Mask().Value(tekst);
    if (!v) {
      ShowWarning("Ønsket lønudbetaling for person " + std::to_string(i + 1) + " er ikke et gyldigt beløb: " + tekst);
      return false;
    }
    valg.OensketLoen[i] = *v;
  }
  NettoloenResultat res[2];
  TNettoloenUdfald udfald[2];
  bool ok = false;
  try {
    ok = BeregnNettoloen(*Beregning.NyBeregning(), valg, res, udfald);
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
  if (!ok) {
    if (visAdvarsel) ShowWarning(cIkkeGennemfoert);
    return false;
  }
  const TResultatRecords* r = Session.ResultatRecords();
  const TFeltCelle& loen = Session.Kunde().RecInd.Belob("1201");
  for (int i = 0; i < 2; ++i) {
    TNettoloenBlokke::TResultat& b = Blokke.Resultat[i];
    b.Brutto = res[i].BruttoloenAM + res[i].BruttoloenUdenAM;
    b.Zedi = res[i].ZediUdenBidrag;
    b.Bidrag = res[i].BidragIAlt;
    b.Udbetaling = b.Brutto - b.Zedi - b.Bidrag;
    b.Teknikerfradrag = res[i].Teknikerfradrag;
    Blokke.Input[i] = {valg.OensketLoen[i], static_cast<uint8_t>(valg.AMBidrag[i]),
                       static_cast<uint8_t>(valg.Tekniker[i])};
    double(&t)[5] = Blokke.Tal[i].Tal;
    if (r) {
      const PersonResultat& pr = r->BResult[i + 1];
      t[0] = pr.PersonligIndkomst;
      t[1] = pr.Kapitalindkomst;
      t[2] = pr.LigningsFradrag;
    }
    t[3] = t[0] + t[1] - t[2];
    t[4] = loen.GetBel(i + 1, 1);
    const std::pair<QLabel*, double> vis[] = {{lResBrutto[i], b.Brutto},
                                              {lResZedi[i], b.Zedi},
                                              {lResBidrag[i], b.Bidrag},
                                              {lResRaadighed[i], b.Udbetaling},
                                              {lResTekn[i], b.Teknikerfradrag}};
    for (auto [label, v] : vis) label->setText(QString::fromStdString(FloatToThousandsStr(v)));
  }
  return true;
}

void TfUNetto::PrintClick(uint8_t sprog) {
  if (!Udskriv) return;
  if (!Beregn(false)) {
    ShowInfo(cIkkeGennemfoert);
    return;
  }
  Udskriv(Blokke, sprog);
}

void RegisterNettoloen() {
  VinduesFabrikker().Nettoloen = [](TMainForm& m) {
    // On the heap: the main window may be freed under it (the program's end), and it with it.
    auto* dlg = CreateForm<TfUNetto>(&m, m.Session, m.Beregning);
    if (const auto& udskrift = VinduesFabrikker().NettoloenUdskrift) {
      TMainForm* mp = &m;
      dlg->Udskriv = [mp, udskrift](const TNettoloenBlokke& b, uint8_t sprog) { udskrift(*mp, b, sprog); };
    }
    dlg->SetPersons((GetCoupleFlag(m.Session.StamData().Rec) >> 8) == 1);
    RunHeapDialog(dlg, [](TfUNetto&, TModalResult) {});
  };
}

void UdskrivNettoloen(TMainForm& m, const TNettoloenBlokke& blokke, uint8_t sprog) {
  TFormPrint formPrint(TQPrinter(), ZediKodeKildeAf(&m.Session, m.KundeFilIBrug(), sprog));
  // The print from the preview into a PDF file of its own, the last one not replaced unasked.
  formPrint.AskPdfFile = true;
  formPrint.PdfFilKunde = PdfKunde(m.KundeFilIBrug());
  formPrint.Title = sprog == 1 ? "Net salary" : "Nettoløn";
  // The printout's own formats: the program's stay as they are.
  TNettoLon p(m.Session, PrintFormatsOf(sprog), &formPrint.ProgPrint);
  p.AddHeaderFooterSections = [&formPrint](THiPrintNT& hi, uint8_t language) {
    AddHeaderFooterSections(formPrint, hi, language == 1);
  };
  try {
    p.Print(sprog, blokke);
  } catch (const ENettoLonUdskrift& e) {
    // Nothing of a document that lacks a line is printed.
    ShowError(e.what());
    return;
  }
  formPrint.HiPrintNT = p.HiPrint.get();
  formPrint.PreviewAndPrint();
}

void RegisterNettoloenUdskrift() { VinduesFabrikker().NettoloenUdskrift = UdskrivNettoloen; }
