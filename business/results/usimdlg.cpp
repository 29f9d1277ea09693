#include "business/results/usimdlg.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <memory>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/satstekst.h"
#include "base/tpstring.h"
#include "business/core/virkrec.h"
#include "business/core/virksession.h"
#include "business/core/virksim.h"
#include "business/printouts/linprint.h"
#include "business/results/usimvis.h"
#include "kit/controls/cjusted.h"
#include "kit/support/helpfile.h"
#include "kit/widgets/application.h"
#include "kit/widgets/textwidth.h"
#include "kit/windows/ctqbtn.h"
#include "kit/widgets/modaldialog.h"

void ShowInputError(const std::string& text) {
  QApplication::beep();
  Prompt().Message(text, TMsgKind::Error);
}

TfSimDialog::TfSimDialog(QWidget* owner, const char* name, const char* caption, const char* title, int width, int height,
                         long helpContext)
    : TfOIBaseDialog(owner) {
  // Wide enough for the desktop to show the caption whole.
  width = std::max(width, WindowWidthForTitle(caption));
  SetName(name);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetCaption(caption);
  HelpContext = helpContext;
  TopPanel = new QWidget(this);
  TopPanel->setGeometry(0, 0, width, 33);
  Label4 = new QLabel(QString::fromUtf8(title), TopPanel);
  Label4->setGeometry(8, 8, width - 16, 20);
  QFont f = Label4->font();
  f.setBold(true);
  Label4->setFont(f);
  MiddlePanel = new QWidget(this);
  MiddlePanel->setGeometry(0, 33, width, height - 33 - 41);
  BottomPanel = new QWidget(this);
  BottomPanel->setGeometry(0, height - 41, width, 41);
  TQOk1 = new TTQBmpBtn(TTQBmpBtn::bkOK, "&OK", BottomPanel);
  TQOk1->setObjectName("TQOk1");
  TQOk1->setGeometry(width - 170, 8, 75, 25);
  TQOk1->setDefault(true);
  TQHelp1 = new TTQBmpBtn(TTQBmpBtn::bkHelp, "&Hjælp", BottomPanel);
  TQHelp1->setObjectName("TQHelp1");
  TQHelp1->setGeometry(width - 87, 8, 75, 25);
  TQCancel1 = new TTQBmpBtn(TTQBmpBtn::bkCancel, "&Fortryd", BottomPanel);
  TQCancel1->setObjectName("TQCancel1");
  TQCancel1->setGeometry(8, 8, 75, 25);
  TQCancel1->setEnabled(false);
  TQCancel1->setVisible(false);
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(TQHelp1, &QPushButton::clicked, this, [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  SetBounds(Left(), Top(), width, height);
  const QRect work = WorkArea();
  SetBounds(work.x() + (work.width() - width) / 2, work.y() + (work.height() - height) / 2, width, height);
}

TJustEdit* TfSimDialog::Field(const char* name, int x, int y, int maxLength, int decimals) {
  auto* e = new TJustEdit(MiddlePanel);
  e->setObjectName(name);
  e->SetDecimals(static_cast<uint8_t>(decimals));
  e->SetCommaChar(',');
  e->SetComma(decimals > 0);
  e->SetLegalInput(TLegalType::liDigits);
  e->SetAllowNegativ(false);
  e->SetAlignment(TJustAlignment::taRightJustify);
  e->setMaxLength(maxLength);
  e->setGeometry(x, y, 105, 21);
  return e;
}

QLabel* TfSimDialog::Label(const char* text, int x, int y, int width) {
  auto* l = new QLabel(QString::fromUtf8(text), MiddlePanel);
  l->setGeometry(x, y, width, 21);
  return l;
}

bool TfSimDialog::ReadField(TJustEdit* e, bool emptyIsZero, const char* emptyText, const char* badText, double& value,
                            bool rate) {
  std::string t = TrimLead(e->text().toStdString()).substr(0, 13);
  if (t.empty() && emptyIsZero) {
    e->setText(QString::fromStdString(TrimLead(FormatAmount(13, 0, false, 0))));
    t = TrimLead(e->text().toStdString());
  }
  std::string fejl;
  if (t.empty()) fejl = emptyText;
  else if (rate ? !TryStrToRate(t, value) : !TryStrToAmount(t, value))
    fejl = rate ? std::string(badText) : std::string(badText) + "\r\n\r\n" + AmountFormatHint();
  if (fejl.empty()) {
    // Øre typed into a field of whole kroner are rounded as the field shows them.
    if (!rate && e->TakesOere()) value = RoundByRule(rrHalfAwayFromZero, value);
    return true;
  }
  ShowInputError(fejl);
  e->setFocus();
  return false;
}

// ---- The deferred-tax rates ----

namespace {
// With the decimals the computation uses, so that an untouched rate is stored as it was.
std::string Pct(double sats) { return FormatSats(sats * 100); }
}  // namespace

TfSimPct::TfSimPct(QWidget* owner, TVirkSession& virk)
    : TfSimDialog(owner, "fSimPct", "Definér satser for udskudt skat", "Marginalskatteprocenter:", 256, 206, 2900),
      Virk(virk) {
  Label("Udskudt skat", 8, 20, 120);
  ZediPct = Field("ZediPct", 130, 20, 6, 3);
  Label("%", 240, 20, 12);
  QLabel* am = Label("Udskudt arbejdsmarkedsbidrag mv.", 8, 52, 120);
  am->setWordWrap(true);
  am->setGeometry(8, 50, 120, 40);
  AmbiPct = Field("AmbiPct", 130, 60, 6, 3);
  Label("%", 240, 60, 12);
  for (TJustEdit* e : {ZediPct, AmbiPct}) e->setFixedWidth(105);
  TQCancel1->setText(QString::fromUtf8("&Fortryd"));
  connect(TQCancel1, &QPushButton::clicked, this, [this] { CancelClick(); });
}

void TfSimPct::LoadRates() {
  ZediPct->setText(QString::fromStdString(Pct(Virk.UdskudtZediPct)));
  AmbiPct->setText(QString::fromStdString(Pct(Virk.UdskudtAMPct)));
}

bool TfSimPct::RatesChanged() const {
  return TrimLead(ZediPct->text().toStdString()) != Pct(Virk.UdskudtZediPct) ||
         TrimLead(AmbiPct->text().toStdString()) != Pct(Virk.UdskudtAMPct);
}

bool TfSimPct::ValidateRates() {
  return ReadField(ZediPct, false, "Skatteprocent skal altid udfyldes.", "Den angivne skatteprocent er ikke lovlig.", FZedi,
                   true) &&
         ReadField(AmbiPct, false, "Ambi-procent skal altid udfyldes.", "Den angivne Ambi-procent er ikke lovlig.", FAmbi,
                   true);
}

void TfSimPct::TQOk1Click() {
  // Nothing changed: nothing is stored, the rates stay as loaded.
  if (!RatesChanged()) SetModalResult(TModalResult::mrCancel);
  else if (ValidateRates()) SetModalResult(TModalResult::mrOk);
}

void TfSimPct::CancelClick() { SetModalResult(TModalResult::mrCancel); }

void TfSimPct::StoreRates() {
  Virk.UdskudtZediPct = FZedi / 100;
  Virk.UdskudtAMPct = FAmbi / 100;
}

// ---- The KAO inputs ----

TfSimKonj::TfSimKonj(QWidget* owner, TVirkSession& virk)
    : TfSimDialog(owner, "fSimKonj", "Simulering på valg af ordning", "Konjunkturudligning i kapitalafkastordningen",
                  395, 206, 3000),
      Virk(virk) {
  LabelPerson1 = Label("Person 1", 170, 4, 105);
  LabelPerson2 = Label("Person 2", 280, 4, 105);
  Label("Henlagt til konjunkturudligning", 8, 30, 160)->setWordWrap(true);
  Label("Indtægtsført konjunkturudligning", 8, 70, 160)->setWordWrap(true);
  Konj1 = Field("Konj1", 170, 30, 13, 0);
  KonjHaev1 = Field("KonjHaev1", 170, 70, 13, 0);
  Konj2 = Field("Konj2", 280, 30, 13, 0);
  KonjHaev2 = Field("KonjHaev2", 280, 70, 13, 0);
}

void TfSimKonj::SetKonjFieldStates() {
  const std::array<std::array<QWidget*, 3>, 2> felter = {{{LabelPerson1, Konj1, KonjHaev1}, {LabelPerson2, Konj2, KonjHaev2}}};
  for (int p = 1; p <= 2; ++p) {
    const auto& f = felter[static_cast<std::size_t>(p - 1)];
    const TVirkPersonRec& pr = Virk.Person(p);
    const bool har = pr.AntalVirksomheder != 0;
    for (QWidget* w : f) w->setVisible(har);
    if (!har) continue;
    const bool ophoert = AlleVirkOphoert(Virk, p);
    bool reserve = false;
    for (int k = 0; k < 5; ++k) reserve = reserve || pr.KonjHenlPrimo.Get(k) != 0;
    f[1]->setEnabled(!ophoert);
    f[2]->setEnabled(!ophoert && reserve);
    for (QWidget* w : {f[1], f[2]})
      w->setStyleSheet(w->isEnabled() ? QString() : QString("background-color: silver;"));
  }
}

void TfSimKonj::LoadKonj() {
  SetKonjFieldStates();
  NormalizeKonjForSimulation(Virk);
  auto vis = [](TJustEdit* e, double v) { e->setText(QString::fromStdString(TrimLead(FormatAmount(13, 0, false, v)))); };
  vis(Konj1, Virk.Person(1).HenlaeggelseKonjunktur);
  vis(KonjHaev1, SumBeloeb5(Virk.Person(1).IndtaegtsfoertKonj));
  vis(Konj2, Virk.Person(2).HenlaeggelseKonjunktur);
  vis(KonjHaev2, SumBeloeb5(Virk.Person(2).IndtaegtsfoertKonj));
  Konj1->setFocus();
}

bool TfSimKonj::ValidateKonj() {
  const std::array<TJustEdit*, 4> felter = {Konj1, KonjHaev1, Konj2, KonjHaev2};
  for (int i = 0; i < 4; ++i) {
    const bool henlaeg = i % 2 == 0;
    double& v = FBeloeb[static_cast<std::size_t>(i)];
    v = 0;
    if (!ReadField(felter[static_cast<std::size_t>(i)], true,
                   henlaeg ? "Konjunkturudligningshenlæggelse skal altid udfyldes." : "Indtægtsførsel skal altid udfyldes.",
                   henlaeg ? "Den angivne konjunkturudligningshenlæggelse er ikke lovlig." : "Den angivne indtægtsførsel er ikke lovlig.",
                   v))
      return false;
    if (!henlaeg && v != 0 && FBeloeb[static_cast<std::size_t>(i - 1)] != 0) {
      ShowInputError("Der kan ikke henlægges og indtægtsføres samtidig.");
      felter[static_cast<std::size_t>(i)]->setFocus();
      return false;
    }
  }
  return true;
}

void TfSimKonj::TQOk1Click() {
  if (ValidateKonj()) SetModalResult(TModalResult::mrOk);
}

void TfSimKonj::StoreKonj() {
  for (int p = 1; p <= 2; ++p)
    StoreKonjForSimulation(Virk, p, FBeloeb[static_cast<std::size_t>(2 * p - 2)], FBeloeb[static_cast<std::size_t>(2 * p - 1)]);
}

// ---- The bounds ----

TfSimOpsp::TfSimOpsp(QWidget* owner)
    : TfSimDialog(owner, "fSimOpsp", "Simulering på opsparet overskud", "", 395, 206, 0) {
  Label2 = Label4;
  Label1 = Label("", 8, 20, 250);
  Label3 = Label("", 8, 60, 250);
  MinIndk = Field("MinIndk", 270, 20, 13, 0);
  MaxIndk = Field("MaxIndk", 270, 60, 13, 0);
}

void TfSimOpsp::LoadBounds(int kind, int family, double low, double high) {
  HelpContext = SimulationHelpContext(kind);
  SetCaption(GetSectionTitle(kind));
  static const char* const tekster[3][3] = {
      {"Overførsel til medarbejdende ægtefælle", "Minimal overførsel", "Maksimal overførsel"},
      {"Opsparet overskud", "Min. indkomst til virksomhedsbeskatning", "Maks. indkomst til virksomhedsbeskatning"},
      {"Personlig indkomst", "Minimum personlig indkomst", "Maksimum personlig indkomst"}};
  const auto& t = tekster[std::clamp(family, 1, 3) - 1];
  Label2->setText(QString::fromUtf8(t[0]));
  Label1->setText(QString::fromUtf8(t[1]));
  Label3->setText(QString::fromUtf8(t[2]));
  MinIndk->setText(QString::fromStdString(TrimLead(FormatAmount(13, 0, false, low))));
  MaxIndk->setText(QString::fromStdString(TrimLead(FormatAmount(13, 0, false, high))));
  FLow = low;
  FHigh = high;
  MinIndk->setFocus();
}

bool TfSimOpsp::ValidateBounds() {
  FMin = FMax = 0;
  FMinTyped = !TrimLead(MinIndk->text().toStdString()).empty();
  FMaxTyped = !TrimLead(MaxIndk->text().toStdString()).empty();
  return ReadField(MinIndk, true, "Indkomsten skal altid udfyldes.", "Den angivne indkomst er ikke lovlig.", FMin) &&
         ReadField(MaxIndk, true, "Indkomst skal altid udfyldes.", "Den angivne indkomst er ikke lovlig.", FMax);
}

void TfSimOpsp::TQOk1Click() {
  if (!ValidateBounds()) return;
  double high = 0, low = 0;
  GetBounds(high, low);
  // An empty field asks for the default bound; a typed one that is not used is said so.
  ShowUnusedBounds(FLow, FHigh, FMin, FMax, FMinTyped, FMaxTyped, low, high);
  SetModalResult(TModalResult::mrOk);
}

void TfSimOpsp::GetBounds(double& high, double& low) const { SimulationBounds(FLow, FHigh, FMin, FMax, low, high); }

// ---- As the main window runs them ----

bool DefineDeferredTaxRates(QWidget* owner, TVirkSession& virk) {
  auto* d = CreateForm<TfSimPct>(owner, virk);
  d->LoadRates();
  return RunHeapDialogOk(d, [](TfSimPct& shown) { shown.StoreRates(); });
}

bool DefineSchemeSimulation(QWidget* owner, TVirkSession& virk) {
  auto* d = CreateForm<TfSimKonj>(owner, virk);
  d->LoadKonj();
  return RunHeapDialogOk(d, [](TfSimKonj& shown) { shown.StoreKonj(); });
}

bool EditSimulationBounds(QWidget* owner, int kind, double& high, double& low, int family) {
  auto* d = CreateForm<TfSimOpsp>(owner);
  d->LoadBounds(kind, family, low, high);
  return RunHeapDialogOk(d, [&](TfSimOpsp& shown) { shown.GetBounds(high, low); });
}
