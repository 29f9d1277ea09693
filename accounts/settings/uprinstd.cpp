// The default input principles.
#include "accounts/settings/uprinstd.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <memory>

#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/prompt.h"
#include "kit/windows/ctqbtn.h"
#include "kit/widgets/modaldialog.h"

namespace {
constexpr int cPris = 16, cFormue = 8, cUltimo = 18;
using S = TPRStandarder;
}  // namespace

TfPrinStd::TfPrinStd(QWidget* owner, TPRKundeSession& session) : TfTQDlg(owner), Session(session) {
  SetName("fPrinStd");
  SetCaption("Inputprincip");
  auto* body = new QWidget(this);
  auto* columns = new QGridLayout(body);
  auto combo = [](const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumWidth(200);
    return c;
  };
  // A group of one or two choices; Tags gives the combo boxes' help contexts.
  int place = 0;
  auto group = [&](const char* title, long tag, std::vector<std::pair<const char*, QComboBox**>> rows,
                   std::vector<const char*> names, std::vector<long> tags) {
    QGridLayout* grid = nullptr;
    QGroupBox* g = NewGroup(title, grid, body);
    if (tag) SetTag(g, tag);
    for (size_t i = 0; i < rows.size(); ++i) {
      grid->addWidget(new QLabel(QString::fromUtf8(rows[i].first), g), static_cast<int>(i), 0);
      *rows[i].second = combo(names[i], g);
      SetTag(*rows[i].second, tags[i]);
      grid->addWidget(*rows[i].second, static_cast<int>(i), 1);
    }
    columns->addWidget(g, place % 4, place / 4);
    ++place;
    Groups.push_back(g);
  };
  group(" Prioritetsgæld ", 8500, {{"Kursværdi", &PriKursPrincip}}, {"PriKursPrincip"}, {8500});
  group(" Aktier ", 8500, {{"Kursværdi ultimo", &AktPrincip}, {"Handler", &AktTilAfg}}, {"AktPrincip", "AktTilAfg"},
        {8500, 8500});
  group(" Obligationer ", 8500, {{"Kursværdi ultimo", &OblPrincip}, {"Handler", &OblTilAfg}},
        {"OblPrincip", "OblTilAfg"}, {8500, 8500});
  group(" Pantebreve ", 8500, {{"Kursværdi ultimo", &PanPrincip}, {"Handler", &PanTilAfg}}, {"PanPrincip", "PanTilAfg"},
        {8500, 8500});
  group(" Investeringsbeviser ", 8500, {{"Kursværdi ultimo", &InvPrincip}, {"Handler", &InvTilAfg}},
        {"InvPrincip", "InvTilAfg"}, {8500, 8500});
  group(" Anparter ", 8600, {{"Input princip", &AnpPrincip}}, {"AnpPrincip"}, {8600});
  group(" Virksomheder ", 8600, {{"Input princip", &VirkPrincip}}, {"VirkPrincip"}, {8600});
  group(" Henlæggelser og udskudt skat ", 0, {{"Henlæggelser", &HenPrincip}, {"Udskudt skat", &UdsPrincip}},
        {"HenPrincip", "UdsPrincip"}, {9101, 9102});
  Valg = {{PriKursPrincip, "PrioKursInput", cPris, &S::PrioKursInput},
          {AktPrincip, "AktInput", cPris, &S::AktInput},
          {AktTilAfg, "AktTilAfgInput", cPris, &S::AktTilAfgInput},
          {OblPrincip, "OblInput", cPris, &S::OblInput},
          {OblTilAfg, "OblTilAfgInput", cPris, &S::OblTilAfgInput},
          {PanPrincip, "PanInput", cPris, &S::PanInput},
          {PanTilAfg, "PanTilAfgInput", cPris, &S::PanTilAfgInput},
          {InvPrincip, "InvInput", cPris, &S::InvInput},
          {InvTilAfg, "InvTilAfgInput", cPris, &S::InvTilAfgInput},
          {AnpPrincip, "AnpInput", cFormue, &S::AnpInput},
          {VirkPrincip, "VirkInput", cFormue, &S::VirkInput},
          {HenPrincip, "HenlagInput", cUltimo, &S::HenlagInput},
          {UdsPrincip, "UdsZediInput", cUltimo, &S::UdsZediInput}};
  std::vector<QWidget*> popupOn(Groups.begin(), Groups.end());
  for (const TPrincipValg& v : Valg) popupOn.push_back(v.Combo);
  PopupMenu1 = AttachWhatsThis(*this, "Hvad er det?", popupOn);
  // OK stores before the dialog ends; the button's own close comes last.
  disconnect(bnxOK, &QPushButton::clicked, nullptr, nullptr);
  connect(bnxOK, &QPushButton::clicked, this, [this] { OKClick(); });
  FitToBody(*this, body);
}

void TfPrinStd::FormCreate() {
  TfTQDlg::FormCreate();
  HelpContext = 8400;
}

void TfPrinStd::LoadData() { LoadPrincipValg(Session, Valg); }

void TfPrinStd::SaveData() { SavePrincipValg(Session, Valg); }

void TfPrinStd::OKClick() {
  bnxOKClick();
  try {
    SaveData();
    SetPrincipKoder(Valg);
  } catch (const std::exception& e) {
    Confirmed = false;
    ShowError(e.what());
    return;
  }
  if (IsModal()) SetModalResult(TModalResult::mrOk);
}

void ShowPrinStd(TMainForm& form) {
  RunHeapDialog(CreateForm<TfPrinStd>(&form, form.PR), [](TfPrinStd&, TModalResult) {});
}

void RegisterPrinStd() { PRVinduesFabrikker().Dialoger["miInputprincip"] = ShowPrinStd; }
