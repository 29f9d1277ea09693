#include "taxmodule/results/uvisudsk.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "base/prompt.h"
#include "data/gemkunde.h"
#include "kit/widgets/forms.h"
#include "kit/widgets/application.h"
#include "kit/printer/tqprint.h"
#include "taxcalc/driver/datatest.h"
#include "taxmodule/kundeservice.h"
#include "taxmodule/printouts/printvalg.h"
#include "taxmodule/results/udskriftform.h"
#include "taxmodule/results/uprint.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"

TfVisUdsk::TfVisUdsk(TUdskriftMiljoe& miljoe, const TPrintValg& valg, QWidget* owner)
    : TfOIBaseDialog(owner), Miljoe(miljoe), Valg(valg) {
  SetName("fVisUdsk");
  SetCaption("Vis udskrift");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 91900;
  SetKeyPreview(true);
  Label1 = new QLabel(QString::fromUtf8("Vælg udskrift fra listen"), this);
  Label1->setGeometry(8, 8, 300, 16);
  PickList = new QListWidget(this);
  PickList->setObjectName("PickList");
  PickList->setSelectionMode(QAbstractItemView::SingleSelection);
  PickList->setGeometry(8, 28, 401, 248);
  VisBtn = new QPushButton("&Vis", this);
  VisBtn->setDefault(true);
  LukBtn = new QPushButton("&Luk", this);
  HelpBtn = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  int x = 168;
  for (QPushButton* b : {VisBtn, LukBtn, HelpBtn}) {
    b->setGeometry(x, 286, 75, 25);
    x += 80;
  }
  connect(VisBtn, &QPushButton::clicked, this, [this] { VisValgt(); });
  connect(PickList, &QListWidget::itemDoubleClicked, this, [this] { VisValgt(); });
  connect(LukBtn, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  connect(HelpBtn, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  SetBounds(0, 0, 417, 319);
  const QRect work = WorkArea();
  SetBounds(work.x() + (work.width() - Width()) / 2, work.y() + (work.height() - Height()) / 2, Width(), Height());
}

void TfVisUdsk::BygListe() {
  Poster = BygVisListe(Miljoe, Valg);
  PickList->clear();
  for (const TVisPost& p : Poster) PickList->addItem(QString::fromStdString(p.Tekst));
  if (!Poster.empty()) PickList->setCurrentRow(0);
}

void TfVisUdsk::VisValgt() {
  const int row = PickList->currentRow();
  if (row < 0 || row >= static_cast<int>(Poster.size())) return;
  try {
    VisPost(Miljoe, Valg, Poster[static_cast<std::size_t>(row)]);
  } catch (const std::exception& e) {
    // Told, not dropped without a word: a preview that never appears leaves the user guessing.
    ShowError(e.what());
  }
  SetModalResult(TModalResult::mrNone);
}

void TfVisUdsk::FormKeyPress(QChar& key) {
  if (key == QChar(27)) SetModalResult(TModalResult::mrCancel);
}

TUdskriftMiljoe UdskriftMiljoe(TMainForm& m) {
  TUdskriftMiljoe u(m.Session, TQPrinter(), SkatUdskriftForm);
  u.Beregning = &m.Beregning;
  u.KundeFil = m.KundeSti();
  u.Kilde = ZediKodeKildeAf(&m.Session, m.KundeFilIBrug(), 0);
  u.SettingsFolder = m.TopBundTekstMappe;
  return u;
}

namespace {

void VisListe(TMainForm& m, const TPrintValg& valg) {
  TUdskriftMiljoe miljoe = UdskriftMiljoe(m);
  TfVisUdsk dlg(miljoe, valg, &m);
  dlg.EnsureCreated();
  dlg.BygListe();
  dlg.ShowModal();
}

}  // namespace

void RegisterVisUdsk() {
  TVinduesFabrikker& f = VinduesFabrikker();
  // The print-all tells its failure itself, once.
  f.UdskrivValgte = [](TMainForm& m, const TPrintValg& valg) {
    TUdskriftMiljoe miljoe = UdskriftMiljoe(m);
    try {
      UdskrivValgte(miljoe, valg, true);
    } catch (const std::exception&) {
      return false;
    }
    return true;
  };
  f.VisUdsk = VisListe;
  // The main window's preview: the saved choice of the computed customer.
  f.VisUdskrift = [](TMainForm& m) {
    if (!m.KundeOk) return;
    TKundeSession& s = m.Session;
    TBlanketTypeRec typer{};
    GetBlanketType(s.BerParam(), typer, s.Kunde());
    m.PrintValg.BlanketType[0] = typer.Person1Art;
    m.PrintValg.BlanketType[1] = typer.Person2Art;
    LoadPrintValg(m.PrintValg, s, false, (GetCoupleFlag(s.StamData().Rec) >> 8) == 1,
                  GetKundeBeregningstype(s.Kunde()));
    if (!ErUdskriftValgt(m.PrintValg)) {
      ShowInfo("Ingen udskrifter valgt.");
      return;
    }
    // The entry forms store what they hold before the forced computation the printouts read.
    if (!m.CloseChildForms()) return;
    if (!m.Beregn(true)) {
      ShowError("Vis udskrift er afbrudt.");
      return;
    }
    AfslutPrinterDokument("DefaultSetting", "Printing");
    m.InitPrintDefinitions();
    VisListe(m, m.PrintValg);
  };
}
