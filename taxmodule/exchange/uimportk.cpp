#include "kit/widgets/modaldialog.h"
#include "taxmodule/exchange/uimportk.h"

#include <algorithm>

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "base/cp1252.h"
#include "base/prompt.h"
#include "base/sysmulti.h"
#include "base/tpstring.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/printer/pdffil.h"
#include "kit/printer/printdialoger.h"
#include "kit/printer/tqprint.h"
#include "kit/windows/ctqbtn.h"
#include "print/pdffilbesked.h"
#include "print/prttextfile.h"
#include "taxcalc/import/kommaimport.h"
#include "taxmodule/exchange/autoimport.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int cHoejdeLukket = 236;
constexpr int cHoejdeAaben = 480;

}  // namespace

// ---- TfImportK ----

TfImportK::TfImportK(QWidget* owner) : TForm(owner) {
  SetName("fImportK");
  SetCaption("Dataimport fra kommasepareret fil");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 54600;
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("Data hentes fra", this);
  QFont f = heading->font();
  f.setBold(true);
  heading->setFont(f);
  layout->addWidget(heading);
  auto* grid = new QGridLayout();
  grid->addWidget(new QLabel("Filnavn", this), 0, 0);
  edFilNavn = new QLineEdit(this);
  edFilNavn->setObjectName("edFilNavn");
  edFilNavn->setMinimumWidth(300);
  grid->addWidget(edFilNavn, 0, 1);
  HentBtn = new TTQBtn("&Hent...", this);
  HentBtn->setObjectName("HentBtn");
  grid->addWidget(HentBtn, 0, 2);
  grid->addWidget(new QLabel("Separator-tegn mellem feltnummer og værdi", this), 1, 0, 1, 2);
  edSepa = new QLineEdit(this);
  edSepa->setObjectName("edSepa");
  edSepa->setMaxLength(1);
  edSepa->setAlignment(Qt::AlignRight);
  edSepa->setFixedWidth(30);
  grid->addWidget(edSepa, 1, 2);
  grid->addWidget(new QLabel("Tekstindikator", this), 2, 0, 1, 2);
  edIndi = new QLineEdit(this);
  edIndi->setObjectName("edIndi");
  edIndi->setMaxLength(1);
  edIndi->setFixedWidth(30);
  grid->addWidget(edIndi, 2, 2);
  ChkNulstil = new QCheckBox("Nulstil data før import", this);
  ChkNulstil->setObjectName("ChkNulstil");
  grid->addWidget(ChkNulstil, 3, 0, 1, 3);
  layout->addLayout(grid);
  auto* knapper = new QHBoxLayout();
  Button1 = new TTQBtn("Gem Opsætning", this);
  Button1->setObjectName("Button1");
  knapper->addWidget(Button1);
  knapper->addStretch();
  ImportBtn = new TTQBtn("&Importér", this);
  ImportBtn->setObjectName("ImportBtn");
  ImportBtn->setDefault(true);
  knapper->addWidget(ImportBtn);
  TQCancelBtn = new TTQBmpBtn(TTQBmpBtn::bkCancel, "Annuller", this);
  TQCancelBtn->setObjectName("TQCancelBtn");
  knapper->addWidget(TQCancelBtn);
  layout->addLayout(knapper);
  // A dialog border keeps its size: it is the size the controls need, so no label or box is cut.
  FitToLayout();

  edSepa->setText(Q(GetImportSeparator()));
  Nulstil = IsNulstilData();
  ChkNulstil->setChecked(Nulstil);
  edIndi->setText("\"");
  edFilNavn->setFocus();
  HentFil = [this](const std::string& folder) {
    return AskFileName(this, "Hent import-fil", folder, "Alle (*);;Txt (*.TXT *.txt)", false);
  };
  connect(HentBtn, &QPushButton::clicked, this, [this] { HentBtnClick(); });
  connect(ImportBtn, &QPushButton::clicked, this, [this] { ImportBtnClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(TQCancelBtn, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
}

void TfImportK::HentBtnClick() {
  const std::string fil = HentFil ? HentFil(DataFolder) : std::string();
  if (!fil.empty()) edFilNavn->setText(Q(fil));
}

bool TfImportK::ValidateInput() {
  auto fejl = [](const char* tekst, QLineEdit* felt) {
    ShowError(tekst);
    felt->setFocus();
    return false;
  };
  const std::string fil = edFilNavn->text().toStdString();
  if (fil.empty()) return fejl("Navn på import-fil skal altid angives.", edFilNavn);
  if (!PathExists(fil)) return fejl("Den angivne import-fil findes ikke. Angiv et nyt filnavn.", edFilNavn);
  if (edSepa->text().isEmpty()) return fejl("Separator-tegnet skal altid angives.", edSepa);
  if (edIndi->text().isEmpty()) return fejl("Tekst-indikatoren skal altid angives.", edIndi);
  return true;
}

bool TfImportK::RunImport() {
  if (!Session) return false;
  Nulstil = ChkNulstil->isChecked();
  TKommaImportValg v;
  v.Interaktiv = true;
  v.Stille = false;
  v.DataFolder = DataFolder;
  v.KundeFilNavn = KundeFilNavn;
  v.NulstilData = Nulstil;
  v.Separator = edSepa->text().left(1).toStdString();
  v.KommaFil = edFilNavn->text().toStdString();
  v.Shell = Shell;
  bool afhVirk = Session->ZediKunde().KundeObj->AfhVirksomhedsmodul;
  bool imported = false;
  const bool ok = RunKommaImport(*Session, v, imported, afhVirk);
  if (imported && MarkChanged) MarkChanged();
  Session->ZediKunde().KundeObj->AfhVirksomhedsmodul = afhVirk;
  return ok;
}

void TfImportK::ImportBtnClick() {
  if (!ValidateInput()) return;
  const char* spoergsmaal =
      ChkNulstil->isChecked()
          ? "Eksisterende data vil blive nulstillet \r\n\r\nEr det OK at nulstille de gamle tal ?"
          : "Eksisterende data vil blive overskrevet \r\nmed de importerede tal!\r\n\r\nEr det OK at overskrive de gamle tal ?";
  if (Prompt().Ask(spoergsmaal, TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes) {
    SetModalResult(TModalResult::mrCancel);
    return;
  }
  if (!RunImport()) {
    SetModalResult(TModalResult::mrCancel);
    return;
  }
  // The import itself has told that it was made: one box.
  if (MarkChanged) MarkChanged();
  SetModalResult(TModalResult::mrOk);
}

void TfImportK::Button1Click() {
  SetImportSeparator(edSepa->text().left(1).toStdString());
  SetNulstilData(ChkNulstil->isChecked());
}

// ---- TVisImportFejl ----

TVisImportFejl::TVisImportFejl(QWidget* owner) : TForm(owner) {
  SetName("VisImportFejl");
  SetCaption("Importfejl");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  auto* tekster = new QVBoxLayout();
  Label1 = new QLabel(
      "Data fra kommafil er ikke indlæst korrekt. Den præcise fejl kan ses ved at vælge knappen 'Vis importlog'.",
      this);
  Label2 = new QLabel("Kommafilen som indeholder fejl kan undersøges nærmere ved at vælge knappen 'Vis kommafil'.", this);
  Label3 = new QLabel(
      "Når der er fejl i kommafilen slettes kommafilen ikke. Hvis man alligevel ønsker at slette kommafilen, kan man "
      "vælge knappen 'Slet kommafil'.",
      this);
  for (QLabel* l : {Label1, Label2, Label3}) {
    l->setWordWrap(true);
    tekster->addWidget(l);
  }
  top->addLayout(tekster, 1);
  auto* knapper = new QVBoxLayout();
  auto knap = [&](TTQBtn*& b, const char* navn, const char* tekst) {
    b = new TTQBtn(tekst, this);
    b->setObjectName(navn);
    knapper->addWidget(b);
  };
  knap(btnFortsaet, "btnFortsaet", "&Fortsæt");
  knap(btnImportLog, "btnImportLog", "&Vis importlog");
  knap(btnVisKommaFil, "btnVisKommaFil", "Vis &kommafil");
  knap(btnSletKommafil, "btnSletKommafil", "&Slet kommafil");
  knap(btnPrint, "btnPrint", "&Print");
  // The show buttons change caption to "Vis ikke …": the column is as wide as the longest one.
  int bredde = 0;
  for (const char* tekst : {"Vis ikke importlog", "Vis ikke kommafil"})
    bredde = std::max(bredde, btnImportLog->fontMetrics().horizontalAdvance(QString::fromUtf8(tekst)) + 24);
  for (TTQBtn* b : {btnFortsaet, btnImportLog, btnVisKommaFil, btnSletKommafil, btnPrint}) b->setMinimumWidth(bredde);
  knapper->addStretch();
  btnFortsaet->setDefault(true);
  btnPrint->setEnabled(false);
  top->addLayout(knapper);
  layout->addLayout(top);
  auto* navne = new QHBoxLayout();
  lblFilnavn = new QLabel("Filnavn:", this);
  lFileName = new QLabel(this);
  lFileName->setObjectName("lFileName");
  navne->addWidget(lblFilnavn);
  navne->addWidget(lFileName, 1);
  layout->addLayout(navne);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont mono("Liberation Mono");
  mono.setStyleHint(QFont::Monospace);
  Memo->setFont(mono);
  layout->addWidget(Memo, 1);
  SetClientWidth(560);
  resize(560, height());
  SetFilVist(false);
  connect(btnFortsaet, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnImportLog, &QPushButton::clicked, this, [this] { btnImportLogClick(); });
  connect(btnVisKommaFil, &QPushButton::clicked, this, [this] { btnVisKommaFilClick(); });
  connect(btnSletKommafil, &QPushButton::clicked, this, [this] { btnSletKommafilClick(); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
}

int TVisImportFejl::FormHeight(bool fileShown, int dpi) {
  const int h = fileShown ? cHoejdeAaben : cHoejdeLukket;
  return dpi > 96 ? static_cast<int>(std::lround(h * 1.25)) : h;
}

void TVisImportFejl::SetFilVist(bool vist) {
  Memo->setVisible(vist);
  lblFilnavn->setVisible(vist);
  lFileName->setVisible(vist);
  btnPrint->setEnabled(vist);
  if (!vist) {
    Memo->setEnabled(false);
    Memo->clear();
  }
  const int h = FormHeight(vist, TTQBtn::ScreenDpi());
  SetClientHeight(h);
  resize(width(), h);
}

void TVisImportFejl::VisFil(const std::string& fil) {
  SetFilVist(true);
  lFileName->setText(Q(UpperStr(fil)));
  if (!PathExists(fil)) {
    ShowInfo("Filen " + fil + " kunne ikke findes...");
    return;
  }
  std::string found;
  FindPathNoCase(fil, found);
  std::string bytes, afvist;
  if (ReadTextFile(found, bytes, &afvist) != 0) {
    ShowError(!afvist.empty() ? afvist : "Kan ikke hente " + fil + ".");
    Memo->clear();
    return;
  }
  Memo->setEnabled(true);
  Memo->setPlainText(Q(Cp1252ToUtf8(bytes)));
  Memo->setFocus();
}

void TVisImportFejl::SkjulFil() {
  SetFilVist(false);
  btnImportLog->setText("&Vis importlog");
  btnVisKommaFil->setText("Vis &kommafil");
  LogState = KommaState = 0;
}

void TVisImportFejl::btnImportLogClick() {
  if (LogState == 1) {
    SkjulFil();
    return;
  }
  VisFil(LogFil);
  btnImportLog->setText("&Vis ikke importlog");
  LogState = 1;
  btnVisKommaFil->setText("Vis &kommafil");
  KommaState = 0;
}

void TVisImportFejl::btnVisKommaFilClick() {
  if (KommaState == 1) {
    SkjulFil();
    return;
  }
  VisFil(KommaFil);
  btnVisKommaFil->setText("Vis ikke &kommafil");
  KommaState = 1;
  btnImportLog->setText("&Vis importlog");
  LogState = 0;
}

void TVisImportFejl::btnSletKommafilClick() {
  EraseFileOk(KommaFil);
  btnSletKommafil->setEnabled(false);
  btnVisKommaFil->setEnabled(false);
  btnVisKommaFil->setText("Vis &kommafil");
}

void TVisImportFejl::btnPrintClick() {
  TTQPrinter& printer = TQPrinter();
  if (!ShowJobPrintDialog(printer, "Importfejl", RunSystemDialog)) return;
  TBusyScope travl;
  btnPrint->setEnabled(false);
  TPdfFilBesked besked(printer);
  auto f = AssignTQPrn(printer);
  f->Rewrite();
  printer.GetCanvas().Font.Name = "Liberation Mono";
  printer.GetCanvas().Font.SetSize(10);
  const QStringList linjer = Memo->toPlainText().split('\n');
  for (const QString& l : linjer) f->WriteLn(l.toStdString());
  f->Close();
  btnPrint->setEnabled(true);
  besked.Tell();
}

void ShowImportFejl(const std::string& logFil, const std::string& kommaFil) {
  TVisImportFejl w;
  w.LogFil = logFil;
  w.KommaFil = kommaFil;
  w.ShowModal();
}

namespace {

void VisKommaImport(TMainForm& m) {
  // On the heap: the main window may be freed under it (the program's end), and it with it.
  auto* f = new TfImportK(&m);
  f->Session = &m.Session;
  f->Shell = m.Shell;
  f->DataFolder = m.KundeFolder();
  f->KundeFilNavn = m.KundeFilIBrug();
  f->MarkChanged = [&m] { m.SetDataChanged(true); };
  RunHeapDialog(f, [](TfImportK&, TModalResult) {});
}

}  // namespace

void RegisterKommaImport() {
  VinduesFabrikker().KommaImport = VisKommaImport;
  VinduesFabrikker().ImportFejl = ShowImportFejl;
}
