// The transfer dialogs "Overfør fra tidligere indkomstår".
#include "taxmodule/exchange/uimport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>
#include <filesystem>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/kundesession.h"
#include "data/prvdlbnr.h"
#include "data/stamdatarec.h"
#include "platform/findfile.h"
#include "platform/folders.h"
#include "taxmodule/exchange/utidligerefiler.h"
#include "taxmodule/shell/sdimain.h"

namespace {

constexpr const char* cCaption = "Overfør fra tidligere indkomstår";

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }

QCheckBox* Boks(QWidget* owner, const char* name) {
  auto* b = new QCheckBox(owner);
  b->setObjectName(name);
  return b;
}

}  // namespace

// ---- The shared part ----

TfOverfoerValg::TfOverfoerValg(const TNavne& navne, QWidget* owner) : TfOIBaseDialog(owner) {
  SetCaption(cCaption);
  SetBorderStyle(TBorderStyle::bsDialog);
  ChkA = Boks(this, navne.A);
  ChkB = Boks(this, navne.B);
  ChkC = Boks(this, navne.C);
  ChkD = Boks(this, navne.D);
  for (QCheckBox* b : {ChkA, ChkB, ChkC, ChkD})
    connect(b, &QCheckBox::toggled, this, [this, b](bool on) {
      if (on) Afkryds(b);
      UpdateOverfoerBtn();
    });
  ImportBtn = new QPushButton(QString::fromUtf8("&Overfør"), this);
  ImportBtn->setObjectName("ImportBtn");
  ImportBtn->setDefault(true);
  CancelBtn = new QPushButton("Annuller", this);
  CancelBtn->setObjectName("CancelBtn");
  connect(ImportBtn, &QPushButton::clicked, this, [this] {
    if (ValidateInput()) SetModalResult(TModalResult::mrOk);
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
}

void TfOverfoerValg::Afkryds(QCheckBox* box) {
  // D stands alone; A and B exclude each other; C goes with A or B.
  auto clear = [](std::initializer_list<QCheckBox*> boxes) {
    for (QCheckBox* b : boxes) b->setChecked(false);
  };
  if (box == ChkA) clear({ChkB, ChkD});
  else if (box == ChkB) clear({ChkA, ChkD});
  else if (box == ChkC) clear({ChkD});
  else clear({ChkA, ChkB, ChkC});
}

QWidget* TfOverfoerValg::LavBemaerk() {
  auto* note = new QGroupBox(QString::fromUtf8(" Bemærk "), this);
  auto* l = new QVBoxLayout(note);
  auto* tekst = new QLabel(QString::fromUtf8("De overførte data overskriver hvad der måtte være indtastet i forvejen. "
                                             "Du kan ikke senere fortryde overførslen."),
                           note);
  tekst->setWordWrap(true);
  l->addWidget(tekst);
  return note;
}

void TfOverfoerValg::GetValg(TOverfoerValg& valg) const {
  valg.Person2007 = ChkA->isChecked();
  valg.Person2008 = ChkB->isChecked();
  valg.Ejendom2008 = ChkC->isChecked();
  valg.Ureguleret2008 = ChkD->isChecked();
}

bool TfOverfoerValg::Execute() { return ShowModal() == TModalResult::mrOk; }

// ---- By customer and serial number ----

TfImport::TfImport(QWidget* owner)
    : TfOverfoerValg({"chkForskudForrigeAar", "chkForskudSidsteAar", "chkEjendomSidsteAar", "chkAlleIndkomster"}, owner) {
  SetName("fImport");
  HelpContext = 600;
  auto* layout = new QVBoxLayout(this);
  auto* gruppe = new QGroupBox(QString::fromUtf8(" Overførsel "), this);
  auto* g = new QGridLayout(gruppe);
  g->addWidget(new QLabel(QString::fromUtf8("Overfør data fra kundenummer/-id"), gruppe), 0, 0);
  edKuNr = new QLineEdit(gruppe);
  edKuNr->setObjectName("edKuNr");
  g->addWidget(edKuNr, 0, 1, 1, 2);
  g->addWidget(new QLabel(QString::fromUtf8("med løbenummer"), gruppe), 1, 0);
  edLbNr = new QLineEdit(gruppe);
  edLbNr->setObjectName("edLbNr");
  edLbNr->setMaximumWidth(40);
  g->addWidget(edLbNr, 1, 1);
  g->addWidget(new QLabel(QString::fromUtf8("Data overføres fra indkomståret "), gruppe), 2, 0);
  lblForrige = new QLabel("ffff", gruppe);
  lblForrige->setObjectName("lblForrige");
  lblSidste = new QLabel("ssss", gruppe);
  lblSidste->setObjectName("lblSidste");
  g->addWidget(lblForrige, 2, 1);
  g->addWidget(lblSidste, 2, 2);
  g->addWidget(new QLabel("Forskudsskema (Indkomster/Fradrag)", gruppe), 3, 0);
  g->addWidget(ChkA, 3, 1);
  g->addWidget(ChkB, 3, 2);
  g->addWidget(new QLabel("Forskudsskema (Ejendomme)", gruppe), 4, 0);
  g->addWidget(ChkC, 4, 2);
  g->addWidget(new QLabel("Skattemodul (Alle indkomster og fradrag\n samt ejendomme overføres ureguleret)", gruppe), 5, 0);
  g->addWidget(ChkD, 5, 2);
  layout->addWidget(gruppe);
  layout->addWidget(LavBemaerk());
  auto* knapper = new QHBoxLayout();
  knapper->addStretch();
  knapper->addWidget(ImportBtn);
  knapper->addWidget(CancelBtn);
  layout->addLayout(knapper);
  UpdateOverfoerBtn();
  FitToLayout();
}

void TfImport::Init(const std::string& forrigeAar, const std::string& sidsteAar, const std::string& kundeNr) {
  lblForrige->setText(Q(ReplaceAllStr("ffff", forrigeAar, lblForrige->text().toStdString())));
  lblSidste->setText(Q(ReplaceAllStr("ssss", sidsteAar, lblSidste->text().toStdString())));
  edLbNr->setText("1");
  edKuNr->setText(Q(CopyBefore(kundeNr, ".")));
}

std::string TfImport::GetKundeNr() const { return CopyBefore(S(edKuNr), "."); }
std::string TfImport::GetLoebeNr() const { return S(edLbNr); }

std::string TfImport::AarsFil(int aar) const {
  return AddBackSlash(DataSti) + std::to_string(aar) + "/" + GetKundeNr() + "." + std::to_string(aar % 10) + "D" +
         GetLoebeNr();
}
std::string TfImport::GetForrigeAarsFil() const { return AarsFil(cIndkomstAar - 2); }
std::string TfImport::GetSidsteAarsFil() const { return AarsFil(cIndkomstAar - 1); }

bool TfImport::ValidateInput() {
  std::string lb = TrimBlanks(S(edLbNr));
  if (lb.empty()) lb = "0";
  // Anything but a whole number above 0 is refused with the same message.
  int nr = 0;
  const auto r = std::from_chars(lb.data(), lb.data() + lb.size(), nr);
  if (r.ec != std::errc() || r.ptr != lb.data() + lb.size() || nr <= 0) {
    ShowError("Løbenummer skal være mellem 1 og 9.");
    edLbNr->setFocus();
    return false;
  }
  if (S(edKuNr).empty()) {
    ShowError("Kundenummer skal udfyldes.");
    edKuNr->setFocus();
    return false;
  }
  return true;
}

void TfImport::UpdateOverfoerBtn() {
  ImportBtn->setEnabled(ChkA->isChecked() || ChkB->isChecked() || ChkC->isChecked() || ChkD->isChecked());
}

// ---- By file name ----

TfImportNy::TfImportNy(QWidget* owner)
    : TfOverfoerValg({"chkIndkomstForrige", "chkIndkomstSidste", "chkEjendomme", "chkUreguleret"}, owner) {
  SetName("fImportNy");
  auto* layout = new QVBoxLayout(this);
  auto* gruppe = new QGroupBox(QString::fromUtf8(" Overfør "), this);
  auto* g = new QGridLayout(gruppe);
  g->addWidget(new QLabel(QString::fromUtf8("Data overføres fra indkomståret"), gruppe), 0, 0);
  lblTilForrige = new QLabel(Q(std::to_string(cIndkomstAar - 2)), gruppe);
  lblTilForrige->setObjectName("lblTilForrige");
  lblTilSidste = new QLabel(Q(std::to_string(cIndkomstAar - 1)), gruppe);
  lblTilSidste->setObjectName("lblTilSidste");
  g->addWidget(lblTilForrige, 0, 1);
  g->addWidget(lblTilSidste, 0, 2);
  g->addWidget(new QLabel("Forskudsskema (Indkomster/Fradrag)", gruppe), 1, 0);
  g->addWidget(ChkA, 1, 1);
  g->addWidget(ChkB, 1, 2);
  g->addWidget(new QLabel("Forskudsskema (Ejendomme)", gruppe), 2, 0);
  g->addWidget(ChkC, 2, 2);
  g->addWidget(new QLabel(QString::fromUtf8("Alle indkomster og fradrag samt ejendomme overføres ureguleret"), gruppe),
               3, 0);
  g->addWidget(ChkD, 3, 2);
  g->addWidget(new QLabel(QString::fromUtf8("Data overføres fra..."), gruppe), 4, 0, 1, 3);
  auto fil = [&](int row, int aar, QLabel*& lbl, const char* lblNavn, QLineEdit*& ed, const char* edNavn,
                 QPushButton*& btn, const char* btnNavn) {
    lbl = new QLabel(Q(std::to_string(aar)), gruppe);
    lbl->setObjectName(lblNavn);
    g->addWidget(lbl, row, 0);
    ed = new QLineEdit(gruppe);
    ed->setObjectName(edNavn);
    ed->setMinimumWidth(320);
    g->addWidget(ed, row, 1, 1, 2);
    btn = new QPushButton(QString::fromUtf8("Gennemse..."), gruppe);
    btn->setObjectName(btnNavn);
    g->addWidget(btn, row, 3);
    QLineEdit* felt = ed;
    connect(ed, &QLineEdit::textChanged, this, [this] { UpdateOverfoerBtn(); });
    connect(btn, &QPushButton::clicked, this, [this, felt, aar] { BrowseKundeFil(felt, aar); });
  };
  fil(5, cIndkomstAar - 1, lblFraSidste, "lblFraSidste", edSidste, "edSidste", btnHentSidste, "btnHentSidste");
  fil(6, cIndkomstAar - 2, lblFraForrige, "lblFraForrige", edForrige, "edForrige", btnHentForrige, "btnHentForrige");
  layout->addWidget(gruppe);
  layout->addWidget(LavBemaerk());
  auto* knapper = new QHBoxLayout();
  knapper->addStretch();
  knapper->addWidget(ImportBtn);
  knapper->addWidget(CancelBtn);
  layout->addLayout(knapper);
  Gennemse = [this](int year, const std::string& start) {
    TTidligereFiler filer;
    filer.DataFolder = std::filesystem::path(KundeFil).parent_path().string();
    return filer.Gennemse(year, start);
  };
  UpdateOverfoerBtn();
  FitToLayout();
}

void TfImportNy::LoadFromKundeFil(const std::string& kundeFil) {
  KundeFil = kundeFil;
  std::unique_ptr<TPrvdOverfoerselObj> blok = LoadOverfoerselOrNew(kundeFil);
  const std::string sidste = blok->SidsteAar->GetValue(), forrige = blok->ForrigeAar->GetValue();
  edSidste->setText(Q(sidste.empty() ? FindSidsteAarsFil(kundeFil) : sidste));
  edForrige->setText(Q(forrige.empty() ? FindForrigeAarsFil(kundeFil) : forrige));
  UpdateOverfoerBtn();
}

void TfImportNy::BrowseKundeFil(QLineEdit* felt, int year) {
  const std::string valgt = Gennemse ? Gennemse(year, S(felt)) : std::string();
  if (!valgt.empty()) felt->setText(Q(valgt));
}

bool TfImportNy::ValidateInput() {
  if (ChkA->isChecked() || ChkB->isChecked() || ChkC->isChecked() || ChkD->isChecked()) return true;
  ShowInfo("Der er ikke valgt noget at overføre. Sæt kryds ved det, der skal overføres, eller vælg Annuller.");
  return false;
}

std::string TfImportNy::GetSidste() const { return S(edSidste); }
std::string TfImportNy::GetForrige() const { return S(edForrige); }

void TfImportNy::UpdateOverfoerBtn() {
  if (!edSidste || !edForrige) return;  // during construction
  if (ChkA->isChecked() && !IsTidligereAarsKundeFil(GetForrige(), 2)) {
    ImportBtn->setEnabled(false);
    return;
  }
  if (ChkB->isChecked() || ChkC->isChecked() || ChkD->isChecked()) {
    ImportBtn->setEnabled(IsTidligereAarsKundeFil(GetSidste(), 1));
    return;
  }
  ImportBtn->setEnabled(true);
}

// ---- Free routines ----

std::string FindSidsteAarsFil(const std::string& kundeFil) {
  return TKVTidligereFiler::DefaultFileName(kundeFil, cIndkomstAar - 1);
}
std::string FindForrigeAarsFil(const std::string& kundeFil) {
  return TKVTidligereFiler::DefaultFileName(kundeFil, cIndkomstAar - 2);
}

bool IsTidligereAarsKundeFil(const std::string& fileName, int yearsBack) {
  if (fileName.empty()) return false;
  return IsKundeFilForAar(fileName, cIndkomstAar - yearsBack,
                          [](const TStamdataRec& r) { return r.SkplStart[0]; });
}

namespace {

bool VisImport(TMainForm& m, const std::string& kundeNr, TOverfoerValg& valg) {
  TfImport dlg;
  dlg.DataSti = m.Session.GlobalData().DataSti;
  dlg.Init(std::to_string(cIndkomstAar - 2), std::to_string(cIndkomstAar - 1), kundeNr);
  if (!dlg.Execute()) return false;
  dlg.GetValg(valg);
  valg.Kilde2007 = dlg.GetForrigeAarsFil();
  valg.Kilde2008 = dlg.GetSidsteAarsFil();
  return true;
}

bool VisImportNy(TMainForm&, const std::string& kundeSti, TOverfoerValg& valg) {
  TfImportNy dlg;
  dlg.LoadFromKundeFil(kundeSti);
  if (!dlg.Execute()) return false;
  dlg.GetValg(valg);
  valg.Kilde2007 = dlg.GetForrige();
  valg.Kilde2008 = dlg.GetSidste();
  return true;
}

}  // namespace

void RegisterOverfoerFraTidligereAar() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.OverfoerFraTidligereAar = VisImport;
  f.OverfoerFraTidligereAarNy = VisImportNy;
  f.TidligereFiler = [](TMainForm& m) {
    TTidligereFiler filer;
    filer.DataFolder = m.DataFolder();
    filer.Execute(m.KundeSti(), cIndkomstAar);
  };
}
