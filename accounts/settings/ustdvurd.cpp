// The default valuation principles.
#include "accounts/settings/ustdvurd.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/controls/oicombobox.h"
#include "kit/widgets/picture.h"
#include "kit/windows/ctqbtn.h"
#include "kit/widgets/modaldialog.h"

namespace {

constexpr int cEjendom = 3, cPrioritet = 6, cMedtages = 20, cUdskudt = 21, cKapitalPlacering = 10, cOverskud = 26,
              cUdskudtPlacering = 25, cKorrektion = 9;
using S = TPRStandarder;

// A percentage as the field shows it: two decimals at most, none when whole.
std::string PctText(double v) {
  std::string t = FormatNumberDK(v, 2, false);
  if (t.find(',') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == ',') t.pop_back();
  }
  return t;
}

TStringSetting& PctSetting(TPRKundeSession& s, const char* name) {
  TSetting* setting = s.Settings.FindSetting(name);
  if (!setting) throw Exception(std::string("Indstillingen ") + name + " findes ikke");
  return SettingAs<TStringSetting>(*setting);
}

}  // namespace

TfStdVurd::TfStdVurd(QWidget* owner, TPRKundeSession& session) : TfTQDlg(owner), Session(session) {
  SetName("fStdVurd");
  SetCaption("Vurderingsprincip");
  auto* body = new QWidget(this);
  auto* columns = new QGridLayout(body);
  int place = 0;
  QGridLayout* grid = nullptr;
  auto group = [&](const char* title, long tag) {
    QGroupBox* g = NewGroup(title, grid, body);
    if (tag) SetTag(g, tag);
    columns->addWidget(g, place % 3, place / 3);
    ++place;
    Groups.push_back(g);
    return g;
  };
  auto row = [&](QGroupBox* g, const char* label, QWidget* control, const char* name, long tag) {
    const int r = grid->rowCount();
    auto* l = new QLabel(QString::fromUtf8(label), g);
    grid->addWidget(l, r, 0);
    control->setParent(g);
    control->setObjectName(name);
    SetTag(control, tag);
    grid->addWidget(control, r, 1);
    return l;
  };
  auto combo = [](int width = 220) {
    auto* c = new QComboBox();
    c->setMinimumWidth(width);
    return c;
  };
  auto pct = [] {
    auto* e = new QLineEdit();
    e->setMaxLength(5);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedWidth(60);
    return e;
  };
  QGroupBox* g = group(" Ejendomme ", 8420);
  row(g, "Formueværdi", EjdPrincip = combo(), "EjdPrincip", 8420);
  g = group(" Prioritetsgæld ", 8423);
  row(g, "Formueværdi", PriVurdPrin = combo(), "PriVurdPrin", 8423);
  g = group(" Henlæggelser og udskudt skat ", 0);
  row(g, "Henlæggelser", HenVurd = combo(), "HenVurd", 8421);
  UdsVurd = new TOIComboBox();
  UdsVurd->setFixedWidth(220);
  row(g, "Udskudt skat", UdsVurd, "UdsVurd", 8422);
  g = group(" Udskudt skat % ", 0);
  row(g, "Dette år", SkattePctNuAar = pct(), "SkattePctNuAar", 8424);
  row(g, "Sidste år", SkattePctExAar = pct(), "SkattePctExAar", 8425);
  g = group(" Placering i udskrift ", 0);
  row(g, "Hævet opsparet overskud", PlaceringHaevOpsOverskud = combo(), "PlaceringHaevOpsOverskud", 8427);
  row(g, "Ubeskattet indkomst", cbPlaceringUbeskattetIndk = combo(), "cbPlaceringUbeskattetIndk", 8429);
  row(g, "Aktier", cbPlaceringAktier = combo(), "cbPlaceringAktier", 8431);
  // Loaded and saved like the others, so its stored value survives; the user cannot change it.
  row(g, "Udskudt skat", PlaceringUdskZedi = combo(), "PlaceringUdskZedi", 8426)->setVisible(false);
  PlaceringUdskZedi->setVisible(false);
  g = group(" Virksomhed ", 0);
  row(g, "Mellemregningskonto virksomhedsordning", cbMellemKonto = combo(), "cbMellemKonto", 8428);
  row(g, "Korrektion resultat i Indkomst/kapitalforklaring", cbVirkKorrektion = combo(300), "cbVirkKorrektion", 8430);
  Valg = {{EjdPrincip, "EjdVurd", cEjendom, &S::EjdVurd},
          {PriVurdPrin, "PrioVurd", cPrioritet, &S::PrioVurd},
          {HenVurd, "HenlagVurd", cMedtages, &S::HenlagVurd},
          {UdsVurd, "UdsZediVurd", cUdskudt, &S::UdsZediVurd},
          {PlaceringHaevOpsOverskud, "PlacOpsOver", cOverskud, &S::PlacOpsOver},
          {cbPlaceringUbeskattetIndk, "PlacUbeskatIndk", cKapitalPlacering, &S::PlacUbeskatIndk},
          {cbPlaceringAktier, "PlacAktier", cKapitalPlacering, &S::PlacAktier},
          {PlaceringUdskZedi, "PlacUdsZedi", cUdskudtPlacering, &S::PlacUdsZedi},
          {cbMellemKonto, "MellemKontoVurd", cMedtages, &S::MellemKontoVurd},
          {cbVirkKorrektion, "VirkKorrektionVurd", cKorrektion, &S::VirkKorrektionVurd}};
  std::vector<QWidget*> popupOn(Groups.begin(), Groups.end());
  for (const TPrincipValg& v : Valg) popupOn.push_back(v.Combo);
  for (QLineEdit* e : {SkattePctNuAar, SkattePctExAar}) {
    popupOn.push_back(e);
    e->installEventFilter(this);
    connect(e, &QLineEdit::textChanged, this, [this, e] { Unchecked.insert(e); });
  }
  PopupMenu1 = AttachWhatsThis(*this, "Hvad er det?", popupOn);
  disconnect(bnxOK, &QPushButton::clicked, nullptr, nullptr);
  connect(bnxOK, &QPushButton::clicked, this, [this] { OKClick(); });
  FitToBody(*this, body);
}

void TfStdVurd::FormCreate() {
  TfTQDlg::FormCreate();
  HelpContext = 8410;
}

bool TfStdVurd::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // Typing overwrites; the caret ends behind the text.
    if (auto* field = qobject_cast<QLineEdit*>(watched)) QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
  } else if (e->type() == QEvent::FocusOut) {
    if (watched == SkattePctNuAar || watched == SkattePctExAar) SkattePctExit(static_cast<QLineEdit*>(watched));
  }
  return TfTQDlg::eventFilter(watched, e);
}

void TfStdVurd::LoadData() {
  LoadPrincipValg(Session, Valg);
  SkattePctNuAar->setText(QString::fromStdString(PctText(StrToRateDef(PctSetting(Session, "UdsZediPctNuAar").GetValue(), 0))));
  SkattePctExAar->setText(QString::fromStdString(PctText(StrToRateDef(PctSetting(Session, "UdsZediPctExAar").GetValue(), 0))));
  Unchecked.clear();
}

void TfStdVurd::SaveData() {
  SavePrincipValg(Session, Valg);
  PctSetting(Session, "UdsZediPctNuAar").SetValue(SkattePctNuAar->text().toStdString());
  PctSetting(Session, "UdsZediPctExAar").SetValue(SkattePctExAar->text().toStdString());
}

void TfStdVurd::SkattePctExit(QLineEdit* field) {
  Unchecked.erase(field);
  const double v = StrToRateDef(field->text().toStdString(), 0);
  if (v > 100) {
    field->setText("100");
    ShowWarning("Skatteprocenten kan ikke være højere end 100");
  } else if (v < 0) {
    field->setText("0");
    ShowWarning("Skatteprocenten kan ikke være mindre end 0");
  }
}

void TfStdVurd::OKClick() {
  bnxOKClick();
  // The field being left is checked before anything is stored, also where the desktop gives
  // the button no focus.
  bnxOK->setFocus();
  for (QLineEdit* field : std::set<QLineEdit*>(Unchecked)) SkattePctExit(field);
  try {
    SaveData();
    SetPrincipKoder(Valg);
    PRStandarder().UdsZediPctNuAar = StrToRateDef(SkattePctNuAar->text().toStdString(), 0);
    PRStandarder().UdsZediPctExAar = StrToRateDef(SkattePctExAar->text().toStdString(), 0);
  } catch (const std::exception& e) {
    Confirmed = false;
    ShowError(e.what());
    return;
  }
  if (IsModal()) SetModalResult(TModalResult::mrOk);
}

void ShowStdVurd(TMainForm& form) {
  RunHeapDialog(CreateForm<TfStdVurd>(&form, form.PR), [](TfStdVurd&, TModalResult) {});
}

void RegisterStdVurd() { PRVinduesFabrikker().Dialoger["miVurderingsprincip"] = ShowStdVurd; }
