#include "business/forms/uvistam.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "business/core/postnr.h"
#include "business/core/pslberegning.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"
#include "kit/widgets/application.h"
#include "business/shell/sdimain.h"
#include "kit/widgets/tabs.h"
#include "kit/widgets/modaldialog.h"

namespace {

constexpr const char* cIngenCvr = "00000000";

QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int w, long help) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(x, y, w, 21);
  e->setProperty("HelpContext", static_cast<qlonglong>(help));
  return e;
}

QLabel* Label(QWidget* parent, const std::string& text, int x, int y, int w = 200) {
  auto* l = new QLabel(QString::fromStdString(text), parent);
  l->setGeometry(x, y + 2, w, 17);
  return l;
}

// The help context of the focused field, or of the first control around it that has one; 0 when
// none has.
long FocusedHelpContext(const QWidget* dialog) {
  for (const QWidget* w = QApplication::focusWidget(); w && w != dialog; w = w->parentWidget())
    if (const long h = w->property("HelpContext").toLongLong(); h != 0) return h;
  return 0;
}

double Number(const QLineEdit* e) { return StrToFloatDef(e->text().toStdString(), 0); }
// A share in per cent, "99,5" or "99.5".
double Percent(const QLineEdit* e) { return StrToRateDef(e->text().toStdString(), 0); }
std::string Text(const QLineEdit* e) { return e->text().toStdString(); }
void SetText(QLineEdit* e, const std::string& t) {
  e->setText(QString::fromStdString(t));
  e->setModified(false);
}
void EmptyToZero(QLineEdit* e) {
  if (TrimBlanks(Text(e)).empty()) SetText(e, "0");
}

}  // namespace

TViRadioGroup::TViRadioGroup(const QString& caption, const char* item0, const char* item1, QWidget* parent)
    : QGroupBox(caption, parent) {
  for (int i = 0; i < 2; ++i) {
    FButtons[i] = new QRadioButton(QString::fromUtf8(i == 0 ? item0 : item1), this);
    FButtons[i]->setGeometry(i == 0 ? 8 : 100, 16, i == 0 ? 88 : 150, 18);
    QObject::connect(FButtons[i], &QRadioButton::clicked, this, [this] {
      if (!FQuiet && OnClick) OnClick();
    });
  }
}

int TViRadioGroup::ItemIndex() const { return FButtons[1]->isChecked() ? 1 : FButtons[0]->isChecked() ? 0 : -1; }

void TViRadioGroup::SetItemIndex(int index) {
  FQuiet = true;
  if (index == 0 || index == 1) FButtons[index]->setChecked(true);
  FQuiet = false;
}

TfViStam::TfViStam(TMainForm& main) : TfOIBaseDialog(&main), Main(main) {
  SetName("fViStam");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetCaption("Virksomhedsstamdata (virksomhed 1)");
  HelpContext = 2100;
  const std::string aar = std::to_string(cVirkIndkomstAar);

  InternNoteBook = new TNotebook(this);
  InternNoteBook->setGeometry(4, 4, 591, 360);
  auto* p0 = new QWidget;
  auto* p1 = new QWidget;
  auto* p2 = new QWidget;
  InternNoteBook->addTab(p0, QString::fromUtf8("&Virksomhedsstamdata"));
  InternNoteBook->addTab(p1, QString::fromUtf8("&Udvidet"));
  InternNoteBook->addTab(p2, QString::fromUtf8("&Afståelse/omdannelse"));

  // The main page.
  Label(p0, "Virksomhedens navn", 8, 8);
  edVirkNavn = Edit(p0, "edVirkNavn", 180, 8, 250, 2101);
  edVirkNavn->setMaxLength(33);
  raDriver = new TViRadioGroup(" Drives af ", "Person 1", "Person 2", p0);
  raDriver->setGeometry(8, 36, 200, 42);
  raDriver->setProperty("HelpContext", 2102);
  auto* faelles = new QGroupBox(QString::fromUtf8(" Fælles drevet "), p0);
  faelles->setGeometry(216, 36, 120, 42);
  BeggeBtn = new QPushButton(QString::fromUtf8("&Begge..."), faelles);
  BeggeBtn->setGeometry(8, 14, 100, 22);
  Label(p0, "Person 1's ejerandel i %", 8, 86);
  spPerson1 = new QSpinBox(p0);
  spPerson1->setObjectName("spPerson1");
  spPerson1->setRange(0, 100);
  spPerson1->setGeometry(180, 86, 60, 21);
  labP2Andel = Label(p0, "0", 250, 86, 120);
  raMetode = new TViRadioGroup(" Regnskabsoplysninger ", "Hovedtal", "Virksomhedsskema", p0);
  raMetode->setGeometry(8, 114, 260, 42);
  raUdland = new TViRadioGroup(" Udenlandsk virksomhed ", "Nej", "Ja", p0);
  raUdland->setGeometry(8, 162, 200, 42);
  raNyVirk = new TViRadioGroup(" Nystartet virksomhed ", "Nej", "Ja", p0);
  raNyVirk->setGeometry(216, 162, 200, 42);
  Label(p0, "CVR/SE-nr.", 8, 214);
  edSeNr = Edit(p0, "edSeNr", 180, 214, 100, 2107);
  edSeNr->setInputMask("00 00 00 00; ");
  Label(p0, "Antal måneder i " + aar, 8, 242);
  edAntalMdr = Edit(p0, "edAntalMdr", 180, 242, 50, 2111);

  // Names and addresses.
  Label(p1, "Erhvervsdrivende", 8, 8);
  Label(p1, "Virksomhed", 200, 8);
  Label(p1, "Revisor", 392, 8);
  edEjerNavn = Edit(p1, "edEjerNavn", 8, 30, 184, 2150);
  edEjerAdr = Edit(p1, "edEjerAdr", 8, 56, 184, 2150);
  edEjerPost = Edit(p1, "edEjerPost", 8, 82, 184, 2150);
  for (QLineEdit* e : {edEjerNavn, edEjerAdr, edEjerPost}) {
    e->setReadOnly(true);
    e->setStyleSheet("background: silver");
  }
  edVirkName = Edit(p1, "edVirkName", 200, 30, 184, 2150);
  edVirkAdr = Edit(p1, "edVirkAdr", 200, 56, 184, 2150);
  edVirkPost = Edit(p1, "edVirkPost", 200, 82, 184, 2150);
  edReviNavn = Edit(p1, "edReviNavn", 392, 30, 184, 2150);
  edReviAdr = Edit(p1, "edReviAdr", 392, 56, 184, 2150);
  edReviPost = Edit(p1, "edReviPost", 392, 82, 184, 2150);
  for (QLineEdit* e : {edEjerNavn, edEjerAdr, edEjerPost, edVirkName, edVirkAdr, edVirkPost}) e->setMaxLength(34);
  for (QLineEdit* e : {edReviNavn, edReviAdr, edReviPost}) e->setMaxLength(45);

  // Disposal and conversion.
  raSolgt = new TViRadioGroup(QString::fromStdString(" Er virksomheden afstået i " + aar + " "), "Nej", "Ja", p2);
  raSolgt->setGeometry(8, 8, 260, 42);
  Label(p2, "Afstået andel i %", 8, 58);
  edAfhPct = Edit(p2, "edAfhPct", 220, 58, 80, 1401);
  raAdskild = new TViRadioGroup(" Fortsat adskillelse ", "Ja", "Nej", p2);
  raAdskild->setGeometry(8, 84, 260, 42);
  Label(p2, "Kontant nettovederlag", 8, 134);
  edVederlag = Edit(p2, "edVederlag", 220, 134, 100, 1403);
  raOmdannet = new TViRadioGroup(QString::fromStdString(" Er virksomheden omdannet i " + aar + " "), "Nej", "Ja", p2);
  raOmdannet->setGeometry(8, 166, 260, 42);
  Label(p2, "Omdannet andel i %", 8, 216);
  edOmdanDel = Edit(p2, "edOmdanDel", 220, 216, 80, 2176);
  raOmdanNedOpsOvs = new TViRadioGroup(" Opsparet overskud nedsætter anskaffelsessum ", "Nej", "Ja", p2);
  raOmdanNedOpsOvs->setGeometry(8, 242, 330, 42);
  Label(p2, "Kontant værdi af vederlag", 8, 292);
  edOmdanKtVed = Edit(p2, "edOmdanKtVed", 220, 292, 100, 2178);
  Label(p2, "Afkastgrundlag for omdannet del", 8, 318, 210);
  edOmdanAfkGrund = Edit(p2, "edOmdanAfkGrund", 220, 318, 100, 2179);

  VirkTabs = new TTabControl(this);
  VirkTabs->setGeometry(4, 366, 591, 24);
  VirkTabs->setToolTip(QString::fromUtf8("Klik på det ønskede virksomhedsnummer"));
  VirkTabs->OnChanging = [this] { return VirkTabsChanging(); };
  VirkTabs->OnChange = [this] { VirkTabsChange(); };
  InternNoteBook->OnChanging = [this] {
    StoreBusiness(Shown);
    return ValidatePage(Shown, true);
  };

  auto button = [this](const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(name);
    if (hint) b->setToolTip(QString::fromUtf8(hint));
    return b;
  };
  OKBtn = button("OKBtn", "OK", nullptr);
  CancelBtn = button("CancelBtn", "Annuller", nullptr);
  HelpBtn = button("HelpBtn", "&Hjælp", nullptr);
  PrevBtn = button("PrevBtn", "<< &Forrige", "Forrige virksomhed");
  NextBtn = button("NextBtn", "&Næste >>", "Næste virksomhed");
  NewBtn = button("NewBtn", "&Opret", "Opret virksomhed");
  DelBtn = button("DelBtn", "&Slet...", "Slet virksomhed");
  OKBtn->setDefault(true);
  // Left to right; from the right edge: delete, new, next, previous.
  int x = 8;
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) {
    b->setGeometry(x, 400, 75, 25);
    x += 79;
  }
  x = 599 - 8;
  for (QPushButton* b : {DelBtn, NewBtn, NextBtn, PrevBtn}) {
    x -= 75;
    b->setGeometry(x, 400, 75, 25);
    x -= 4;
  }

  // The fields' help contexts beside those the edit fields got at creation.
  const std::pair<QWidget*, long> hjaelp[] = {{BeggeBtn, 2102}, {spPerson1, 2103}, {raMetode, 2104}, {raUdland, 2105},
                                               {raNyVirk, 2106}, {raSolgt, 1400}, {raAdskild, 1402},
                                               {raOmdannet, 2175}, {raOmdanNedOpsOvs, 2177}};
  for (const auto& [w, h] : hjaelp) w->setProperty("HelpContext", static_cast<qlonglong>(h));
  // "Hjælp" shows the dialog's topic, F1 the focused field's.
  connect(HelpBtn, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::WidgetWithChildrenShortcut);
  connect(f1, &QShortcut::activated, this, [this] {
    const long h = FocusedHelpContext(this);
    Application().HelpCommand(THelpCommand::Context, h != 0 ? h : HelpContext);
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(NewBtn, &QPushButton::clicked, this, [this] { NewBtnClick(); });
  connect(DelBtn, &QPushButton::clicked, this, [this] { DelBtnClick(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
  connect(PrevBtn, &QPushButton::clicked, this, [this] { PrevBtnClick(); });
  connect(BeggeBtn, &QPushButton::clicked, this, [this] { BeggeBtnClick(); });
  raDriver->OnClick = [this] { raDriverClick(); };
  raSolgt->OnClick = [this] { raSolgtClick(); };
  raOmdannet->OnClick = [this] { raOmdannetClick(); };
  connect(spPerson1, &QSpinBox::editingFinished, this, [this] { spPerson1Exit(); });
  connect(edAfhPct, &QLineEdit::editingFinished, this, [this] { edAfhPctExit(); });
  connect(edAntalMdr, &QLineEdit::editingFinished, this, [this] { edAntalMdrExit(); });
  connect(edEjerPost, &QLineEdit::editingFinished, this, [this] { edEjerPostExit(); });
  connect(edVirkPost, &QLineEdit::editingFinished, this, [this] { edVirkPostExit(); });
  connect(edReviPost, &QLineEdit::editingFinished, this, [this] { edReviPostExit(); });
  connect(edSeNr, &QLineEdit::editingFinished, this, [this] { edSeNrExit(); });
  for (QLineEdit* e : {edVederlag, edOmdanDel, edOmdanKtVed, edOmdanAfkGrund})
    connect(e, &QLineEdit::editingFinished, this, [e] { EmptyToZero(e); });

  // The notebook grows until each page holds its last field below the style's tabs; the tabs
  // of the businesses, the buttons and the dialog follow it down.
  int bottom = 0;
  for (int i = 0; i < InternNoteBook->count(); ++i)
    for (const QWidget* w : InternNoteBook->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      bottom = std::max(bottom, w->geometry().bottom() + 1);
  const int frame = InternNoteBook->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, InternNoteBook);
  const int grow = std::max(0, bottom + 8 + InternNoteBook->tabBar()->sizeHint().height() + 2 * frame -
                                   InternNoteBook->height());
  if (grow > 0) {
    InternNoteBook->resize(InternNoteBook->width(), InternNoteBook->height() + grow);
    for (QWidget* w : std::initializer_list<QWidget*>{VirkTabs, OKBtn, CancelBtn, HelpBtn, PrevBtn, NextBtn, NewBtn, DelBtn})
      w->move(w->x(), w->y() + grow);
  }
  SetBounds(Left(), Top(), 599, 433 + grow);
  const QRect work = WorkArea();
  SetBounds(work.x() + (work.width() - Width()) / 2, work.y() + (work.height() - Height()) / 2, Width(), Height());
}

TVirkSession& TfViStam::Virk() { return Main.Virk; }

void TfViStam::SetCaptionFor(int n) { SetCaption("Virksomhedsstamdata (virksomhed " + std::to_string(n) + ")"); }

void TfViStam::RenumberTabs() {
  VirkTabs->ClearTabs();
  for (int i = 1; i <= Antal; ++i) VirkTabs->AddTab(std::to_string(i));
  VirkTabs->SetTabIndex(Shown - 1);
  NewBtn->setEnabled(Antal < cMaxVirk);
}

void TfViStam::LoadAll() {
  AllDisposed = {};
  NoSeparation = {};
  MetodeVed.fill(1);
  Antal = AntalVed = Virk().Data().AntalVirk;
  Copies.assign(cMaxVirk, TVirkRecord{});
  for (int j = 1; j <= Antal; ++j) {
    TVirkRecord& c = Copies[j - 1];
    c = Virk().Virk(j);
    SyncOwner(c);
    MetodeVed[j - 1] = c.HovedtalKilde;
    if (TrimBlanks(c.VirkNavnZedi.Get()).empty()) {
      c.RevisorAdresse[0].Set(RunValues().FirmaNavn);
      c.RevisorAdresse[1].Set(Virk().FirmaOpl().FirmaAdr1.Get());
      c.RevisorAdresse[2].Set(Virk().FirmaOpl().FirmaAdr2.Get());
    }
  }
  if (Antal == 0) {
    Antal = 1;
    Added = true;
    InitNewBusiness(1);
    Copies[0].RevisorAdresse[0].Set(RunValues().FirmaNavn);
    Copies[0].RevisorAdresse[1].Set(Virk().FirmaOpl().FirmaAdr1.Get());
    Copies[0].RevisorAdresse[2].Set(Virk().FirmaOpl().FirmaAdr2.Get());
  }
  Shown = 1;
  IsNew = TrimBlanks(Copies[0].VirkNavnZedi.Get()).empty();
  RenumberTabs();
  ShowBusiness(1);
  // The businesses as the fields show them untouched: a business not made yet comes with the
  // firm's auditor data, which alone is no change.
  StoreBusiness(Shown);
  Opened.assign(Copies.begin(), Copies.begin() + Antal);
}

void TfViStam::InitNewBusiness(int n) {
  TVirkRecord& c = Copies[n - 1];
  InitVirksomhed(c, Virk().Stam());
  SyncOwner(c);
  if (n >= 2)
    for (int i = 0; i < 3; ++i) c.RevisorAdresse[i] = Copies[n - 2].RevisorAdresse[i];
  MetodeVed[n - 1] = c.HovedtalKilde;
}

void TfViStam::SyncOwner(TVirkRecord& copy) {
  double andel = copy.EjerandelPerson1;
  SetDefaultEjerandel(Virk(), copy.DriftPerson, andel);
  copy.EjerandelPerson1 = andel;
  SetVirkEjerFraStamdata(Virk().Stam(), copy.DriftPerson, copy);
}

void TfViStam::ShowBusiness(int n) {
  Shown = n;
  SetCaptionFor(n);
  TVirkRecord& c = Copies[n - 1];
  const std::string cvr = TrimBlanks(c.CvrSeNr.Get());
  if (cvr.empty() || StrToFloatDef(cvr, 0) == 0) c.CvrSeNr.Set(cIngenCvr);
  SetText(edVirkNavn, c.VirkNavnZedi.Get());
  raDriver->SetItemIndex(c.DriftPerson - 1);
  const double andel = RoundByRule(rrHalfAwayFromZero, c.EjerandelPerson1);
  spPerson1->setValue(static_cast<int>(std::clamp(andel, 0.0, 100.0)));
  labP2Andel->setText(QString::number(static_cast<int>(std::clamp(100 - andel, 0.0, 100.0))));
  raMetode->SetItemIndex(c.HovedtalKilde - 1);
  raUdland->SetItemIndex(c.Udenlandsk);
  raNyVirk->SetItemIndex(c.Nystartet);
  SetText(edSeNr, c.CvrSeNr.Get());
  SetText(edAntalMdr, FormatAmount(0, 0, false, c.AntalMaaneder));
  QLineEdit* adr[9] = {edEjerNavn, edEjerAdr, edEjerPost, edVirkName, edVirkAdr, edVirkPost, edReviNavn, edReviAdr,
                       edReviPost};
  for (int i = 0; i < 3; ++i) {
    SetText(adr[i], c.ErhvervsdrivendeAdresse[i].Get());
    SetText(adr[3 + i], c.VirksomhedAdresse[i].Get());
    SetText(adr[6 + i], c.RevisorAdresse[i].Get());
  }
  raSolgt->SetItemIndex(c.Afstaaet);
  SetText(edAfhPct, FormatAmount(0, 1, false, c.AfstaaetAndel));
  raAdskild->SetItemIndex(c.FortsatAdskillelse ? 0 : 1);
  SetText(edVederlag, FormatAmount(0, 0, true, c.KontantNettovederlag));
  raOmdannet->SetItemIndex(c.Hale.Omdannet);
  SetText(edOmdanDel, FormatAmount(0, 1, false, c.Hale.OmdannetAndel));
  raOmdanNedOpsOvs->SetItemIndex(c.Hale.NedsaetterAnskaffelsessum);
  SetText(edOmdanKtVed, FormatAmount(0, 0, true, c.Hale.KontantVaerdiVederlag));
  SetText(edOmdanAfkGrund, FormatAmount(0, 0, true, c.Hale.AfkastgrundlagOmdannet));
  UpdateEnabled();
}

void TfViStam::StoreBusiness(int n) {
  if (n < 1 || n > Antal) return;
  TVirkRecord& c = Copies[n - 1];
  c.VirkNavnZedi.Set(Text(edVirkNavn));
  c.DriftPerson = static_cast<uint8_t>(std::max(raDriver->ItemIndex(), 0) + 1);
  c.EjerandelPerson1 = spPerson1->value();
  c.HovedtalKilde = static_cast<uint8_t>(std::max(raMetode->ItemIndex(), 0) + 1);
  c.Udenlandsk = static_cast<uint8_t>(raUdland->ItemIndex() == 1);
  c.Nystartet = static_cast<uint8_t>(raNyVirk->ItemIndex() == 1);
  c.CvrSeNr.Set(RemoveChars(Text(edSeNr), " "));
  double mdr = 0;
  c.AntalMaaneder = TryStrToAmount(Text(edAntalMdr), mdr) ? std::trunc(mdr) : 0;
  QLineEdit* adr[6] = {edVirkName, edVirkAdr, edVirkPost, edReviNavn, edReviAdr, edReviPost};
  for (int i = 0; i < 3; ++i) {
    c.VirksomhedAdresse[i].Set(Text(adr[i]));
    c.RevisorAdresse[i].Set(Text(adr[3 + i]));
  }
  c.Afstaaet = static_cast<uint8_t>(raSolgt->ItemIndex() == 1);
  c.AfstaaetAndel = Percent(edAfhPct);
  c.FortsatAdskillelse = static_cast<uint8_t>(raAdskild->ItemIndex() == 0);
  c.KontantNettovederlag = Number(edVederlag);
  c.Hale.Omdannet = static_cast<uint8_t>(raOmdannet->ItemIndex() == 1);
  c.Hale.OmdannetAndel = Percent(edOmdanDel);
  c.Hale.NedsaetterAnskaffelsessum = static_cast<uint8_t>(raOmdanNedOpsOvs->ItemIndex() == 1);
  c.Hale.KontantVaerdiVederlag = Number(edOmdanKtVed);
  c.Hale.AfkastgrundlagOmdannet = Number(edOmdanAfkGrund);
  if (IsNew) MetodeVed[n - 1] = c.HovedtalKilde;
}

void TfViStam::UpdateEnabled() {
  const bool par = !Virk().ErUgift;
  raDriver->setEnabled(par);
  BeggeBtn->setEnabled(par);
  spPerson1->setEnabled(EjerandelKanDeles(Virk()));
  const bool solgt = raSolgt->ItemIndex() == 1;
  edAfhPct->setEnabled(solgt);
  edVederlag->setEnabled(solgt);
  raAdskild->setEnabled(solgt && Percent(edAfhPct) >= 99.5);
  const bool omdannet = raOmdannet->ItemIndex() == 1;
  for (QWidget* w : {static_cast<QWidget*>(edOmdanDel), static_cast<QWidget*>(raOmdanNedOpsOvs),
                     static_cast<QWidget*>(edOmdanKtVed), static_cast<QWidget*>(edOmdanAfkGrund)})
    w->setEnabled(omdannet);
  for (QLineEdit* e : {edAfhPct, edVederlag, edOmdanDel, edOmdanKtVed, edOmdanAfkGrund})
    e->setStyleSheet(e->isEnabled() ? QString() : QString("background: silver"));
}

void TfViStam::SetAdskild() {
  if (Percent(edAfhPct) >= 99.5) {
    raAdskild->setEnabled(true);
  } else {
    raAdskild->setEnabled(false);
    raAdskild->SetItemIndex(0);
  }
}

void TfViStam::raDriverClick() {
  StoreBusiness(Shown);
  TVirkRecord& c = Copies[Shown - 1];
  if (EjerandelKanDeles(Virk())) {
    if (c.DriftPerson == 1 && c.EjerandelPerson1 == 0) c.EjerandelPerson1 = 100;
    else if (c.DriftPerson == 2 && c.EjerandelPerson1 == 100) c.EjerandelPerson1 = 0;
  }
  SyncOwner(c);
  ShowBusiness(Shown);
}

void TfViStam::spPerson1Exit() {
  StoreBusiness(Shown);
  SyncOwner(Copies[Shown - 1]);
  ShowBusiness(Shown);
}

void TfViStam::raSolgtClick() {
  if (raSolgt->ItemIndex() == 1) {
    SetAdskild();
  } else {
    SetText(edAfhPct, "0");
    SetText(edVederlag, "0");
    raAdskild->SetItemIndex(0);
  }
  raOmdannetClick();
}

void TfViStam::edAfhPctExit() {
  EmptyToZero(edAfhPct);
  if (raSolgt->ItemIndex() == 1) SetAdskild();
  raOmdannetClick();
}

void TfViStam::raOmdannetClick() {
  raOmdannet->setEnabled(true);
  if (raSolgt->ItemIndex() == 1 && Percent(edAfhPct) > 99.5) {
    raOmdannet->setEnabled(false);
    raOmdannet->SetItemIndex(0);
  }
  if (raOmdannet->ItemIndex() != 1) {
    SetText(edOmdanDel, "0");
    raOmdanNedOpsOvs->SetItemIndex(0);
    SetText(edOmdanKtVed, "0");
    SetText(edOmdanAfkGrund, "0");
  }
  UpdateEnabled();
}

void TfViStam::edAntalMdrExit() {
  EmptyToZero(edAntalMdr);
  double mdr = 0;
  if (!edAntalMdr->isModified() || !TryStrToAmount(Text(edAntalMdr), mdr) || mdr >= 19) return;
  edAntalMdr->setModified(false);
  if (raSolgt->ItemIndex() == 1 && Percent(edAfhPct) < 99.5 && mdr != 12) {
    if (Prompt().Ask("Delafstået virksomhed: \r\n\r\nRegnskabsperiode for fortsættende virksomhed er forskellig fra "
                     "12 måneder.\r\n\r\nEr dette i orden?",
                     TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes)
      SetText(edAntalMdr, "12");
    edAntalMdr->setFocus();
  }
}

namespace {
void ExpandPost(QLineEdit* e) {
  if (!e->isModified()) return;
  SetText(e, AddBynavn(e->text().toStdString()));
}
}  // namespace

void TfViStam::edEjerPostExit() { ExpandPost(edEjerPost); }
void TfViStam::edVirkPostExit() { ExpandPost(edVirkPost); }
void TfViStam::edReviPostExit() { ExpandPost(edReviPost); }

void TfViStam::edSeNrExit() {
  const std::string t = RemoveChars(Text(edSeNr), " ");
  if (t.empty() || StrToFloatDef(t, 0) == 0) SetText(edSeNr, cIngenCvr);
}

void TfViStam::BeggeBtnClick() {
  ShowInformation("Ved fælles drevet virksomhed\r\nskal der oprettes 2 virksomheder\r\ndrevet af hver sin ægtefælle."
                  "\r\n\r\nSe evt. programmets hjælp.");
}

bool TfViStam::ValidateMain(int n, bool focus) {
  TVirkRecord& c = Copies[n - 1];
  auto fail = [&](const char* text, QWidget* w) {
    ShowFejl(text);
    if (focus && w) w->setFocus();
    return false;
  };
  if (TrimBlanks(c.VirkNavnZedi.Get()).empty()) return fail("Virksomhedsnavn skal altid udfyldes.", edVirkNavn);
  const std::string cvr = RemoveChars(c.CvrSeNr.Get(), " ");
  if (cvr != cIngenCvr && cvr.size() < 8) {
    if (focus) edSeNr->selectAll();
    return fail("CVR/SE-nr. skal være på 8 cifre.", edSeNr);
  }
  if (c.EjerandelPerson1 > 100) return fail("Person 1's andel skal være 0 - 100 %", spPerson1);
  if (c.AntalMaaneder > 18 || c.AntalMaaneder < 0) return fail("Antal måneder skal være 0 - 18 (inkl.)", edAntalMdr);
  const bool ny = n > AntalVed || TrimBlanks(Virk().Virk(n).VirkNavnZedi.Get()).empty();
  if (!ny && c.HovedtalKilde != MetodeVed[n - 1]) {
    const std::string head = "Virksomhed: " + Cp1252ToUtf8(Utf8ToCp1252(c.VirkNavnZedi.Get()).substr(0, 45)) +
                             "\r\n\r\nMetode for indtastning af regnskabsoplysninger";
    const std::string text =
        c.HovedtalKilde == 1
            ? head + " er ændret til hovedtal. Tidligere inddatering i virksomhedsskema nulstilles, men de "
                     "overførte oplysninger bevares.\r\n\r\nEr dette i orden?"
            : head + " er ændret til virksomhedsskema. Tidligere inddatering i hovedtals-billedet nulstilles."
                     "\r\n\r\nEr dette i orden?";
    if (Prompt().Ask(text, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes)
      return false;
    if (c.HovedtalKilde == 1) std::memset(static_cast<void*>(c.SkemaBeloeb), 0, sizeof c.SkemaBeloeb);
    else c.Hovedtal = THovedtalBlok{};
    MetodeVed[n - 1] = c.HovedtalKilde;
  }
  return true;
}

bool TfViStam::ValidateExtended(int, bool) { return true; }

bool TfViStam::ValidateDisposal(int n, bool focus) {
  const TVirkRecord& c = Copies[n - 1];
  auto fail = [&](const char* text, QWidget* w) {
    ShowFejl(text);
    if (focus && w) w->setFocus();
    return false;
  };
  if (c.Afstaaet && (c.AfstaaetAndel == 0 || c.AfstaaetAndel > 100))
    return fail("Der kan højst afståes 100% og mindst 1%", edAfhPct);
  if (c.Hale.Omdannet) {
    if (c.Hale.OmdannetAndel == 0 || c.Hale.OmdannetAndel > 100)
      return fail("Der kan højst omdannes 100% og mindst 1%", edOmdanDel);
    if (c.AfstaaetAndel + c.Hale.OmdannetAndel > 100)
      return fail("Omdannet og afstået andel kan højst udgøre 100% tilsammen", edOmdanDel);
  }
  if (c.Hale.KontantVaerdiVederlag < 0 && c.Hale.OmdannetAndel < 100)
    return fail("Negativ værdi af vederlag kun tilladt ved total omdannelse (alle virksomheder)", edOmdanKtVed);
  return true;
}

bool TfViStam::ValidatePage(int n, bool focus) {
  switch (InternNoteBook->PageIndex()) {
    case 0: return ValidateMain(n, focus);
    case 1: return ValidateExtended(n, focus);
    default: return ValidateDisposal(n, focus);
  }
}

bool TfViStam::ValidateAll() {
  StoreBusiness(Shown);
  std::array<bool, 2> allConverted{true, true}, negative{false, false};
  AllDisposed = {true, true};
  NoSeparation = {false, false};
  const int page = InternNoteBook->PageIndex();
  for (int i = 1; i <= Antal; ++i) {
    const TVirkRecord& c = Copies[i - 1];
    const int p = std::clamp<int>(c.DriftPerson, 1, 2) - 1;
    if (!c.FortsatAdskillelse) NoSeparation[p] = true;
    if (!(c.Afstaaet && c.AfstaaetAndel >= 100)) AllDisposed[p] = false;
    if (!(c.Hale.Omdannet && c.Hale.OmdannetAndel >= 100)) allConverted[p] = false;
    if (c.Hale.KontantVaerdiVederlag < 0) negative[p] = true;
    if (!ValidateMain(i, page == 0) || !ValidateExtended(i, page == 1) || !ValidateDisposal(i, page == 2)) {
      if (i != Shown) {
        VirkTabs->SetTabIndex(i - 1);
        ShowBusiness(i);
      }
      return false;
    }
  }
  for (int p = 0; p < 2; ++p)
    if (negative[p] && !allConverted[p]) {
      ShowFejl("Negativ værdi af vederlag kun tilladt ved total omdannelse (alle virksomheder)");
      return false;
    }
  return true;
}

bool TfViStam::AnyChange() const {
  if (Antal != static_cast<int>(Opened.size())) return true;
  for (int i = 1; i <= Antal; ++i)
    if (std::memcmp(&Copies[i - 1], &Opened[i - 1], sizeof(TVirkRecord)) != 0) return true;
  return false;
}

bool TfViStam::OpenedAsStored() const {
  if (static_cast<int>(Opened.size()) != Main.Virk.Data().AntalVirk) return false;
  for (int i = 1; i <= AntalVed; ++i)
    if (std::memcmp(&Opened[i - 1], &Main.Virk.Virk(i), sizeof(TVirkRecord)) != 0) return false;
  return true;
}

TModalResult TfViStam::AskSaveOnClose() {
  if (OkPressed && !CancelPressed) return TModalResult::mrOk;
  // Nothing typed: the data stand as they are, and what the dialog filled in by itself is not kept.
  if (!AnyChange()) return OpenedAsStored() ? TModalResult::mrOk : TModalResult::mrCancel;
  const TModalResult r = Prompt().Ask("Ønskes ændringerne gemt?", TMsgKind::Confirmation, TMsgButtons::YesNoCancel,
                                      TModalResult::mrYes);
  if (r == TModalResult::mrYes) return ValidateAll() ? TModalResult::mrOk : TModalResult::mrNone;
  if (r == TModalResult::mrNo) return TModalResult::mrCancel;
  return TModalResult::mrNone;
}

bool TfViStam::VirkTabsChanging() {
  if (spPerson1->hasFocus()) edVirkNavn->setFocus();
  StoreBusiness(Shown);
  return ValidatePage(Shown, true);
}

void TfViStam::VirkTabsChange() {
  InternNoteBook->setCurrentIndex(0);
  const int n = VirkTabs->TabIndex() + 1;
  IsNew = n > AntalVed || TrimBlanks(Copies[n - 1].VirkNavnZedi.Get()).empty();
  ShowBusiness(n);
  edVirkNavn->setFocus();
}

void TfViStam::NextBtnClick() {
  if (Antal >= 2) VirkTabs->SelectTab(Shown % Antal);
}

void TfViStam::PrevBtnClick() {
  if (Antal >= 2) VirkTabs->SelectTab((Shown + Antal - 2) % Antal);
}

void TfViStam::NewBtnClick() {
  if (Antal >= cMaxVirk) return;
  StoreBusiness(Shown);
  if (!ValidatePage(Shown, true)) return;
  ++Antal;
  Copies[Antal - 1] = TVirkRecord{};
  IsNew = true;
  Added = true;
  InitNewBusiness(Antal);
  Shown = Antal;
  RenumberTabs();
  ShowBusiness(Antal);
  edVirkNavn->setFocus();
}

void TfViStam::DelBtnClick() {
  const int n = Shown;
  if (Prompt().Ask("Ønskes virksomhed nr. " + std::to_string(n) + " slettet?  (en sletning kan ikke fortrydes!)",
                   TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrNo) != TModalResult::mrYes)
    return;
  if (Antal == 1) {
    InitNewBusiness(1);
    Deleted = true;
    IsNew = true;
    ShowBusiness(1);
    return;
  }
  ShowInformation("Sletning af virksomhed kan påvirke den beregnede personlige indkomst mv. Overskudsdisponeringen "
                  "skal gennemføres igen, før der kan foretages beregninger eller udskrift.");
  StoreBusiness(n);
  Copies.erase(Copies.begin() + (n - 1));
  Copies.push_back(TVirkRecord{});
  std::move(MetodeVed.begin() + n, MetodeVed.end(), MetodeVed.begin() + (n - 1));
  MetodeVed.back() = 1;
  // Which record each place came from, so that ApplyAll keeps the rest of a moved business.
  --Antal;
  Deleted = true;
  Shown = std::min(n, Antal);
  IsNew = TrimBlanks(Copies[Shown - 1].VirkNavnZedi.Get()).empty();
  RenumberTabs();
  ShowBusiness(Shown);
}

void TfViStam::OKBtnClick() {
  OkPressed = true;
  StoreBusiness(Shown);
  if (!ValidateAll()) {
    OkPressed = false;
    return;
  }
  SetModalResult(TModalResult::mrOk);
}

void TfViStam::CancelBtnClick() {
  CancelPressed = true;
  StoreBusiness(Shown);
  const TModalResult r = AskSaveOnClose();
  if (r == TModalResult::mrNone) {
    CancelPressed = false;
    return;
  }
  // Closed without changes: confirmed, and nothing is different.
  SetModalResult(r);
}

// Opens on the business's name, selected whole as a Tab into it selects it, so that a name
// typed at once is the name.
void TfViStam::FormShow() {
  TfOIBaseDialog::FormShow();
  InternNoteBook->setCurrentIndex(0);
  edVirkNavn->setFocus(Qt::OtherFocusReason);
  edVirkNavn->selectAll();
}

void TfViStam::FormCloseQuery(bool& canClose) {
  if (ModalResult() == TModalResult::mrOk || (ModalResult() == TModalResult::mrCancel && CancelPressed)) return;
  CancelPressed = true;
  StoreBusiness(Shown);
  const TModalResult r = AskSaveOnClose();
  canClose = r != TModalResult::mrNone;
  if (!canClose) CancelPressed = false;
}

void TfViStam::ApplyAll() {
  TVirkData& d = Virk().Data();
  std::array<const TVirkRecord*, cMaxVirk> copies{};
  for (int i = 0; i < Antal; ++i) copies[i] = &Copies[i];
  const bool reset = Added || Deleted || Antal != d.AntalVirk || MasterDataChanged(Virk(), copies);
  bool totalophoer = false;
  for (int i = 1; i <= Antal; ++i) {
    TVirkRecord& rec = d.Liste[i - 1];
    if (i > d.AntalVirk && Copies[i - 1].VirkId == 0) InitVirksomhed(rec, Virk().Stam());
    // A business that moved down keeps the rest of its own record; the copy carries it.
    if (Copies[i - 1].VirkId != rec.VirkId) rec = Copies[i - 1];
    if (rec.VirkId == 0) rec.VirkId = d.Kunde.NextVirkId++;
    const TVirkRecord& c = Copies[i - 1];
    rec.VirkNavnZedi = c.VirkNavnZedi;
    rec.DriftPerson = c.DriftPerson;
    rec.EjerandelPerson1 = c.EjerandelPerson1;
    rec.HovedtalKilde = c.HovedtalKilde;
    rec.Udenlandsk = c.Udenlandsk;
    rec.Nystartet = c.Nystartet;
    rec.AntalMaaneder = c.AntalMaaneder;
    std::memcpy(static_cast<void*>(rec.ErhvervsdrivendeAdresse), c.ErhvervsdrivendeAdresse, sizeof c.ErhvervsdrivendeAdresse);
    std::memcpy(static_cast<void*>(rec.VirksomhedAdresse), c.VirksomhedAdresse, sizeof c.VirksomhedAdresse);
    std::memcpy(static_cast<void*>(rec.RevisorAdresse), c.RevisorAdresse, sizeof c.RevisorAdresse);
    rec.CvrSeNr = c.CvrSeNr;
    rec.Afstaaet = c.Afstaaet;
    rec.AfstaaetAndel = c.AfstaaetAndel;
    rec.FortsatAdskillelse = c.FortsatAdskillelse;
    rec.KontantNettovederlag = c.KontantNettovederlag;
    rec.Hale.Omdannet = c.Hale.Omdannet;
    rec.Hale.OmdannetAndel = c.Hale.OmdannetAndel;
    rec.Hale.NedsaetterAnskaffelsessum = c.Hale.NedsaetterAnskaffelsessum;
    rec.Hale.KontantVaerdiVederlag = c.Hale.KontantVaerdiVederlag;
    rec.Hale.AfkastgrundlagOmdannet = c.Hale.AfkastgrundlagOmdannet;
    rec.Hovedtal = c.Hovedtal;
    std::memcpy(static_cast<void*>(rec.SkemaBeloeb), c.SkemaBeloeb, sizeof c.SkemaBeloeb);
    const int p = std::clamp<int>(rec.DriftPerson, 1, 2) - 1;
    if (AllDisposed[p] && NoSeparation[p]) {
      if (rec.FortsatAdskillelse == 1) totalophoer = true;
      rec.FortsatAdskillelse = 0;
    }
    SyncOwner(rec);
  }
  for (int i = Antal + 1; i <= cMaxVirk; ++i) {
    d.Kunde.PrintVirk[i - 1] = 2;
    std::memset(static_cast<void*>(&d.Liste[i - 1]), 0, sizeof(TVirkRecord));
  }
  d.AntalVirk = static_cast<uint16_t>(Antal);
  if (reset) {
    // A business added or removed takes the disposal's choices away: the operator is told so.
    const std::string tabt = ResetPersonVirkDataMedBesked(Virk());
    ClearIkkeValgteOrdninger(Virk(), 2);
    if (!tabt.empty()) ShowInformation(tabt);
  }
  if (totalophoer)
    ShowInformation("Ved totalophør svares nej til fortsat adskillelse fra privatøkonomi for alle personens "
                    "virksomheder");
}

void RegisterViStam() {
  VirkVinduer().VirkStam = [](TMainForm& m) {
    auto* dlg = CreateForm<TfViStam>(m);
    dlg->LoadAll();
    return RunHeapDialogOk(dlg, [](TfViStam& d) { d.ApplyAll(); });
  };
}
