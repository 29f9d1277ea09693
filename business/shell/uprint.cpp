#include "business/shell/uprint.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "business/apprint.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"
#include "business/shell/sdimain.h"
#include "business/virkvinduer.h"
#include "kit/printer/pdffil.h"
#include "print/pdffilbesked.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/printer/printdialoger.h"
#include "kit/printer/tqprint.h"
#include "kit/windows/ctqbtn.h"
#include "kit/windows/upopup.h"
#include "kit/widgets/heldflag.h"

namespace {

const char* const kValgNavne[cVirkPrintValgAntal] = {"pStam",      "pHoved",   "pVSO",     "pKAO",
                                                      "pOverdisp",  "pS569",    "pSumSkema", "pVirkOrd",
                                                      "pOverdispScr", "pOverblikVSO"};
const char* const kValgTekster[cVirkPrintValgAntal] = {
    "Stamoplysninger",       "Hovedtal",      "VSO-oplysninger", "KAO-oplysninger", "Overskudsdisponering",
    "Virksomhedsskema",      "Koncentreret sumskema", "Resultatskema", "Overskudsdisponering skærm",
    "VSO overblik"};

// A list line drawn in its three parts: the mark, the number and the name.
class TVirkListDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    const QStringList parts = index.data().toString().split('\t');
    const int y = option.rect.top() + 1;
    const int h = option.rect.height() - 1;
    const int xs[3] = {option.rect.left() + 2, option.rect.left() + 17, option.rect.left() + 30};
    for (int k = 0; k < 3 && k < parts.size(); ++k)
      p->drawText(QRect(xs[k], y, option.rect.right() - xs[k], h), Qt::AlignLeft | Qt::AlignTop, parts[k]);
  }
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return {QStyledItemDelegate::sizeHint(o, i).width(), 19};
  }
};

class TVirkListBox : public QListWidget {
public:
  TVirkListBox(QWidget* parent, std::function<void(char)> key) : QListWidget(parent), Key(std::move(key)) {}

protected:
  void keyPressEvent(QKeyEvent* e) override {
    const QString t = e->text();
    if (!t.isEmpty()) {
      Key(t.at(0).toLatin1());
      e->accept();
      return;
    }
    QListWidget::keyPressEvent(e);
  }

private:
  std::function<void(char)> Key;
};

std::string MedSkraastreg(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

bool ShowPrintDialog(TPrinterDlg& dlg) {
  dlg.Collate = true;
  return dlg.Execute();
}

TfPrintDlg::TfPrintDlg(TMainForm& main, QWidget* owner)
    : TfPrintFrameDlg(owner), Printer(&TQPrinter()), Main(main) {
  auto* venstre = new QVBoxLayout;
  auto* personer = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    PersonGrp[i] = new QGroupBox(QString(" Person %1 ").arg(i + 1), this);
    PersonGrp[i]->setObjectName(i == 0 ? "GroupBox1" : "GroupBox2");
    auto* l = new QVBoxLayout(PersonGrp[i]);
    for (int v = 0; v < cVirkPrintValgAntal; ++v) {
      auto* b = new QCheckBox(QString::fromUtf8(kValgTekster[v]), PersonGrp[i]);
      b->setObjectName(QString::fromUtf8(kValgNavne[v]) + QString::number(i + 1));
      connect(b, &QCheckBox::clicked, this, [this] { pStam1Click(); });
      Valg[i][v] = b;
      l->addWidget(b);
    }
    personer->addWidget(PersonGrp[i]);
  }
  venstre->addLayout(personer);
  auto* udskriv = new QGroupBox("Udskriv", this);
  auto* ul = new QVBoxLayout(udskriv);
  ChkGrafik = new QCheckBox(QString::fromUtf8("Udskriv grafisk (med linjer/kasser/raster)"), udskriv);
  ChkGrafik->setObjectName("ChkGrafik");
  ChkGrafik->setProperty("HelpContext", 91005);
  ChkNoZero = new QCheckBox(QString::fromUtf8("Undertryk nul-beløb linjer"), udskriv);
  ChkNoZero->setObjectName("ChkNoZero");
  ChkNoZero->setProperty("HelpContext", 91006);
  for (QCheckBox* b : {ChkGrafik, ChkNoZero}) {
    connect(b, &QCheckBox::clicked, this, [this] { pStam1Click(); });
    ul->addWidget(b);
  }
  venstre->addWidget(udskriv);
  Top->addLayout(venstre);

  auto* midt = new QVBoxLayout;
  midt->addWidget(new QLabel("Udskriv virksomhed (+)", this));
  midt->addWidget(new QLabel(QString::fromUtf8("(vælg med dobb. klik)"), this));
  VirkList = new TVirkListBox(this, [this](char k) { VirkListKeyPress(k); });
  VirkList->setObjectName("VirkList");
  VirkList->setItemDelegate(new TVirkListDelegate(VirkList));
  connect(VirkList, &QListWidget::itemDoubleClicked, this, [this] { VirkListDblClick(); });
  midt->addWidget(VirkList);
  MarkAllBtn = NewBmpBtn(this, "MarkAllBtn", "&Markér alle", 0);
  connect(MarkAllBtn, &QPushButton::clicked, this, [this] { MarkAllBtnClick(); });
  midt->addWidget(MarkAllBtn);
  Top->addLayout(midt);

  // A failure of a printout is told here; the dialog stays open.
  TPrintFrame ramme;
  ramme.OwnButtons = {{"HeaderBtn", "&Toptekster", 4500}, {"FooterBtn", "&Bundtekster", 4550}};
  ramme.MinWidth = 584;
  ramme.MinHeight = 364;
  ramme.ShowFailure = ShowFejl;
  const std::vector<TTQBmpBtn*> egne = AddButtonColumn(ramme);
  HeaderBtn = egne[0];
  FooterBtn = egne[1];
  AnnullerBtn = egne[2];
  connect(HeaderBtn, &QPushButton::clicked, this, [this] { HeaderBtnClick(); });
  connect(FooterBtn, &QPushButton::clicked, this, [this] { FooterBtnClick(); });
  connect(AnnullerBtn, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
}

TfPrintDlg::~TfPrintDlg() = default;

void TfPrintDlg::FormCreate() {
  TfPrintFrameDlg::FormCreate();
  Loading = true;
  PrinterSetupDlg = std::make_unique<TPrinterSetupDlg>(TQPrinter());
  PrinterDlg = std::make_unique<TPrinterDlg>(TQPrinter());
}

std::string TfPrintDlg::VirkLine(int i, uint8_t state) const {
  const std::string mark = state == 1 ? "+" : state == 2 ? " " : "";
  const TVirkRecord& v = Main.Virk.Virk(i);
  return LeftStr(mark + "\t" + std::to_string(i) + "\t" + LeftStr(v.VirkNavnZedi.Get(), 15), 40);
}

void TfPrintDlg::SetVirkMark(int i, uint8_t state) {
  if (i < 1 || i > VirkList->count()) return;
  VirkList->item(i - 1)->setText(QString::fromStdString(VirkLine(i, state)));
}

uint8_t TfPrintDlg::ReadVirkMark(int i) const {
  if (i < 1 || i > VirkList->count()) return 2;
  return VirkList->item(i - 1)->text().startsWith('+') ? 1 : 2;
}

void TfPrintDlg::Init(uint8_t first, uint8_t last) {
  EnsureCreated();
  const TVirkKundeRecord& k = Main.Virk.VirkKunde();
  const bool med[2] = {first == 1, last == 2};
  for (int i = 0; i < 2; ++i) {
    if (med[i])
      for (int v = 0; v < cVirkPrintValgAntal; ++v) Valg[i][v]->setChecked(k.PrintValg[i][v] != 0);
    PersonGrp[i]->setEnabled(med[i]);
  }
  VirkList->clear();
  for (int i = 1; i <= Main.Virk.Data().AntalVirk; ++i) {
    VirkList->addItem(QString::fromStdString(VirkLine(i, 2)));
    SetVirkMark(i, k.PrintVirk[i - 1]);
  }
  Loading = false;
  const TVirkPrintSettings s = ReadVirkPrintSettings();
  ChkGrafik->setChecked(s.Grafik);
  ChkNoZero->setChecked(s.NoZero);
  AutoSelect();
}

void TfPrintDlg::pStam1Click() {
  if (!Loading) AutoSelect();
}

void TfPrintDlg::AutoSelect() {
  const TVirkSession& s = Main.Virk;
  const int antal = s.Data().AntalVirk;
  auto valgt = [this](int person) {
    return std::any_of(std::begin(Valg[person - 1]), std::end(Valg[person - 1]),
                       [](const QCheckBox* b) { return b->isChecked(); });
  };
  if (antal == 1) {
    SetVirkMark(1, 1);
  } else if (antal == 2 && s.Person(1).HarVirksomhed && s.Person(2).HarVirksomhed) {
    for (int i = 1; i <= 2; ++i) SetVirkMark(i, valgt(s.Virk(i).DriftPerson) ? 1 : 2);
  }
  for (int p = 1; p <= 2; ++p) {
    QCheckBox* const* b = Valg[p - 1];
    if (!s.Person(p).HarVirksomhed) {
      PersonGrp[p - 1]->setEnabled(false);
      continue;
    }
    bool slaaFra[cVirkPrintValgAntal] = {};
    slaaFra[pvS569] = !PersonHarVirksomhedsskema(s, p);
    const uint8_t ordning = s.Person(p).Ordning;
    if (ordning == cOrdningVSO) slaaFra[pvKAO] = true;
    if (ordning == cOrdningKAO || ordning == cOrdningPSL)
      for (int v : {pvVSO, pvVirkOrd, pvSumSkema, pvOverdispScr, pvOverblikVSO}) slaaFra[v] = true;
    if (ordning == cOrdningPSL) slaaFra[pvKAO] = true;
    for (int v = 0; v < cVirkPrintValgAntal; ++v) {
      // A printout whose sections are not there yet stays off as well.
      const bool fra = slaaFra[v] || !IsPrintChoiceAvailable(v, ordning);
      if (fra) b[v]->setChecked(false);
      b[v]->setEnabled(!fra);
    }
  }
}

void TfPrintDlg::MarkAllBtnClick() {
  const bool alle = MarkAllBtn->text() == QString::fromUtf8("&Markér alle");
  MarkAllBtn->setText(QString::fromUtf8(alle ? "Af&markér alle" : "&Markér alle"));
  for (int i = 1; i <= VirkList->count(); ++i) SetVirkMark(i, alle ? 1 : 2);
}

void TfPrintDlg::VirkListDblClick() {
  if (VirkList->count() == 0) return;
  const int i = std::max(0, VirkList->currentRow()) + 1;
  SetVirkMark(i, ReadVirkMark(i) == 1 ? 2 : 1);
}

void TfPrintDlg::VirkListKeyPress(char key) {
  if (key == ' ') VirkListDblClick();
}

void TfPrintDlg::StoreChoice() {
  TVirkKundeRecord& k = Main.Virk.VirkKunde();
  for (int i = 0; i < 2; ++i)
    for (int v = 0; v < cVirkPrintValgAntal; ++v) k.PrintValg[i][v] = Valg[i][v]->isChecked() ? 1 : 0;
  std::fill(std::begin(k.PrintVirk), std::end(k.PrintVirk), uint8_t{2});
  for (int i = 1; i <= Main.Virk.Data().AntalVirk; ++i) k.PrintVirk[i - 1] = ReadVirkMark(i);
}

bool TfPrintDlg::AnySelected() {
  const TVirkKundeRecord& k = Main.Virk.VirkKunde();
  for (const auto& p : k.PrintValg)
    for (uint8_t v : p)
      if (v) return true;
  ShowInformation("Ingen udskrift valgt.");
  return false;
}

bool TfPrintDlg::PreparePrint() {
  TVirkPrintSettings s;
  s.Grafik = ChkGrafik->isChecked();
  s.NoZero = ChkNoZero->isChecked();
  WriteVirkPrintSettings(s);
  StoreChoice();
  if (!AnySelected()) return false;
  PrnForm = std::make_unique<TfPrnForm>(*Printer, Main.Virk, Main.KundeFilNavn, 1);
  const std::string folder = Main.PrintHeaderFooterFolder();
  PrnForm->Form.SettingsFolder = MedSkraastreg(folder.empty() ? PrnForm->Form.SettingsFolder : folder);
  return true;
}

void TfPrintDlg::FreePrintForm() { PrnForm.reset(); }

void TfPrintDlg::VisBtnClick() {
  // One button's action at a time.
  const THeldFlag rad(Running, this);
  if (!rad.First() || !PreparePrint()) return;
  try {
    if (OnPreview) OnPreview(*PrnForm);
    else PrnForm->ViewPrintClick();
  } catch (...) {
    FreePrintForm();
    throw;
  }
  FreePrintForm();
}

// The printout the proposed PDF file is named after: the one chosen, or the print as a whole.
std::string TfPrintDlg::UdskriftNavn() const {
  std::string navn;
  for (int i = 0; i < 2; ++i)
    for (int v = 0; v < cVirkPrintValgAntal; ++v)
      if (Valg[i][v]->isChecked() && Valg[i][v]->isEnabled()) {
        const std::string t = kValgTekster[v];
        if (!navn.empty() && navn != t) return "Virksomhedsudskrift";
        navn = t;
      }
  return navn.empty() ? std::string("Virksomhedsudskrift") : navn;
}

void TfPrintDlg::UdskrivBtnClick() {
  // One button's action at a time.
  const THeldFlag rad(Running, this);
  if (!rad.First()) return;
  ProposePdfFile(*Printer, PdfKunde(Main.KundeFilNavn), UdskriftNavn());
  if (!ShowPrintDialog(*PrinterDlg)) return;
  if (!ConfirmPdfReplace(*Printer)) return;
  TfPopup popup(this);
  popup.EnsureCreated();
  popup.ShowMsg("Udskriver til printer - vent...");
  bool udskrevet = false;
  try {
    if (PreparePrint()) {
      // The copies are the document's runs: the printer itself prints each page once.
      const int kopier = std::max(1, PrinterDlg->Copies());
      PrnForm->SetCopies(kopier, PrinterDlg->Collate);
      const int printerKopier = TQPrinter().Copies();
      if (Printer == &TQPrinter()) TQPrinter().SetNumCopies(1);
      TPdfFilBesked besked(*Printer);
      try {
        PrnForm->PrintPrintBtnClick();
      } catch (...) {
        if (Printer == &TQPrinter()) TQPrinter().SetNumCopies(printerKopier);
        throw;
      }
      if (Printer == &TQPrinter()) TQPrinter().SetNumCopies(printerKopier);
      FreePrintForm();
      udskrevet = true;
      popup.HideMsg();
      besked.Tell();
    }
  } catch (...) {
    FreePrintForm();
    popup.HideMsg();
    throw;
  }
  popup.HideMsg();
  if (udskrevet) SetModalResult(TModalResult::mrOk);
}

void TfPrintDlg::PrtValgBtnClick() {
  ShowPrinterSetupFor(*PrinterSetupDlg, PdfKunde(Main.KundeFilNavn), UdskriftNavn());
}

// The main window's editors, on the same files.
void TfPrintDlg::HeaderBtnClick() { Main.miTopteksterClick(); }

void TfPrintDlg::FooterBtnClick() { Main.miBundteksterClick(); }

void RegisterUdskriftsvalg() {
  TVirkVinduesFabrikker& f = VirkVinduer();
  f.Udskriftsvalg = [](TMainForm& m, uint8_t first, uint8_t last) {
    TfPrintDlg dlg(m, &m);
    dlg.Init(first, last);
    dlg.ShowModal();
  };
  f.Printervalg = [](TMainForm& m) { ShowPrinterSetupFor(PdfKunde(m.KundeFilNavn), "Virksomhedsudskrift"); };
}
