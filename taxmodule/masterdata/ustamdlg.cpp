// The master data dialog.
#include "taxmodule/masterdata/ustamdlg.h"

#include <QApplication>
#include <QPointer>
#include <memory>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include "base/exception.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/satstekst.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "data/dageperiode.h"
#include "data/helaar.h"
#include "data/kommunenr.h"
#include "data/postbykomlink.h"
#include "kit/controls/postbykomcombo.h"
#include "kit/widgets/application.h"
#include "kit/widgets/entryfield.h"
#include "kit/widgets/msgdlg.h"
#include "kit/widgets/tabs.h"
#include "taxcalc/validation/stamkontrol.h"
#include "taxmodule/kundeservice.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/masterdata/uselvdefny.h"
#include "kit/widgets/heldflag.h"

namespace {

constexpr const char* cPerson2Cpr = "1010700000";
constexpr const char* cDatoMaske = "99.99.9999";
constexpr const char* cCprMaske = "999999-9999";
constexpr const char* cAlderNavn = "Efterlønsmodtager eller førtidspensionist";
constexpr const char* cDefaultAdresse = "DefaultAdresse";

// Only what the user typed counts: a date field that shows nothing but its dots is empty.
bool ErTomDato(const std::string& t) {
  for (char c : t)
    if (c != '.' && c != ' ') return false;
  return true;
}

std::string Cifre(const std::string& t) {
  std::string r;
  for (char c : t)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// A short string replaced only when its text changes, so bytes past the length stay.
template <std::size_t N>
TShortStr<N> MedTekst(TShortStr<N> s, const std::string& text) {
  if (s.Get() != text) s.Set(text);
  return s;
}

// A list index from a stored value; a value the control cannot show is a range error.
int IndexAf(int value, int count) {
  if (value < -1 || value >= count) throw ERangeError("Range check error");
  return value;
}

QLabel* Etiket(const std::string& text, QWidget* parent, int x, int y, int w = 0) {
  auto* l = new QLabel(QString::fromStdString(text), parent);
  l->move(x, y);
  if (w > 0) l->resize(w, 17);
  else l->adjustSize();
  return l;
}

QLineEdit* Felt(QWidget* parent, int x, int y, int w, int maxLen) {
  auto* e = new QLineEdit(parent);
  e->setGeometry(x, y, w, 21);
  e->setMaxLength(maxLen);
  return e;
}

QCheckBox* Boks(const std::string& text, QWidget* parent, int x, int y, int w) {
  auto* c = new QCheckBox(QString::fromStdString(text), parent);
  c->setGeometry(x, y, w, 19);
  return c;
}

std::string SatsTekst(double v) { return FormatSats(v, 6); }

}  // namespace

// ---- TRadioGroup ----

TRadioGroup::TRadioGroup(const std::string& caption, const std::vector<std::string>& items, QWidget* parent)
    : QGroupBox(QString::fromStdString(caption), parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(2);
  auto* group = new QButtonGroup(this);
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(QString::fromStdString(items[i]), this);
    layout->addWidget(b);
    group->addButton(b, static_cast<int>(i));
    Buttons.push_back(b);
  }
  connect(group, &QButtonGroup::idClicked, this, [this](int) {
    if (OnClick) OnClick();
  });
}

int TRadioGroup::ItemIndex() const {
  for (std::size_t i = 0; i < Buttons.size(); ++i)
    if (Buttons[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < static_cast<int>(Buttons.size())) {
    Buttons[index]->setChecked(true);
    return;
  }
  QButtonGroup* g = Buttons.empty() ? nullptr : Buttons[0]->group();
  if (g) g->setExclusive(false);
  for (QRadioButton* b : Buttons) b->setChecked(false);
  if (g) g->setExclusive(true);
}

void TRadioGroup::Click(int index) {
  SetItemIndex(index);
  if (OnClick) OnClick();
}

// ---- Building ----

TfStamData::TfStamData(QWidget* owner, uint16_t indkomstAar, double begrPct, IStamDataKunde& kunde,
                       TPostByKomLink& link1, TPostByKomLink& link2)
    : TForm(owner), FAar(indkomstAar), FBegrPctStd(begrPct), FKunde(kunde), Link{&link1, &link2} {
  SetName("fStamData");
  SetCaption("Stamdata for xx");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 50000;
  onbStamdata = new TNotebook(this);
  onbStamdata->setObjectName("onbStamdata");
  onbStamdata->setGeometry(4, 4, 664, 512);
  auto* p1 = new QWidget;
  auto* p2 = new QWidget;
  auto* p3 = new QWidget;
  onbStamdata->addTab(p1, "&Adresseoplysninger");
  onbStamdata->addTab(p2, "&Udvidet");
  onbStamdata->addTab(p3, "&Dødsbo");
  BuildAdressePage(p1);
  BuildUdvidetPage(p2);
  BuildDoedsboPage(p3);
  onbStamdata->OnChanging = [this] { return onbStamdataPageChange(); };
  onbStamdata->OnChange = [this] { onbStamdataPageChanged(); };

  GemKommBtn = new QPushButton("Gem &kommune", this);
  GemKommBtn->setGeometry(8, 524, 110, 25);
  TQOk1 = new QPushButton("OK", this);
  TQCancel1 = new QPushButton("Annuller", this);
  TQHelp1 = new QPushButton("&Hjælp", this);
  int x = 668 - 3 * 75 - 2 * 6;
  for (QPushButton* b : {TQOk1, TQCancel1, TQHelp1}) {
    b->setGeometry(x, 524, 75, 25);
    x += 81;
  }
  TQOk1->setDefault(true);
  // The cancel button: Escape presses it, with its question when something was changed.
  CancelButton = TQCancel1;
  connect(GemKommBtn, &QPushButton::clicked, this, [this] { GemKommBtnClick(); });
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(TQCancel1, &QPushButton::clicked, this, [this] { TQCancel1Click(); });
  connect(TQHelp1, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  SetBounds(0, 0, 672, 556);
  setFixedSize(672, 556);

  // Construction: person 2's address page waits for the civil status; the surviving-spouse lists.
  onbAdresse->setTabEnabled(1, false);
  for (QComboBox* c : cbEfterlev) c->addItems({"Nej", "Alderspensionist", "Efterlønner mv."});
  VisSelvDef = [](TfSelvDefNy& d) { return d.ShowModal(); };
}

TfStamData::~TfStamData() {
  for (int p = 0; p < 2; ++p) {
    cbxPostNr[p]->SetLink(nullptr);
    cbxByNavn[p]->SetLink(nullptr);
    cbxKommuneNavn[p]->SetLink(nullptr);
    cbxKommuneNr[p]->SetLink(nullptr);
  }
}

TPictureField* TfStamData::DatoFelt(QWidget* parent, int x, int y) {
  auto* f = new TPictureField(parent);
  f->SetMask(TPictureMask(cDatoMaske, TPictureDataType::pdString));
  f->SoftValidation = true;
  f->setGeometry(x, y, 80, 21);
  f->installEventFilter(this);
  return f;
}

void TfStamData::BuildAdressePage(QWidget* page) {
  for (int p = 0; p < 2; ++p) {
    const std::string n = std::to_string(p + 1);
    auto* g = new QGroupBox(QString::fromStdString(" Person " + n + " "), page);
    g->setGeometry(8 + p * 324, 6, 316, 150);
    grpPerson[p] = g;
    Etiket("Cpr-nummer", g, 8, 22);
    edtCprnr[p] = new TPictureField(g);
    edtCprnr[p]->setObjectName(QString::fromStdString("edtCprnrP" + n));
    edtCprnr[p]->SetMask(TPictureMask(cCprMaske, TPictureDataType::pdString));
    edtCprnr[p]->SoftValidation = true;
    edtCprnr[p]->setGeometry(104, 20, 96, 21);
    edtCprnr[p]->installEventFilter(this);
    lblAlder[p] = Etiket("", g, 210, 22, 100);
    Etiket("Navn", g, 8, 48);
    edtNavn[p] = Felt(g, 104, 46, 204, 33);
    edtNavn[p]->setObjectName(QString::fromStdString("edtNavnP" + n));
    Etiket("TastSelv-kode", g, 8, 74);
    edtTastSelv[p] = Felt(g, 104, 72, 96, 20);
    edtTastSelv[p]->setEchoMode(QLineEdit::Password);
    chkKirke[p] = Boks("Medlem af folkekirken ultimo året", g, 8, 98, 300);
    chkKirke[p]->setChecked(true);
    chkEfterloen[p] = Boks("Efterlønsmodtager/Førtidspensionist", g, 8, 122, 300);
    chkEfterloen[p]->setObjectName(QString::fromStdString("chkEfterloenP" + n));
    connect(edtCprnr[p], &QLineEdit::textChanged, this, [this, p] { edtCprnrChange(p); });
    connect(edtTastSelv[p], &QLineEdit::textChanged, this, [this] { edtCprnrChange(0); });
    connect(chkKirke[p], &QCheckBox::toggled, this, [this, p] { chkKirkeClick(p); });
  }
  chkSammeAdresse = Boks("Adresseoplysninger gælder også for  Person 2", page, 8, 160, 316);
  chkSammeAdresse->installEventFilter(this);
  connect(chkSammeAdresse, &QCheckBox::clicked, this, [this] { chkSammeAdresseClick(); });

  onbAdresse = new TNotebook(page);
  onbAdresse->setGeometry(8, 182, 404, 294);
  onbAdresse->addTab(BuildAdresse(0), "Adresse Person &1");
  onbAdresse->addTab(BuildAdresse(1), "Adresse Person &2");

  auto* civil = new QGroupBox(" Civilstand ", page);
  civil->setGeometry(420, 182, 228, 160);
  rbGift = new QRadioButton("&Gift", civil);
  rbGift->setGeometry(10, 22, 200, 19);
  rbUgift = new QRadioButton("Ug&ift", civil);
  rbUgift->setGeometry(10, 44, 200, 19);
  rbSamboende = new QRadioButton("Sa&mboende", civil);
  rbSamboende->setGeometry(10, 66, 200, 19);
  auto* group = new QButtonGroup(civil);
  group->addButton(rbGift);
  group->addButton(rbUgift);
  group->addButton(rbSamboende);
  chkGiftIAar = Boks("Ægteskab indgået i løbet af året", civil, 10, 96, 214);
  chkSamlevUltimo = new QCheckBox("Gift og samlevende ved\nindkomstårets udløb", civil);
  chkSamlevUltimo->setGeometry(10, 120, 214, 34);
  connect(rbGift, &QRadioButton::clicked, this, [this] { rbGiftClick(); });
  connect(rbUgift, &QRadioButton::clicked, this, [this] { rbUgiftClick(); });
  connect(rbSamboende, &QRadioButton::clicked, this, [this] { rbSamboendeClick(); });
}

QWidget* TfStamData::BuildAdresse(int p) {
  auto* w = new QWidget;
  const std::string n = std::to_string(p + 1);
  Etiket("Adresse", w, 8, 10);
  for (int i = 0; i < 4; ++i) edtAdresse[p][i] = Felt(w, 90, 8 + i * 24, 296, 80);
  Etiket("Postnr", w, 8, 108);
  cbxPostNr[p] = new TPostNrComboBox(w);
  cbxPostNr[p]->setGeometry(90, 106, 86, 21);
  Etiket("Bynavn", w, 184, 108);
  cbxByNavn[p] = new TByNavnComboBox(w);
  cbxByNavn[p]->setGeometry(234, 106, 152, 21);
  cbxPostNr[p]->installEventFilter(this);
  cbxByNavn[p]->installEventFilter(this);
  Etiket("Kommunenavn", w, 8, 134);
  cbxKommuneNavn[p] = new TKomNavnComboBox(w);
  cbxKommuneNavn[p]->setGeometry(100, 132, 140, 21);
  cbxKommuneNavn[p]->setObjectName(QString::fromStdString("cbxKommuneNavnP" + n));
  Etiket("Kommunenr", w, 248, 134);
  cbxKommuneNr[p] = new TKomNrComboBox(w);
  cbxKommuneNr[p]->setGeometry(322, 132, 64, 21);
  Etiket("Telefon", w, 8, 160);
  edtTelefon[p] = Felt(w, 90, 158, 150, 20);
  chkAutoKommune[p] = Boks("Foreslå kommune", w, 250, 159, 140);
  chkAutoKommune[p]->setChecked(true);
  auto* satser = new QGroupBox(" Satser ", w);
  satser->setGeometry(8, 186, 180, 66);
  Etiket("Kommune", satser, 10, 20);
  lblKommuneSats[p] = Etiket("0.00", satser, 80, 20, 50);
  lblKommuneSats[p]->setAlignment(Qt::AlignRight);
  Etiket("%", satser, 134, 20);
  Etiket("Kirke", satser, 10, 42);
  lblKirkeSats[p] = Etiket("0.00", satser, 80, 42, 50);
  lblKirkeSats[p]->setAlignment(Qt::AlignRight);
  Etiket("%", satser, 134, 42);
  chkSelvDef[p] = Boks("Anvend selvdefinerede satser", w, 198, 192, 196);
  chkSelvDef[p]->hide();
  btnSelvDef[p] = new QPushButton("&Selvdefinerede satser...", w);
  btnSelvDef[p]->setGeometry(198, 220, 170, 25);
  cbxKommuneNavn[p]->OnChange = [this, p] { cbxKommuneNavnChange(p); };
  cbxKommuneNr[p]->OnChange = [this, p] { cbxKommuneNrChange(p); };
  connect(chkAutoKommune[p], &QCheckBox::clicked, this, [this, p] { chkAutoKommuneClick(p); });
  connect(chkSelvDef[p], &QCheckBox::clicked, this, [this, p] { chkSelvDefClick(p); });
  connect(btnSelvDef[p], &QPushButton::clicked, this, [this, p] { btnSelvDefClick(p); });
  return w;
}

void TfStamData::BuildUdvidetPage(QWidget* page) {
  auto* kirke = new QGroupBox(" Dato for ind-/udmeldelse af folkekirken ", page);
  kirke->setGeometry(8, 6, 316, 76);
  for (int p = 0; p < 2; ++p) {
    lblKirkeSkift[p] = Etiket("", kirke, 10, 24 + p * 26, 150);
    KirkeSkift[p] = DatoFelt(kirke, 170, 22 + p * 26);
  }
  auto* regn = new QGroupBox(" Indkomstår (evt. forskudt) ", page);
  regn->setGeometry(8, 88, 316, 76);
  Etiket("Startdato", regn, 10, 24);
  RegnStart = DatoFelt(regn, 170, 22);
  Etiket("Slutdato", regn, 10, 50);
  RegnSlut = DatoFelt(regn, 170, 48);
  for (int i = 0; i < 2; ++i) {
    auto* rev = new QGroupBox(QString::fromStdString(" Revisor " + std::to_string(i + 1) + " "), page);
    rev->setGeometry(332, 6 + i * 82, 316, 76);
    Etiket("Navn", rev, 10, 24);
    edRevisorNavn[i] = Felt(rev, 60, 22, 246, 50);
    Etiket("Titel", rev, 10, 50);
    edRevisorTitel[i] = Felt(rev, 60, 48, 246, 50);
  }
  auto* delaar = new QGroupBox(" Delårsskattepligtigt (til- eller fraflytning) ", page);
  delaar->setGeometry(8, 170, 640, 112);
  // Right-aligned in the group, so that the whole text shows in any font.
  QLabel* psl14 = Etiket("Vælg helårsindkomst jf. personskattelovens", delaar, 0, 18);
  psl14->move(delaar->width() - 10 - psl14->width(), 18);
  for (int p = 0; p < 2; ++p) {
    const int y = 40 + p * 34;
    Etiket("Person " + std::to_string(p + 1), delaar, 10, y + 2);
    Etiket("Startdato:", delaar, 76, y + 2);
    DelAarStart[p] = DatoFelt(delaar, 140, y);
    Etiket("Slutdato:", delaar, 232, y + 2);
    DelAarSlut[p] = DatoFelt(delaar, 290, y);
    DelAarPsl14[p] = new TRadioGroup("", {"§ 14, stk. 1", "§ 14, stk. 2"}, delaar);
    static_cast<QVBoxLayout*>(DelAarPsl14[p]->layout())->setDirection(QBoxLayout::LeftToRight);
    DelAarPsl14[p]->setGeometry(380, y - 6, 250, 32);
    // A click on a choice only stores it.
    for (TPictureField* f : {DelAarStart[p], DelAarSlut[p]})
      connect(f, &QLineEdit::textEdited, this, [this] { DelAarDatoChange(); });
  }
  auto* div = new QGroupBox(" Diverse oplysninger ", page);
  div->setGeometry(8, 288, 640, 192);
  BegrSkplChk = Boks("Begrænset skattepligtig", div, 10, 22, 180);
  for (int p = 0; p < 2; ++p) {
    Etiket("Person " + std::to_string(p + 1) + ":", div, 210 + p * 140, 24);
    lBegrPct[p] = Etiket("", div, 270 + p * 140, 24, 44);
    lBegrPct[p]->setAlignment(Qt::AlignRight);
    lBegrPctTegn[p] = Etiket("%", div, 318 + p * 140, 24);
  }
  Etiket("Begrænset skattepligtige, der er skattepligtige en del af året: Benyt personfradrag og omregning",
         div, 10, 48, 620);
  for (int p = 0; p < 2; ++p) {
    chkBegrDelAarOmregning[p] = Boks("Person " + std::to_string(p + 1), div, 10 + p * 100, 68, 90);
    chkBegrDelAarOmregning[p]->setEnabled(false);
    connect(chkBegrDelAarOmregning[p], &QCheckBox::clicked, this, [this] { DelAarDatoChange(); });
  }
  Etiket("Efterlevende ægtefælle til en afdød pensionist eller efterlønsmodtager. Tast F1 for hjælp til at vælge",
         div, 10, 96, 620);
  Etiket("Valgt beskatning efter KSL §§ 48 E-F (Forskerordning)", div, 10, 144, 620);
  for (int p = 0; p < 2; ++p) {
    cbEfterlev[p] = new QComboBox(div);
    cbEfterlev[p]->setGeometry(10 + p * 170, 116, 160, 21);
    cbPgf48E[p] = new QComboBox(div);
    cbPgf48E[p]->setGeometry(10 + p * 170, 164, 160, 21);
    cbPgf48E[p]->addItems({"Nej", "Senest 30/6-04", "Tidligst 1/7-04"});
  }
  connect(BegrSkplChk, &QCheckBox::toggled, this, [this] { BegrSkplChkClick(); });
}

void TfStamData::BuildDoedsboPage(QWidget* page) {
  grpDoedsfald = new QGroupBox(" Dødsfald i indkomståret ", page);
  grpDoedsfald->setGeometry(8, 6, 640, 300);
  DodPersonRadio = new TRadioGroup(" Afdød person ", {"Ingen", "Person 1", "Person 2", "Begge"}, grpDoedsfald);
  DodPersonRadio->setGeometry(10, 22, 150, 112);
  BoetRadio = new TRadioGroup(" Boet ", {"Skiftet bo", "Uskiftet bo"}, grpDoedsfald);
  BoetRadio->setGeometry(170, 22, 150, 60);
  skiftetBoArtRadio = new TRadioGroup(" Skiftet bo ", {"Skattepligtigt bo", "Skattefritaget bo"}, grpDoedsfald);
  skiftetBoArtRadio->setGeometry(330, 22, 180, 60);
  SamlivRadio = new TRadioGroup(" Samliv ved dødsfald (for gifte) ", {"Samlevende", "Faktisk adskilt"}, grpDoedsfald);
  SamlivRadio->setGeometry(170, 88, 240, 60);
  PeriodeAfdoedeGrpBx = new QGroupBox(" Dødsdato mv. ", grpDoedsfald);
  PeriodeAfdoedeGrpBx->setGeometry(10, 156, 300, 92);
  Etiket("Dødsdato", PeriodeAfdoedeGrpBx, 90, 20);
  Etiket("Skæringsdato", PeriodeAfdoedeGrpBx, 190, 20);
  for (int p = 0; p < 2; ++p) {
    Etiket("Person " + std::to_string(p + 1), PeriodeAfdoedeGrpBx, 10, 42 + p * 26);
    DoedDato[p] = DatoFelt(PeriodeAfdoedeGrpBx, 90, 40 + p * 26);
    SkaeringsDato[p] = DatoFelt(PeriodeAfdoedeGrpBx, 190, 40 + p * 26);
  }
  GiftIAarDodChk = Boks("Efterlevende ægtefælle gift igen i dødsåret.", grpDoedsfald, 10, 258, 400);
  DodPersonRadio->OnClick = [this] { DodPersonRadioClick(); };
  BoetRadio->OnClick = [this] { BoetRadioClick(); };
  skiftetBoArtRadio->OnClick = [this] { skiftetBoArtRadioClick(); };
}

bool TfStamData::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    // A box or another window taking the focus is no leaving of the field: the CPR number is
    // checked when the user moves on in this window (and when it closes).
    const bool vindueSkift = static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason;
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
    // The postcode left for the next field or a click: its municipality is told at once. A list
    // opening or another window is no leaving.
    for (int p = 0; p < 2; ++p)
      if ((watched == cbxPostNr[p] || watched == cbxByNavn[p]) && grund != Qt::ActiveWindowFocusReason &&
          grund != Qt::PopupFocusReason) {
        QPointer<TfStamData> self(this);
        QTimer::singleShot(0, this, [self, p] {
          if (self) self->PostNrForladt(p);
        });
      }
    if (watched == edtCprnr[0]) { if (!vindueSkift) edtCprnrP1Exit(1); }
    else if (watched == edtCprnr[1]) { if (!vindueSkift) edtCprnrP1Exit(2); }
    else if (watched == chkSammeAdresse) chkSammeAdresseExit();
    else if (auto* f = qobject_cast<TPictureField*>(watched)) DelAar1StartExit(f);
  }
  return TForm::eventFilter(watched, e);
}

// ---- Small helpers ----

std::string TfStamData::Tekst(const QLineEdit* e) { return e->text().toStdString(); }
void TfStamData::SetTekst(QLineEdit* e, const std::string& t) { e->setText(QString::fromStdString(t)); }

std::string TfStamData::Cpr(int p) const { return Cifre(TrimBlanks(Tekst(edtCprnr[p - 1]))); }

void TfStamData::SetCpr(int p, const std::string& digits) {
  TPictureField* f = edtCprnr[p - 1];
  auto shown = f->Mask().Filter(digits);
  SetTekst(f, shown ? *shown : digits);
}

uint8_t TfStamData::Civilstand() const {
  if (rbGift->isChecked()) return 1;
  if (rbUgift->isChecked()) return 2;
  if (rbSamboende->isChecked()) return 3;
  return 0;
}

bool TfStamData::Ugift() const { return rbUgift->isChecked(); }
int TfStamData::Doed() const { return std::max(0, DodPersonRadio->ItemIndex()); }

void TfStamData::Fokus(QWidget* w) {
  FokusFelt = w;
  if (!w) return;
  QPointer<QWidget> target(w);
  QTimer::singleShot(0, w, [target] {
    if (target && target->isEnabled()) target->setFocus();
  });
}

void TfStamData::Vis(int page, QWidget* w) {
  onbStamdata->setCurrentIndex(page);
  Fokus(w);
}

bool TfStamData::ErStartFelt(const TPictureField* f) const {
  return f == DelAarStart[0] || f == DelAarStart[1] || f == KirkeSkift[0] || f == KirkeSkift[1] ||
         f == RegnStart;
}

// ---- Loading, collecting, change test ----

void TfStamData::SetStamdata(const TStamdataRec& rec) {
  Aktiv = false;
  FeltFejl = false;
  FKommuneBevaret = {};
  const THeldFlag slut(FLaeser, this);
  for (int p = 0; p < 2; ++p) {
    cbxPostNr[p]->SetLink(Link[p]);
    cbxByNavn[p]->SetLink(Link[p]);
    cbxKommuneNavn[p]->SetLink(Link[p]);
    cbxKommuneNr[p]->SetLink(Link[p]);
    Link[p]->ActivateLink();
  }
  FRec = rec;
  grpDoedsfald->setTitle(QString::fromStdString(" Dødsfald i indkomståret " + AarTekst() + " "));
  const std::string fil = FKunde.KundeFilNavn();
  SetCaption(fil.empty() || IsTmpFileName(fil) ? "Stamdata" : "Stamdata for " + fil);

  for (int p = 0; p < 2; ++p) {
    VisSatserFraRec(p);
    chkSelvDef[p]->setChecked(FRec.SelvDef[p] != 0);
    chkSelvDef[p]->setVisible(FRec.SelvDef[p] != 0);
    SetTekst(edtNavn[p], p == 0 ? FRec.Navn1.Get() : FRec.Navn2.Get());
    const int32_t cpr = p == 0 ? FRec.CprNr1 : FRec.CprNr2;
    edtCprnr[p]->SetMask(TPictureMask(cCprMaske, TPictureDataType::pdString));
    SetCpr(p + 1, cpr == 0 ? std::string() : CprToStr(cpr));
    VisAlder(p);
    SetTekst(edtTastSelv[p], FRec.TastSelv[p].Get());
    chkEfterloen[p]->setChecked(FRec.FEftLonForPens[p] != 0);
    chkKirke[p]->setChecked(FRec.Medlem[p] != 0);
    cbPgf48E[p]->setCurrentIndex(FRec.Pgf48E[p] ? IndexAf(FRec.Pgf48EArt[p] + 1, 3) : 0);
    VisKirkeLabel(p);
    SetTekst(DelAarStart[p], DateNumToStr(FRec.SkplStart[p], ".", true));
    SetTekst(DelAarSlut[p], DateNumToStr(FRec.SkplSlut[p], ".", true));
    DelAarPsl14[p]->SetItemIndex(FRec.DelAarPsl14[p] == 0xFF ? -1 : IndexAf(FRec.DelAarPsl14[p], 2));
    SetTekst(KirkeSkift[p], DateNumToStr(FRec.IndUdMeldtDato[p], ".", true));
    SetTekst(edtTelefon[p], FRec.Telefon[p].Get());
  }

  chkSammeAdresse->setChecked(FRec.SammeAdresse != 0);
  onbAdresse->setTabEnabled(1, FRec.SammeAdresse == 0);
  chkSamlevUltimo->setChecked(FRec.FSamlevAegte != 0);
  chkGiftIAar->setChecked(FRec.FNyGift != 0);
  BegrSkplChk->setChecked(FRec.FBegrSkpl != 0);
  SetTekst(RegnStart, DateNumToStr(static_cast<uint16_t>(FRec.RegnskPerFra), ".", true));
  SetTekst(RegnSlut, DateNumToStr(static_cast<uint16_t>(FRec.RegnskPerTil), ".", true));
  DodPersonRadio->SetItemIndex(IndexAf(FRec.DodPerson - 1, 4));
  for (int p = 0; p < 2; ++p) {
    SetTekst(DoedDato[p], DateNumToStr(FRec.DoedDato[p], ".", true));
    SetTekst(SkaeringsDato[p], DateNumToStr(FRec.SkaeringsDato[p], ".", true));
  }
  BoetRadio->SetItemIndex(IndexAf(FRec.DodSkifte - 1, 2));
  SamlivRadio->SetItemIndex(IndexAf(FRec.DodSamliv - 1, 2));
  LaeserBoArt = true;
  skiftetBoArtRadio->SetItemIndex(IndexAf(FRec.SkiftetBoArt - 1, 2));
  LaeserBoArt = false;
  GiftIAarDodChk->setChecked(FRec.DodGift != 0);
  for (int p = 0; p < 2; ++p) cbEfterlev[p]->setCurrentIndex(IndexAf(FRec.FEfterLevTilEP[p] - 1, 3));

  // Civil status; the loaded person-2 values stay.
  switch (FRec.CivilSt) {
    case 1: rbGift->setChecked(true); rbGiftClick(); break;
    case 2: rbUgift->setChecked(true); rbUgiftClick(); break;
    case 3: rbSamboende->setChecked(true); rbSamboendeClick(); break;
    default: {
      auto* g = rbGift->group();
      g->setExclusive(false);
      for (QRadioButton* b : {rbGift, rbUgift, rbSamboende}) b->setChecked(false);
      g->setExclusive(true);
    }
  }
  chkSammeAdresse->setEnabled(FRec.CivilSt == 1 || FRec.CivilSt == 3);
  const bool ugift = FRec.CivilSt == 2;
  EnablePerson2(!ugift);

  BeregnDelAar();
  cbPgf48E[0]->setEnabled(cbPgf48E[0]->isEnabled() || cbPgf48E[0]->currentIndex() != 0);
  chkSammeAdresse->setChecked(FRec.SammeAdresse != 0 && !ugift);
  onbAdresse->setTabEnabled(1, chkSammeAdresse->isEnabled() && !chkSammeAdresse->isChecked());
  onbAdresse->setCurrentIndex(0);

  for (QWidget* w : std::initializer_list<QWidget*>{KirkeSkift[1], DelAarStart[1], DelAarSlut[1], cbEfterlev[1]})
    w->setEnabled(!ugift);
  cbPgf48E[1]->setEnabled((cbPgf48E[1]->isEnabled() && !ugift) || cbPgf48E[1]->currentIndex() != 0);
  chkSamlevUltimo->setEnabled(FRec.CivilSt == 1);
  chkGiftIAar->setEnabled(FRec.CivilSt == 1);

  DoedsboRegler(FRec.DodPerson != 1);

  LoadAdresse(0);
  if (!FRec.SammeAdresse) LoadAdresse(1);
  // The address as loaded: leaving its postcode untouched tells nothing (OK still asks).
  for (int p = 0; p < 2; ++p) FKommuneLaest[p] = {SelectorNumber(cbxPostNr[p]->GetText()), cbxKommuneNr[p]->GetNumber()};
  for (int i = 0; i < 2; ++i) {
    SetTekst(edRevisorNavn[i], FRec.RevisorNavn[i].Get());
    SetTekst(edRevisorTitel[i], FRec.RevisorTitel[i].Get());
  }

  for (int p = 0; p < 2; ++p) {
    QCheckBox* b = chkBegrDelAarOmregning[p];
    b->setChecked(FRec.BegrDelAarOmregning[p] != 0);
    b->setEnabled((b->isEnabled() || b->isChecked()) && (p == 0 || !ugift));
  }
  OpdaterDatoFarver();
}

void TfStamData::LoadAdresse(int p) {
  for (int i = 0; i < 4; ++i) SetTekst(edtAdresse[p][i], FRec.Adresse[p][i].Get());
  SetTekst(edtTelefon[p], FRec.Telefon[p].Get());
  chkAutoKommune[p]->setChecked(FRec.AutoKommune[p] != 0 && FRec.PostNr[p] != 0 && !FRec.ByNavn[p].Get().empty());
  Link[p]->SetKomLinkToPostBy(chkAutoKommune[p]->isChecked());
  const uint16_t post = static_cast<uint16_t>(FRec.PostNr[p]);
  const uint16_t nr = static_cast<uint16_t>(FRec.KommuneNr[p]);
  for (auto* c : std::initializer_list<TBaseComboBox*>{cbxPostNr[p], cbxByNavn[p], cbxKommuneNavn[p], cbxKommuneNr[p]})
    c->SetText("");
  // The postcode's town as the postcode data spell it ("Aarhus C" for a stored "Århus C", or for
  // none, as a comma import leaves it) is what the dialog shows: that alone is no change in the
  // change test.
  const auto byVist = [this, p] {
    const std::string vist = cbxByNavn[p]->GetText();
    if (!vist.empty()) FRec.ByNavn[p].Set(vist);
  };
  if (p == 1) {
    Link[1]->InitControls(post, FRec.ByNavn[1].Get(), Link[0]->GetKommuneNavn(nr), nr);
    byVist();
    return;
  }
  const std::string navn = Link[0]->GetKommuneNavn(nr);
  if (Link[0]->GetKommuneNr(navn) >= 0) {
    Link[0]->InitControls(post, FRec.ByNavn[0].Get(), navn, nr);
    byVist();
    return;
  }
  // A new customer's default municipality 0 is none of the year's: the municipality of the
  // default postcode is shown with its rates, so that OK neither warns nor computes without
  // municipal tax.
  if (nr == 0 && !chkSelvDef[0]->isChecked()) {
    const TPostNrByNavnObj key(TListSortType::lstPost, post, "");
    const int32_t at = Link[0]->PostList().IndexOfEqual(&key);
    const auto* entry = at >= 0 ? static_cast<const TPostNrByNavnObj*>(Link[0]->PostList().GetItem(at)) : nullptr;
    if (entry && entry->KomNumre->GetCount() > 0) {
      const uint16_t eget = static_cast<const TKomNrObj*>(entry->KomNumre->GetItem(0))->KomNr;
      const std::string egetNavn = Link[0]->GetKommuneNavn(eget);
      if (Link[0]->GetKommuneNr(egetNavn) >= 0) {
        Link[0]->InitControls(post, FRec.ByNavn[0].Get(), egetNavn, eget);
        VisSatser(0, eget);
        // The suggestion alone is no change in the change test, nor is the town shown.
        FRec.KommuneNr[0] = eget;
        byVist();
        return;
      }
    }
  }
  Link[0]->InitControls(post, "", "", 0xFFFF);
}

void TfStamData::GetStamdata(TStamdataRec& r) {
  auto collectPgf = [&](int p, bool art) {
    const int i = cbPgf48E[p]->currentIndex();
    r.Pgf48E[p] = i > 0 ? 1 : 0;
    if (r.Pgf48E[p] && art) r.Pgf48EArt[p] = static_cast<uint8_t>(i - 1);
  };
  auto collectPeriode = [&](int p) {
    r.SkplStart[p] = StrToDateNum(Tekst(DelAarStart[p]));
    r.SkplSlut[p] = StrToDateNum(Tekst(DelAarSlut[p]));
    r.DelAarPsl14[p] = static_cast<uint8_t>(DelAarPsl14[p]->ItemIndex());
    r.BegrDelAarOmregning[p] = chkBegrDelAarOmregning[p]->isChecked();
    r.IndUdMeldtDato[p] = StrToDateNum(Tekst(KirkeSkift[p]));
    r.Telefon[p] = MedTekst(r.Telefon[p], Tekst(edtTelefon[p]));
    r.SelvDef[p] = chkSelvDef[p]->isChecked();
  };
  auto collectIdentitet2 = [&] {
    r.CprNr2 = StrToCpr(Cpr(2));
    r.Navn2 = MedTekst(r.Navn2, Tekst(edtNavn[1]));
    r.FEftLonForPens[1] = chkEfterloen[1]->isChecked();
    r.Medlem[1] = chkKirke[1]->isChecked();
    r.TastSelv[1] = MedTekst(r.TastSelv[1], Tekst(edtTastSelv[1]));
  };
  r.CprNr1 = StrToCpr(Cpr(1));
  r.Navn1 = MedTekst(r.Navn1, Tekst(edtNavn[0]));
  r.TastSelv[0] = MedTekst(r.TastSelv[0], Tekst(edtTastSelv[0]));
  collectPgf(0, true);
  r.FEftLonForPens[0] = chkEfterloen[0]->isChecked();
  r.Medlem[0] = chkKirke[0]->isChecked();
  collectPeriode(0);

  const bool ugift = Ugift();
  if (r.CivilSt != 2 && ugift) {
    NulstilPerson2Identitet();
    collectIdentitet2();
  } else if (!ugift) {
    collectIdentitet2();
  }
  collectPgf(1, !ugift);
  collectPeriode(1);

  r.SammeAdresse = chkSammeAdresse->isChecked();
  r.FSamlevAegte = chkSamlevUltimo->isChecked();
  r.FNyGift = chkGiftIAar->isChecked();
  r.FBegrSkpl = BegrSkplChk->isChecked();
  r.RegnskPerFra = StrToDateNum(Tekst(RegnStart));
  r.RegnskPerTil = StrToDateNum(Tekst(RegnSlut));
  r.DodPerson = static_cast<uint8_t>(DodPersonRadio->ItemIndex() + 1);
  r.DodSkifte = static_cast<uint8_t>(BoetRadio->ItemIndex() + 1);
  r.DodSamliv = static_cast<uint8_t>(SamlivRadio->ItemIndex() + 1);
  if (r.DodPerson != 1) r.SkiftetBoArt = static_cast<uint8_t>(skiftetBoArtRadio->ItemIndex() + 1);
  r.DodGift = GiftIAarDodChk->isChecked();
  if (const uint8_t c = Civilstand()) r.CivilSt = c;
  for (int p = 0; p < 2; ++p) {
    r.FEfterLevTilEP[p] = static_cast<uint8_t>(cbEfterlev[p]->currentIndex() + 1);
    r.DoedDato[p] = StrToDateNum(Tekst(DoedDato[p]));
    r.SkaeringsDato[p] = StrToDateNum(Tekst(SkaeringsDato[p]));
  }
  CollectAdresse(r, 0);
  for (int i = 0; i < 2; ++i) {
    r.RevisorNavn[i] = MedTekst(r.RevisorNavn[i], Tekst(edRevisorNavn[i]));
    r.RevisorTitel[i] = MedTekst(r.RevisorTitel[i], Tekst(edRevisorTitel[i]));
  }
  CollectAdresse(r, 1);
  FKunde.InitBeregning();
}

void TfStamData::CollectAdresse(TStamdataRec& r, int p) {
  if (p == 1 && (!chkSammeAdresse->isEnabled() || chkSammeAdresse->isChecked())) {
    ::KopierAdresseTilPerson2(r);
    return;
  }
  for (int i = 0; i < 4; ++i) r.Adresse[p][i] = MedTekst(r.Adresse[p][i], Tekst(edtAdresse[p][i]));
  const std::string post = TrimBlanks(cbxPostNr[p]->GetText());
  if (p == 0) r.PostNr[0] = IsAllDigits(post) && post.size() <= 9 ? std::stoi(post) : 0;
  else r.PostNr[1] = SelectorNumber(post);
  r.ByNavn[p] = MedTekst(r.ByNavn[p], cbxByNavn[p]->GetText());
  r.AutoKommune[p] = chkAutoKommune[p]->isChecked();
  r.KommuneNavn[p] = MedTekst(r.KommuneNavn[p], cbxKommuneNavn[p]->GetText());
  r.Satser[p].KommunePct = KommuneSats[p];
  r.Satser[p].KirkePct = KirkeSats[p];
  r.Satser[p].AmtPct = 0;
  r.BegrPct[p] = BegrSats[p];
  const int16_t nr = static_cast<int16_t>(cbxKommuneNr[p]->GetNumber());
  r.KommuneNr[p] = nr;
  r.KommuneIndex[p] = KommuneNrToIndex(nr);
  r.Telefon[p] = MedTekst(r.Telefon[p], Tekst(edtTelefon[p]));
  r.SelvDef[p] = chkSelvDef[p]->isChecked();
}

bool TfStamData::StamdataChanged(const TStamdataRec& r) const {
  const TStamdataRec& c = FRec;
  if (r.CivilSt != c.CivilSt) return true;
  auto identitet = [&](int p) {
    return (p == 0 ? r.CprNr1 != c.CprNr1 || r.Navn1.Get() != c.Navn1.Get()
                   : r.CprNr2 != c.CprNr2 || r.Navn2.Get() != c.Navn2.Get()) ||
           r.TastSelv[p].Get() != c.TastSelv[p].Get() || r.Medlem[p] != c.Medlem[p] ||
           r.FEftLonForPens[p] != c.FEftLonForPens[p];
  };
  auto adresse = [&](int p) {
    for (int i = 0; i < 4; ++i)
      if (r.Adresse[p][i].Get() != c.Adresse[p][i].Get()) return true;
    const int16_t cn = c.KommuneNr[p] == 999 ? 0 : c.KommuneNr[p];
    if (r.PostNr[p] != c.PostNr[p] || r.ByNavn[p].Get() != c.ByNavn[p].Get() || r.KommuneNr[p] != cn ||
        r.Telefon[p].Get() != c.Telefon[p].Get() || r.AutoKommune[p] != c.AutoKommune[p] ||
        r.SelvDef[p] != c.SelvDef[p])
      return true;
    return c.SelvDef[p] && (r.Satser[p].KommunePct != c.Satser[p].KommunePct ||
                            r.Satser[p].KirkePct != c.Satser[p].KirkePct ||
                            r.Satser[p].AmtPct != c.Satser[p].AmtPct);
  };
  auto udvidet = [&](int p) {
    return r.IndUdMeldtDato[p] != c.IndUdMeldtDato[p] || r.SkplStart[p] != c.SkplStart[p] ||
           r.SkplSlut[p] != c.SkplSlut[p] || r.DelAarPsl14[p] != c.DelAarPsl14[p] ||
           r.BegrDelAarOmregning[p] != c.BegrDelAarOmregning[p] || r.FEfterLevTilEP[p] != c.FEfterLevTilEP[p] ||
           r.Pgf48E[p] != c.Pgf48E[p] || r.Pgf48EArt[p] != c.Pgf48EArt[p] || r.BegrPct[p] != c.BegrPct[p];
  };
  const bool ugift = c.CivilSt == 2;
  if (identitet(0) || (!ugift && identitet(1)) || adresse(0) || (!c.SammeAdresse && adresse(1))) return true;
  if (!ugift && r.SammeAdresse != c.SammeAdresse) return true;
  if (c.CivilSt == 1 && (r.FNyGift != c.FNyGift || r.FSamlevAegte != c.FSamlevAegte)) return true;
  if (r.RegnskPerFra != c.RegnskPerFra || r.RegnskPerTil != c.RegnskPerTil) return true;
  for (int i = 0; i < 2; ++i)
    if (r.RevisorNavn[i].Get() != c.RevisorNavn[i].Get() || r.RevisorTitel[i].Get() != c.RevisorTitel[i].Get())
      return true;
  if (udvidet(0) || r.FBegrSkpl != c.FBegrSkpl) return true;
  if (!ugift && udvidet(1)) return true;
  if (r.DodPerson != c.DodPerson || r.DodSkifte != c.DodSkifte || r.SkiftetBoArt != c.SkiftetBoArt ||
      r.DodSamliv != c.DodSamliv || r.DodGift != c.DodGift)
    return true;
  for (int p = 0; p < 2; ++p)
    if (r.DoedDato[p] != c.DoedDato[p] || r.SkaeringsDato[p] != c.SkaeringsDato[p] ||
        r.Ukendt1153[p] != c.Ukendt1153[p] || r.OpdaterSatser[p] != c.OpdaterSatser[p])
      return true;
  return false;
}

// ---- Rates and municipality ----

void TfStamData::VisSatsLabels(int p) {
  lblKommuneSats[p]->setText(QString::fromStdString(SatsTekst(KommuneSats[p])));
  lblKirkeSats[p]->setText(QString::fromStdString(SatsTekst(KirkeSats[p])));
  lBegrPct[p]->setText(QString::fromStdString(SatsTekst(BegrSats[p])));
}

void TfStamData::VisSatserFraRec(int p) {
  KommuneSats[p] = FRec.Satser[p].KommunePct;
  KirkeSats[p] = FRec.Satser[p].KirkePct;
  BegrSats[p] = FRec.BegrPct[p];
  VisSatsLabels(p);
}

void TfStamData::VisSatser(int p, uint16_t komNr) {
  KommuneSats[p] = KirkeSats[p] = 0;
  lblKommuneSats[p]->setText("0.00");
  lblKirkeSats[p]->setText("0.00");
  if (const TSatserObj* s = Link[p]->GetSatser(komNr, FAar)) {
    KommuneSats[p] = s->KomPct;
    KirkeSats[p] = s->KirkePct;
    BegrSats[p] = FBegrPctStd;
    VisSatsLabels(p);
  }
}

void TfStamData::cbxKommuneNavnChange(int p) {
  if (FLaeser) return;
  const int16_t nr = Link[p]->GetKommuneNr(cbxKommuneNavn[p]->GetText());
  if (!chkSelvDef[p]->isChecked()) VisSatser(p, static_cast<uint16_t>(nr));
  if (p == 1) FRec.KommuneNr[1] = nr;
}

void TfStamData::cbxKommuneNrChange(int p) {
  if (FLaeser || chkSelvDef[p]->isChecked()) return;
  VisSatser(p, cbxKommuneNr[p]->GetNumber());
}

void TfStamData::chkAutoKommuneClick(int p) { Link[p]->SetKomLinkToPostBy(chkAutoKommune[p]->isChecked()); }

void TfStamData::CheckKommuneFindes() {
  auto check = [this](int p, const char* text) {
    if (Link[p]->GetKommuneNr(cbxKommuneNavn[p]->GetText()) >= 0) return;
    Prompt().Message(text, TMsgKind::Warning);
    chkAutoKommune[p]->setChecked(false);
    Link[p]->SetKomLinkToPostBy(false);
    cbxKommuneNr[p]->SetText("0");
    cbxKommuneNavn[p]->SetText(Link[p]->GetKommuneNavn(0));
    VisSatser(p, 0);
  };
  check(0, "Den angivne skattekommune for Person 1 er ikke fundet. \r\nDer vælges gennemsnitskommune!");
  if (chkSammeAdresse->isEnabled() && !chkSammeAdresse->isChecked())
    check(1, "Den angivne skattekommune for Person 2 er ikke fundet. \r\nDer vælges gennemsnitskommune");
}

void TfStamData::btnSelvDefClick(int p) {
  std::unique_ptr<TfSelvDefNy> dlg(CreateForm<TfSelvDefNy>(nullptr));
  dlg->VisSatser(lblKommuneSats[p]->text().toStdString(), lblKirkeSats[p]->text().toStdString(),
                 BegrSkplChk->isChecked(), lBegrPct[p]->text().toStdString());
  if (VisSelvDef(*dlg) != TModalResult::mrOk) return;
  double kom = 0, kirke = 0, begr = 0;
  dlg->HentSatser(kom, kirke, begr);
  // A rate left as shown keeps its exact figure: the label rounds to two decimals (a church rate
  // of 0,876 shows as 0,88).
  FRec.Satser[p].KommunePct = dlg->SatsAendret(0) ? kom : KommuneSats[p];
  FRec.Satser[p].KirkePct = dlg->SatsAendret(1) ? kirke : KirkeSats[p];
  FRec.BegrPct[p] = dlg->SatsAendret(2) ? begr : BegrSats[p];
  FRec.SelvDef[p] = 1;
  chkSelvDef[p]->setVisible(true);
  chkSelvDef[p]->setChecked(true);
  VisSatserFraRec(p);
}

void TfStamData::chkSelvDefClick(int p) {
  if (!Aktiv || chkSelvDef[p]->isChecked()) return;
  if (p == 1 && chkSammeAdresse->isChecked()) return;
  const char* q = p == 0 ? "Ønsker du at overskrive de tidligere selvdefinerede skattesatser?"
                         : "Ønsker du at overskrive de selvdefinerede skattesatser?";
  if (Prompt().Ask(q, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes) {
    chkSelvDef[p]->setChecked(true);
    return;
  }
  FRec.SelvDef[p] = 0;
  chkSelvDef[p]->setChecked(false);
  chkSelvDef[p]->hide();
  FRec.BegrPct[p] = FBegrPctStd;
  BegrSats[p] = FBegrPctStd;
  VisSatser(p, cbxKommuneNr[p]->GetNumber());
  if (p == 0 && chkSammeAdresse->isChecked()) VisSatser(1, cbxKommuneNr[0]->GetNumber());
}

void TfStamData::GemKommBtnClick() {
  const std::string post = cbxPostNr[0]->GetText(), nr = cbxKommuneNr[0]->GetText();
  if (TrimBlanks(post).empty() || TrimBlanks(nr).empty()) {
    Prompt().Message("For at gemme skal både postnummer, by og kommune være indtastet.", TMsgKind::Information);
    return;
  }
  if (Prompt().Ask("Ønsker du at gemme det valgte postnummer/by/kommune som standard ved alle kunde-oprettelser?",
                   TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes)
    return;
  // The four in one replacement of the store: a full disk never pairs the new post code with the
  // old town.
  ChangeRegDB(0, GetSettingsRegKey(1, "", cDefaultAdresse), [&](TRegistry& reg) {
    reg.WriteString("PostNr", post);
    reg.WriteString("PostBy", cbxByNavn[0]->GetText());
    reg.WriteString("Kommune", nr);
    reg.WriteBool("AutoSelect", chkAutoKommune[0]->isChecked());
  });
}

void TfStamData::KopierAdresseTilPerson2() {
  for (int i = 0; i < 4; ++i) edtAdresse[1][i]->setText(edtAdresse[0][i]->text());
  edtTelefon[1]->setText(edtTelefon[0]->text());
  const bool was = FLaeser;
  FLaeser = true;
  cbxPostNr[1]->SetText(cbxPostNr[0]->GetText());
  cbxByNavn[1]->SetText(cbxByNavn[0]->GetText());
  cbxKommuneNavn[1]->SetText(cbxKommuneNavn[0]->GetText());
  cbxKommuneNr[1]->SetText(cbxKommuneNr[0]->GetText());
  FLaeser = was;
  chkAutoKommune[1]->setChecked(chkAutoKommune[0]->isChecked());
  chkAutoKommune[1]->setEnabled(chkAutoKommune[0]->isEnabled());
  Link[1]->SetKomLinkToPostBy(chkAutoKommune[1]->isChecked());
  chkSelvDef[1]->setChecked(chkSelvDef[0]->isChecked());
  chkSelvDef[1]->setVisible(chkSelvDef[0]->isVisibleTo(chkSelvDef[0]->parentWidget()));
  btnSelvDef[1]->setEnabled(btnSelvDef[0]->isEnabled());
  KommuneSats[1] = KommuneSats[0];
  KirkeSats[1] = KirkeSats[0];
  BegrSats[1] = BegrSats[0];
  VisSatsLabels(1);
}

void TfStamData::RydAdressePerson2() {
  for (int i = 0; i < 4; ++i) edtAdresse[1][i]->clear();
  edtTelefon[1]->clear();
  const bool was = FLaeser;
  FLaeser = true;
  for (auto* c : std::initializer_list<TBaseComboBox*>{cbxPostNr[1], cbxByNavn[1], cbxKommuneNavn[1], cbxKommuneNr[1]})
    c->SetText("");
  FLaeser = was;
  chkAutoKommune[1]->setChecked(false);
  chkAutoKommune[1]->setEnabled(true);
  chkSelvDef[1]->setChecked(false);
  chkSelvDef[1]->hide();
  btnSelvDef[1]->setEnabled(true);
  KommuneSats[1] = KirkeSats[1] = 0;
  lblKommuneSats[1]->setText("0.00");
  lblKirkeSats[1]->setText("0.00");
}

// ---- Persons ----

void TfStamData::NulstilPerson2Identitet() {
  edtCprnr[1]->SetMask(TPictureMask(cCprMaske, TPictureDataType::pdString));
  SetCpr(2, cPerson2Cpr);
  edtNavn[1]->clear();
  chkKirke[1]->setChecked(true);
  chkEfterloen[1]->setChecked(false);
  edtTastSelv[1]->clear();
}

bool TfStamData::Person2HarData() const {
  if (!chkSammeAdresse->isEnabled()) return false;
  const bool tom = chkSammeAdresse->isChecked() && !chkSelvDef[1]->isChecked() && !chkGiftIAar->isChecked() &&
                   !GiftIAarDodChk->isChecked() && (Doed() == 0 || Doed() == 1) && Cpr(2) == cPerson2Cpr &&
                   Tekst(edtNavn[1]).empty() && Tekst(edtTastSelv[1]).empty() && chkKirke[1]->isChecked() &&
                   !chkEfterloen[1]->isChecked();
  return !tom;
}

void TfStamData::DeaktiverPerson2() {
  EnablePerson2(false);
  edtCprnr[1]->SetMask(TPictureMask());
  edtCprnr[1]->clear();
  chkKirke[1]->setChecked(false);
}

void TfStamData::EnablePerson2(bool on) {
  grpPerson[1]->setEnabled(on);
  for (QWidget* w : grpPerson[1]->findChildren<QWidget*>()) w->setEnabled(on);
}

void TfStamData::AnvendUgift() {
  chkSammeAdresse->setEnabled(false);
  chkSammeAdresse->setChecked(false);
  chkSamlevUltimo->setChecked(false);
  SamlivRadio->setEnabled(false);
  chkGiftIAar->setChecked(false);
  DeaktiverPerson2();
}

void TfStamData::rbGiftClick() {
  if (Aktiv && !chkSammeAdresse->isEnabled()) {
    NulstilPerson2Identitet();
    chkSammeAdresse->setChecked(true);
    chkSammeAdresse->setEnabled(true);
  }
  if (Aktiv) {
    if (!chkSamlevUltimo->isEnabled()) {
      chkGiftIAar->setEnabled(true);
      chkSamlevUltimo->setChecked(true);
      chkSamlevUltimo->setEnabled(true);
    }
    SamlivRadio->setEnabled(Doed() > 0);
    EnablePerson2(true);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{KirkeSkift[1], DelAarStart[1], DelAarPsl14[1], cbEfterlev[1]})
    w->setEnabled(true);
  DelAarSlut[1]->setEnabled(Doed() != 2 && Doed() != 3);
  BeregnDelAar();
  chkBegrDelAarOmregning[1]->setEnabled((BegrSkplChk->isChecked() && DelAarPerson[1]) ||
                                        chkBegrDelAarOmregning[1]->isChecked());
  cbPgf48E[1]->setEnabled(cbPgf48E[1]->currentIndex() != 0 || !BegrSkplChk->isChecked());
  if (isVisible() && !FAktiverer) Fokus(rbGift->isChecked() ? static_cast<QWidget*>(rbGift) : rbSamboende);
  OpdaterDatoFarver();
}

void TfStamData::rbSamboendeClick() {
  rbGiftClick();
  if (!Aktiv) return;
  chkSamlevUltimo->setChecked(false);
  chkSamlevUltimo->setEnabled(false);
  chkGiftIAar->setChecked(false);
  chkGiftIAar->setEnabled(false);
  SamlivRadio->setEnabled(false);
}

void TfStamData::rbUgiftClick() {
  if (Aktiv) {
    if (Person2HarData()) {
      if (Prompt().Ask("Der er tidligere indtastet oplysninger for 2 personer.\r\n\r\nØnskes dette ændret?",
                       TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrNo) == TModalResult::mrYes) {
        NulstilPerson2Identitet();
        RydAdressePerson2();
        FRec.SammeAdresse = 1;
        FRec.SelvDef[1] = 0;
        chkSammeAdresse->setEnabled(false);
        chkSammeAdresse->setChecked(false);
        chkSamlevUltimo->setChecked(false);
        chkGiftIAar->setChecked(false);
        GiftIAarDodChk->setChecked(false);
        if (Doed() == 2) DodPersonRadio->SetItemIndex(0);
        if (Doed() == 3) DodPersonRadio->SetItemIndex(1);
        SamlivRadio->setEnabled(false);
        onbAdresse->setTabEnabled(1, false);
        onbAdresse->setCurrentIndex(0);
        chkSamlevUltimo->setEnabled(false);
        chkGiftIAar->setEnabled(false);
        DeaktiverPerson2();
      } else {
        const TModalResult valg = AskCivilstand();
        QRadioButton* b = valg == TModalResult::mrYes ? rbGift : rbSamboende;
        b->setChecked(true);
        Fokus(b);
        if (b == rbGift) rbGiftClick();
        else rbSamboendeClick();
        return;
      }
    } else {
      AnvendUgift();
      if (isVisible() && !FAktiverer) Fokus(rbUgift);
    }
  }
  if (Ugift())
    for (QWidget* w : std::initializer_list<QWidget*>{KirkeSkift[1], DelAarStart[1], DelAarSlut[1], DelAarPsl14[1],
                                                      cbEfterlev[1], cbPgf48E[1], chkBegrDelAarOmregning[1]})
      w->setEnabled(false);
  OpdaterDatoFarver();
}

TModalResult TfStamData::AskCivilstand() {
  const std::string text =
      "Da du har valgt at bevare oplysningerne om person 2, kan civilstand ikke være ugift.\r\n\r\n"
      "Vælg enten gift eller samboende.";
  // The buttons read "&Gift" and "&Samboende" on screen; scripted and unattended answers keep
  // the Yes/No codes.
  if (dynamic_cast<TQtPrompt*>(&Prompt()))
    return MessageDlg(text, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes, "Vælg civilstand",
                      {"&Gift", "&Samboende"});
  return Prompt().Ask(text, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes);
}

void TfStamData::FormActivate() {
  if (onbStamdata->currentIndex() != pgAdresse || !Aktiv) return;
  std::array<bool, 2> ticked{}, enabled{};
  for (int p = 0; p < 2; ++p) {
    ticked[p] = chkBegrDelAarOmregning[p]->isChecked();
    enabled[p] = chkBegrDelAarOmregning[p]->isEnabled();
  }
  FAktiverer = true;
  if (rbGift->isChecked()) rbGiftClick();
  else if (rbUgift->isChecked()) rbUgiftClick();
  else if (rbSamboende->isChecked()) rbSamboendeClick();
  FAktiverer = false;
  for (int p = 0; p < 2; ++p) {
    chkBegrDelAarOmregning[p]->setChecked(ticked[p]);
    chkBegrDelAarOmregning[p]->setEnabled(enabled[p]);
  }
}

void TfStamData::chkKirkeClick(int p) { VisKirkeLabel(p); }

void TfStamData::VisKirkeLabel(int p) {
  lblKirkeSkift[p]->setText(QString::fromStdString("Person " + std::to_string(p + 1) +
                                                   (chkKirke[p]->isChecked() ? " indmeldt den" : " udmeldt den")));
}

void TfStamData::edtCprnrChange(int p) { VisAlder(p); }

void TfStamData::VisAlder(int p) {
  const std::string cpr = Cpr(p + 1);
  if (cpr.empty()) {
    lblAlder[p]->clear();
    return;
  }
  const int alder = GetAlderFromCpr(EncodeDateNum(31, 12, FAar), cpr);
  lblAlder[p]->setText(QString::fromStdString("Alder: " + std::to_string(alder) + " år"));
  const int pension = GetFolkepensionsalder(cpr);
  chkEfterloen[p]->setText(QString::fromStdString(
      alder < pension ? std::string(cAlderNavn) : "Efterlønsmodtager mv. før " + std::to_string(pension) + "-årsdagen"));
}

void TfStamData::edtCprnrP1Exit(int person) {
  if (FLukSpoergsmaal || FCprTjekkes) return;
  const QScopedValueRollback<bool> tjek(FCprTjekkes, true);
  TPictureField* f = edtCprnr[person - 1];
  std::string s = Cpr(person);
  if (s.empty()) return;
  const char* cFormat = "Fødselsdato-format er forkert (DDMMÅÅ).";
  auto gyldig = [](const std::string& six) {
    uint16_t d, m, y;
    bool ok;
    ParseDateStr(six, d, m, y, ok);
    return ok;
  };
  const std::size_t n = s.size();
  bool fejl = false;
  if (n <= 5) {
    fejl = true;
  } else if (n == 6) {
    if (gyldig(s)) s += "0000";
    else fejl = true;
  } else if (n <= 9) {
    if (!gyldig(s.substr(0, 6))) {
      fejl = true;
    } else if (Prompt().Ask("Der er fejl i det indtastede CPR-nummer. \r\nØnsker du at afslutte CPR-nummer med '0000'?",
                            TMsgKind::Error, TMsgButtons::YesNo, TModalResult::mrYes) == TModalResult::mrYes) {
      s = s.substr(0, 6) + "0000";
    } else {
      Fokus(f);
    }
  } else if (!gyldig(s.substr(0, 6))) {
    fejl = true;
  }
  SetCpr(person, s);
  if (fejl) {
    Prompt().Message(cFormat, TMsgKind::Error);
    FeltFejl = true;
    Fokus(f);
  }
}

// ---- Dates, part-year and limited liability ----

void TfStamData::DelAar1StartExit(TPictureField* f) {
  std::string t = TrimBlanks(Tekst(f));
  if (ErTomDato(t)) {
    t = ErStartFelt(f) ? Start() : Slut();
  } else {
    if (t.size() == 6) t += AarTekst();
    uint16_t d, m, y;
    bool ok;
    ParseDateStr(t, d, m, y, ok);
    const auto dot = t.rfind('.');
    const std::string aar = dot == std::string::npos ? std::string() : t.substr(dot + 1);
    if (ok && dot != std::string::npos) {
      if (aar.size() == 1) t = t.substr(0, dot + 1) + AarTekst().substr(0, 2) + "0" + aar;
      else if (aar.size() == 2) t = t.substr(0, dot + 1) + AarTekst().substr(0, 2) + aar;
    } else if (!ok) {
      ShowDatoFejlBlank("2009");
      FeltFejl = true;
      Fokus(f);
    }
  }
  SetTekst(f, t);
  KopierDoedsdatoer();
  BeregnDelAar();
}

void TfStamData::BeregnDelAar() {
  const int t = Doed();
  auto afviger = [this](int p) {
    return Tekst(DelAarStart[p]) != Start() || Tekst(DelAarSlut[p]) != Slut();
  };
  DelAarPerson[0] = (t == 0 || t == 2) && afviger(0);
  DelAarPerson[1] = !Ugift() && (t == 0 || t == 1) && afviger(1);
  for (int p = 0; p < 2; ++p) DelAarPsl14[p]->setEnabled(DelAarPerson[p] && !BegrSkplChk->isChecked());
}

void TfStamData::BegrSkplChkClick() {
  const bool on = BegrSkplChk->isChecked();
  if (!on) {
    for (int p = 0; p < 2; ++p) {
      FRec.BegrPct[p] = FBegrPctStd;
      BegrSats[p] = FBegrPctStd;
      if (!chkSelvDef[p]->isChecked()) VisSatsLabels(p);
      else lBegrPct[p]->setText(QString::fromStdString(SatsTekst(BegrSats[p])));
    }
  }
  for (int p = 0; p < 2; ++p) {
    lBegrPct[p]->setEnabled(on);
    lBegrPctTegn[p]->setEnabled(on);
  }
  BeregnDelAar();
  BegrOmregning();
}

void TfStamData::BegrOmregning() {
  const bool on = BegrSkplChk->isChecked();
  for (int p = 0; p < 2; ++p) {
    const bool en = DelAarPerson[p] && on;
    chkBegrDelAarOmregning[p]->setEnabled(en);
    if (!en && (p == 0 || !Ugift() || onbStamdata->currentIndex() != pgAdresse))
      chkBegrDelAarOmregning[p]->setChecked(false);
  }
}

void TfStamData::DelAarDatoChange() {
  if (!Aktiv) return;
  if (StrToDateNum(Tekst(DelAarStart[0])) != NoDateNum && StrToDateNum(Tekst(DelAarSlut[0])) != NoDateNum)
    BeregnDelAar();
  const bool on = BegrSkplChk->isChecked();
  for (int p = 0; p < 2; ++p) {
    QCheckBox* b = chkBegrDelAarOmregning[p];
    b->setChecked(b->isChecked() && DelAarPerson[p] && on);
    b->setEnabled(b->isChecked() || (DelAarPerson[p] && on));
  }
}

// ---- Death and estate ----

void TfStamData::KopierDoedsdatoer() {
  const int t = Doed();
  if (t == 1 || t == 3) DelAarSlut[0]->setText(DoedDato[0]->text());
  if (t == 2 || t == 3) DelAarSlut[1]->setText(DoedDato[1]->text());
}

void TfStamData::DoedsboRegler(bool a) {
  if (!a) {
    BoetRadio->SetItemIndex(0);
    skiftetBoArtRadio->SetItemIndex(0);
    SamlivRadio->SetItemIndex(0);
    GiftIAarDodChk->setChecked(false);
  }
  BoetRadio->setEnabled(a);
  GiftIAarDodChk->setEnabled(a);
  PeriodeAfdoedeGrpBx->setEnabled(a);
  SamlivRadio->setEnabled(a && rbGift->isChecked());
  skiftetBoArtRadio->setEnabled(a && BoetRadio->ItemIndex() == 0);
  const int t = Doed();
  const bool skattepligtigt = skiftetBoArtRadio->ItemIndex() == 0;
  const bool uskiftet = BoetRadio->ItemIndex() == 1;
  SkaeringsDato[0]->setEnabled(!uskiftet && t != 0 && (t == 1 || t == 3) && skattepligtigt);
  SkaeringsDato[1]->setEnabled(!uskiftet && t != 0 && (t == 2 || t == 3) && skattepligtigt);
  DoedDato[0]->setEnabled(t == 1 || t == 3);
  DoedDato[1]->setEnabled(t == 2 || t == 3);
  DelAarSlut[0]->setEnabled(t == 0 || t == 2);
  DelAarSlut[1]->setEnabled((t == 0 || t == 1) && !Ugift());
  KopierDoedsdatoer();
  OpdaterDatoFarver();
}

void TfStamData::DodPersonRadioClick() {
  if (!Aktiv) return;
  const int t = Doed();
  for (int p = 0; p < 2; ++p) {
    const bool doed = p == 0 ? (t == 1 || t == 3) : (t == 2 || t == 3);
    if (doed || (p == 1 && Ugift())) continue;
    const std::string slut = Tekst(DelAarSlut[p]);
    if (slut != Slut() && Tekst(DoedDato[p]) != Slut()) {
      char buf[256];
      std::snprintf(buf, sizeof buf,
                    "Slutdato for person %d's skattepligt er udfyldt med %s. Skal dette ændres til skattepligt hele året.",
                    p + 1, slut.c_str());
      if (Prompt().Ask(buf, TMsgKind::Information, TMsgButtons::YesNo, TModalResult::mrYes) == TModalResult::mrYes)
        SetTekst(DelAarSlut[p], Slut());
    }
    SetTekst(DoedDato[p], Slut());
    SetTekst(SkaeringsDato[p], Slut());
  }
  DoedsboRegler(t > 0);
  BeregnDelAar();
}

void TfStamData::BoetRadioClick() {
  if (!Aktiv || BoetRadio->ItemIndex() < 0) return;
  skiftetBoArtRadio->setEnabled(BoetRadio->ItemIndex() == 0);
  DoedsboRegler(true);
}

bool TfStamData::EgenFil() {
  const std::string f = FKunde.KundeFilNavn();
  return !f.empty() && !IsTmpFileName(f);
}

void TfStamData::skiftetBoArtRadioClick() {
  DoedsboRegler(Doed() > 0);
  if (LaeserBoArt || skiftetBoArtRadio->ItemIndex() != 1 || !EgenFil()) return;
  if (FKunde.CheckSkattefriBo()) return;
  const std::string q = "Følgende felter nulstilles ved skattefritaget bo: \r\n\r\n" + FKunde.SkattefriBoFelterTekst() +
                        "\r\n\r\nSkal der vælges skattefritaget bo?";
  if (Prompt().Ask(q, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrNo) == TModalResult::mrYes) {
    FKunde.ResetSkattefriBo();
  } else {
    skiftetBoArtRadio->SetItemIndex(0);
    DoedsboRegler(Doed() > 0);
    Fokus(skiftetBoArtRadio);
  }
}

void TfStamData::OpdaterDatoFarver() {
  for (QWidget* w : std::initializer_list<QWidget*>{KirkeSkift[1], DelAarSlut[0], DelAarStart[1], DelAarSlut[1],
                                                    DoedDato[0], DoedDato[1], SkaeringsDato[0], SkaeringsDato[1],
                                                    cbEfterlev[1]}) {
    QPalette pal = w->palette();
    const QColor base = w->isEnabled() ? QApplication::palette().color(QPalette::Base) : QColor(192, 192, 192);
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Disabled, QPalette::Base, base);
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));
    w->setPalette(pal);
  }
}

// ---- Pages ----

bool TfStamData::onbStamdataPageChange() {
  const bool ok = !FeltFejl;
  FeltFejl = false;
  return ok;
}

void TfStamData::onbStamdataPageChanged() { GemKommBtn->setVisible(onbStamdata->currentIndex() == pgAdresse); }

void TfStamData::chkSammeAdresseClick() {
  if (!Aktiv || !chkSammeAdresse->isEnabled()) return;
  if (!chkSammeAdresse->isChecked()) {
    onbAdresse->setTabEnabled(1, true);
    onbAdresse->setCurrentIndex(1);
    Fokus(edtAdresse[1][0]);
    if (!SammeAdresseAfvist) KopierAdresseTilPerson2();
    SammeAdresseAfvist = false;
    return;
  }
  if (Prompt().Ask("Skal Person 1 og Person 2 have samme adresse?", TMsgKind::Confirmation, TMsgButtons::YesNo,
                   TModalResult::mrYes) == TModalResult::mrYes) {
    onbAdresse->setTabEnabled(1, false);
    onbAdresse->setCurrentIndex(0);
    RydAdressePerson2();
    Fokus(edtAdresse[0][0]);
  } else {
    SammeAdresseAfvist = true;
    chkSammeAdresse->setChecked(false);
    chkSammeAdresseClick();
  }
}

void TfStamData::chkSammeAdresseExit() {
  if (!Aktiv || chkSammeAdresse->isChecked() || !chkSammeAdresse->isEnabled() || onbAdresse->currentIndex() != 0)
    return;
  onbAdresse->setCurrentIndex(1);
  Fokus(edtAdresse[1][0]);
}

// ---- Validation, OK and closing ----

int TfStamData::ValiderStamdata() {
  TBemaerkning bem;
  if (CheckStamdata(FKunde.BlokRec(), FAar, bem)) return 1;
  QApplication::beep();
  const std::string text = "Fejl nr: " + std::to_string(bem.Number) + "\r\n\n" + bem.LineA + bem.LineB + bem.LineC +
                           ". " + "\r\n\n" + "Ønsker du at acceptere de indtastede data alligevel?";
  switch (Prompt().Ask(text, TMsgKind::Warning, TMsgButtons::YesNoCancel, TModalResult::mrCancel)) {
    case TModalResult::mrYes: return 1;
    case TModalResult::mrNo: return 2;
    default:
      FeltFejl = false;
      FokusBemaerkning(bem);
      return 0;
  }
}

void TfStamData::FokusBemaerkning(const TBemaerkning& bem) {
  const int p = bem.Person;
  auto person = [p](const auto& felter) -> QWidget* { return p == 1 || p == 2 ? felter[p - 1] : nullptr; };
  QWidget* civil = rbGift->isChecked() ? static_cast<QWidget*>(rbGift) : rbUgift->isChecked() ? rbUgift : rbSamboende;
  switch (bem.Number) {
    case 1003: Vis(pgAdresse, edtNavn[0]); break;
    case 1201: case 1203: Vis(pgAdresse, edtNavn[1]); break;
    case 1004: Vis(pgAdresse, edtCprnr[0]); break;
    case 1202: case 1204: Vis(pgAdresse, edtCprnr[1]); break;
    case 1005: case 1101: Vis(pgAdresse, civil); break;
    case 1120: Vis(pgAdresse, chkSamlevUltimo); break;
    case 1121: Vis(pgAdresse, chkGiftIAar); break;
    case 1128: Vis(pgAdresse, chkEfterloen[0]); break;
    case 1129: Vis(pgAdresse, chkEfterloen[1]); break;
    case 1006: case 1105: case 1124: case 1125: case 1126: Vis(pgUdvidet, RegnStart); break;
    case 1007: case 1008: case 1106: case 1107: case 1127: Vis(pgUdvidet, RegnSlut); break;
    case 1108: Vis(pgUdvidet, person(KirkeSkift)); break;
    case 1109: case 1113: Vis(pgUdvidet, person(DelAarStart)); break;
    case 1110: Vis(pgUdvidet, person(DelAarSlut)); break;
    case 1134: Vis(pgUdvidet, person(chkBegrDelAarOmregning)); break;
    case 1102: case 1103: case 1104: Vis(pgDoedsbo, BoetRadio); break;
    case 1117: Vis(pgDoedsbo, person(DoedDato)); break;
    case 1118: case 1119: case 1123: Vis(pgDoedsbo, DodPersonRadio); break;
    case 1122: case 1133: Vis(pgDoedsbo, GiftIAarDodChk); break;
    case 25011: case 25012: Vis(pgDoedsbo, p == 1 ? DoedDato[0] : DoedDato[1]); break;
    case 25021: case 25022: Vis(pgDoedsbo, p == 1 ? SkaeringsDato[0] : SkaeringsDato[1]); break;
    default: break;
  }
}

void TfStamData::TQOk1Click() {
  CheckKommuneFindes();
  if (!KommuneUdenforPostNrBevares()) return;
  // Furesø is refused before the values become the reference of the change test: refused after,
  // the next Escape would find nothing changed and drop what was typed.
  if (FuresoeSpaerrer()) return;
  FKunde.NulstilBeregnet();
  KopierDoedsdatoer();
  const THelaarGrundlag helaar = HelaarGrundlag(FRec);
  std::array<bool, 2> skiftet{};
  for (int p = 0; p < 2; ++p) skiftet[p] = IsSkiftetBoPerson(p + 1, FRec.DodPerson, FRec.DodSkifte);
  const uint8_t doedPerson = FRec.DodPerson;
  const uint32_t regnStart = FRec.RegnskPerFra, regnSlut = FRec.RegnskPerTil;
  const bool begr = FRec.FBegrSkpl != 0;

  TStamdataRec& blok = FKunde.BlokRec();
  const TStamdataRec gemt = blok;
  TModalResult resultat = TModalResult::mrNone;
  try {
    GetStamdata(blok);
    const int v = ValiderStamdata();
    resultat = v == 1 ? TModalResult::mrOk : v == 2 ? TModalResult::mrCancel : TModalResult::mrNone;
    if (resultat == TModalResult::mrOk) Konsekvenser(helaar, skiftet, doedPerson, regnStart, regnSlut, begr);
  } catch (...) {
    blok = gemt;
    throw;
  }
  blok = gemt;
  // The confirmed values become the reference of the caller's change test; a discard leaves
  // the dialog without the change question.
  if (resultat == TModalResult::mrOk) GetStamdata(FRec);
  FKasseret = resultat == TModalResult::mrCancel;
  if (resultat != TModalResult::mrNone) SetModalResult(resultat);
}

void TfStamData::Konsekvenser(const THelaarGrundlag& helaar, const std::array<bool, 2>& skiftet, uint8_t doedPerson,
                              uint32_t regnStart, uint32_t regnSlut, bool begr) {
  TStamdataRec& r = FKunde.BlokRec();
  if (HasSkiftetBo(r.DodPerson, r.DodSkifte) &&
      (IsSkiftetBoPerson(1, r.DodPerson, r.DodSkifte) || IsSkiftetBoPerson(2, r.DodPerson, r.DodSkifte))) {
    if (!EgenFil()) FKunde.ClearSkiftetBoMemory();
    else if (FKunde.SkiftetBoExists()) FKunde.LoadSkiftetBo();
  }
  if (!FKunde.KundeAaben()) return;
  for (int p = 1; p <= 2; ++p) {
    const bool nu = IsSkiftetBoPerson(p, r.DodPerson, r.DodSkifte);
    if (nu && !skiftet[p - 1]) {
      const std::string q = "Du har angivet at person " + std::to_string(p) + " er afdød." + "\r\n\r\n" +
                            "Dette vil slette alle indkomstdata for personen," + "\r\n" + "med undtagelse af:" +
                            "\r\n" + " - sømandsindkomst," + "\r\n" + " - uudnyttet underskud samt" + "\r\n" +
                            " - udlandsindkomst." + "\r\n\r\n" + "Ønsker du at slette disse?";
      if (Prompt().Ask(q, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrNo) == TModalResult::mrYes) {
        FKunde.ClearAfdoedPersonData(p);
      } else {
        DodPersonRadio->SetItemIndex(doedPerson - 1);
        r.DodPerson = doedPerson;
      }
    } else if (!nu && skiftet[p - 1] && EgenFil()) {
      FKunde.ResetSkiftetBoPerson(p);
    }
    // The estate block keeps no period values (each estate computation takes them from the
    // master data), so only the business record's estate amounts are left to clear.
    if (!IsSkiftetBoPerson(p, r.DodPerson, r.DodSkifte) ||
        !CompareDateToYear(1, FAar, static_cast<uint16_t>(r.RegnskPerFra)))
      FKunde.ClearUdlandPerson(p);
  }
  if (!HasPersonOutsideSkiftetBo(r.CivilSt, r.DodPerson, r.DodSkifte)) FKunde.ClearModulAfhaengighed();
  if (!CompareDateToYear(1, FAar, static_cast<uint16_t>(r.RegnskPerFra)) &&
      (r.RegnskPerFra != regnStart || r.RegnskPerTil != regnSlut))
    ClearPeriodeCeller(FKunde.Kunde());
  if (begr && !r.FBegrSkpl && !IsBegrSkattepligtTom(FKunde.Kunde())) {
    if (Prompt().Ask("Du har tidligere valgt begrænset skattepligt. Ønsker du at slette alle data vedrørende dette?",
                     TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrNo) == TModalResult::mrYes) {
      ClearBegrSkattepligt(FKunde.Kunde(), FKunde.ZediKunde());
      FKunde.ResetVirkBeregning();
    } else {
      BegrSkplChk->setChecked(true);
      r.FBegrSkpl = 1;
    }
  }
  if (!begr && r.FBegrSkpl) {
    std::vector<std::string> arter;
    if (!IsAktieIndkomstTom(FKunde.Kunde())) arter.push_back("aktieindkomster");
    if (!IsSoemandsIndkomstTom(FKunde.Kunde())) arter.push_back("sømandsindkomster");
    if (FKunde.HarUdland()) arter.push_back("udenlandske indkomster");
    if (!arter.empty()) {
      std::string liste = arter[0];
      for (std::size_t i = 1; i < arter.size(); ++i) liste += (i + 1 == arter.size() ? " og " : ", ") + arter[i];
      if (Prompt().Ask("Du har valgt begrænset skattepligt. Ønsker du at slette alle " + liste + "?",
                       TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrNo) == TModalResult::mrYes) {
        ClearAktieIndkomst(FKunde.Kunde());
        ClearSoemandsIndkomst(FKunde.Kunde());
        FKunde.ResetVirkBeregning();
      } else {
        BegrSkplChk->setChecked(false);
        r.FBegrSkpl = 0;
      }
    }
  }
  const int personer = HelaarGenberegningPersoner(helaar, r);
  if (personer >= 0) FKunde.GenberegnHelaar(static_cast<uint8_t>(personer));
}

bool TfStamData::FuresoeSpaerrer() {
  // Only reference data that still know the two former municipalities can offer the choice.
  if (Link[0]->GetKommuneNr("Værløse") < 0 || Link[0]->GetKommuneNr("Farum") < 0) return false;
  const bool p1 = cbxKommuneNr[0]->GetNumber() == 190;
  const bool p2 = !chkSammeAdresse->isChecked() && chkSammeAdresse->isEnabled() && cbxKommuneNr[1]->GetNumber() == 190;
  if (!p1 && !p2) return false;
  const std::string tekst = p1 && p2 ? "Der er valgt Furesø for begge personer\n\rVælg enten Værløse eller Farum"
                            : p1     ? "Der er valgt Furesø for person 1\n\rVælg enten Værløse eller Farum"
                                     : "Der er valgt Furesø for person 2\n\rVælg enten Værløse eller Farum";
  Prompt().Message(tekst, TMsgKind::Information);
  onbStamdata->setCurrentIndex(pgAdresse);
  const int p = p1 ? 0 : 1;
  onbAdresse->setCurrentIndex(p);
  Fokus(cbxKommuneNavn[p]);
  return true;
}

std::string TfStamData::PostNrUdenforKommune(int p, uint16_t& hjem) const {
  hjem = 0;
  if (p == 1 && !(chkSammeAdresse->isEnabled() && !chkSammeAdresse->isChecked())) return {};
  const uint16_t post = SelectorNumber(cbxPostNr[p]->GetText());
  const uint16_t nr = cbxKommuneNr[p]->GetNumber();
  if (FKommuneBevaret[p] == std::make_pair(post, nr)) return {};
  const TPostNrByNavnObj key(TListSortType::lstPost, post, "");
  const int32_t at = Link[p]->PostList().IndexOfEqual(&key);
  const auto* entry = at >= 0 ? static_cast<const TPostNrByNavnObj*>(Link[p]->PostList().GetItem(at)) : nullptr;
  // An unknown postcode or municipality has its own warnings; the postcode's own municipalities
  // need no word.
  if (!entry || entry->KomNumre->GetCount() == 0 || Link[p]->GetKommuneNavn(nr).empty()) return {};
  std::string hjemme;
  for (int32_t k = 0; k < entry->KomNumre->GetCount(); ++k) {
    const uint16_t n = static_cast<const TKomNrObj*>(entry->KomNumre->GetItem(k))->KomNr;
    if (n == nr) return {};
    if (Link[p]->GetKommuneNavn(n).empty()) continue;
    if (!hjem) hjem = n;
    hjemme += (hjemme.empty() ? "" : ", ") + Link[p]->GetKommuneNavn(n) + " (" + std::to_string(n) + ")";
  }
  const bool egenAdresse2 = chkSammeAdresse->isEnabled() && !chkSammeAdresse->isChecked();
  const std::string hvem = p == 1 ? "Person 2: " : egenAdresse2 ? "Person 1: " : "";
  const std::string kommune = Link[p]->GetKommuneNavn(nr) + " (" + std::to_string(nr) + ")";
  std::string tekst = hvem + "Postnummer " + FormatPostNr(post) + " " + entry->ByNavn +
                      " ligger ikke i den valgte kommune " + kommune + ".";
  if (!hjemme.empty()) tekst += " Postnummeret ligger i " + hjemme + ".";
  return tekst + "\r\n\r\nSkal " + kommune + " bevares som kommune, så der beregnes skat med dens satser?";
}

bool TfStamData::KommuneUdenforPostNrBevares() {
  for (int p = 0; p < 2; ++p) {
    uint16_t hjem = 0;
    const std::string tekst = PostNrUdenforKommune(p, hjem);
    if (tekst.empty()) continue;
    // The question of leaving the postcode does not come again under this one or after it.
    const QScopedValueRollback<bool> spoerger(FPostSpoerges, true);
    if (Prompt().Ask(tekst, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) == TModalResult::mrYes) {
      FKommuneBevaret[p] = {SelectorNumber(cbxPostNr[p]->GetText()), cbxKommuneNr[p]->GetNumber()};
      continue;
    }
    onbStamdata->setCurrentIndex(pgAdresse);
    onbAdresse->setCurrentIndex(p);
    Fokus(cbxKommuneNavn[p]);
    return false;
  }
  return true;
}

void TfStamData::PostNrForladt(int p) {
  if (!Aktiv || FLaeser || FPostSpoerges || !isVisible()) return;
  if (FKommuneLaest[p] == std::make_pair(SelectorNumber(cbxPostNr[p]->GetText()), cbxKommuneNr[p]->GetNumber())) return;
  uint16_t hjem = 0;
  const std::string tekst = PostNrUdenforKommune(p, hjem);
  if (tekst.empty()) return;
  const QScopedValueRollback<bool> spoerger(FPostSpoerges, true);
  const uint16_t post = SelectorNumber(cbxPostNr[p]->GetText());
  const uint16_t nr = cbxKommuneNr[p]->GetNumber();
  if (Prompt().Ask(tekst, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) == TModalResult::mrYes) {
    // Kept knowingly: OK asks no more about this pair.
    FKommuneBevaret[p] = {post, nr};
    return;
  }
  // The postcode's municipality with its rates; the user may still choose another.
  if (hjem) cbxKommuneNavn[p]->SelectValue(Link[p]->GetKommuneNavn(hjem));
  Fokus(cbxKommuneNavn[p]);
}

void TfStamData::FormCloseQuery(bool& canClose) {
  const bool kasseret = FKasseret;
  FKasseret = false;
  if (ModalResult() == TModalResult::mrCancel && !kasseret) {
    // Escape leaves the focus in a CPR field being typed: it is checked as leaving it would, so
    // its format error comes first, and not again under the question that takes the focus.
    for (int p = 1; p <= 2; ++p)
      if (edtCprnr[p - 1]->hasFocus()) edtCprnrP1Exit(p);
    CheckKommuneFindes();
    TStamdataRec& blok = FKunde.BlokRec();
    const TStamdataRec gemt = blok;
    try {
      GetStamdata(blok);
      if (StamdataChanged(blok)) {
        TModalResult svar;
        {
          const QScopedValueRollback<bool> spoerger(FLukSpoergsmaal, true);
          svar = Prompt().Ask("Kundedata er ændret. Ønsker du at bevare ændringerne?", TMsgKind::Warning,
                              TMsgButtons::YesNoCancel, TModalResult::mrYes);
        }
        switch (svar) {
          case TModalResult::mrYes: {
            const int v = ValiderStamdata();
            // Furesø before the values become the reference, as on OK.
            if (v == 1 && FuresoeSpaerrer()) {
              canClose = false;
            } else if (v == 1) {
              SetModalResult(TModalResult::mrOk);
              GetStamdata(FRec);
            } else if (v == 0) {
              canClose = false;
            }
            break;
          }
          case TModalResult::mrNo:
            if (!FKunde.KundeAaben()) FKunde.NyKundeUaendret();
            break;
          default: canClose = false; break;
        }
      }
    } catch (...) {
      blok = gemt;
      throw;
    }
    blok = gemt;
  }
  // A confirmed close waits for a choice between the two former municipalities; Annuller never.
  if (canClose && ModalResult() == TModalResult::mrOk && FuresoeSpaerrer()) canClose = false;
}

void TfStamData::FormShow() {
  Aktiv = true;
  OpdaterDatoFarver();
  onbStamdata->setCurrentIndex(pgAdresse);
  onbStamdataPageChanged();
  // The first field, so that what is typed at once goes into person 1's CPR number and not to
  // the page tab; selected whole, as the field a new customer gets is full of the default number.
  edtCprnr[0]->setFocus(Qt::OtherFocusReason);
  edtCprnr[0]->selectAll();
  Fokus(edtCprnr[0]);
  QPointer<QLineEdit> cpr(edtCprnr[0]);
  QTimer::singleShot(0, this, [cpr] {
    if (cpr && cpr->hasFocus()) cpr->selectAll();
  });
}

void TfStamData::FormClose(TCloseAction& action) {
  (void)action;
  Aktiv = false;
  for (int p = 0; p < 2; ++p) {
    cbxPostNr[p]->SetLink(nullptr);
    cbxByNavn[p]->SetLink(nullptr);
    cbxKommuneNavn[p]->SetLink(nullptr);
    cbxKommuneNr[p]->SetLink(nullptr);
    Link[p]->UnlinkControls();
  }
}
