// The tax simulation's windows.
#include "taxmodule/results/usimu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/numdate.h"
#include "base/prompt.h"
#include "kit/controls/cjusted.h"
#include "kit/widgets/application.h"
#include "kit/widgets/picture.h"
#include "kit/windows/ctqbtn.h"
#include "kit/windows/upopup.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/kundeservice.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/modaldialog.h"

namespace {

constexpr int cPunkter = 21;

const char* Overskrift(uint8_t type) {
  switch (type) {
    case 2: return "Marginalskatteprocent ved ændret kapitalindkomst";
    case 3: return "Marginalskattepct. ved ændrede lign. fradrag";
    default: return "Marginalskatteprocent ved ændret personlig indkomst";
  }
}

const char* GrafTitel(uint8_t type) {
  switch (type) {
    case 2: return "Kapitalindkomst";
    case 3: return "Lign. fradrag";
    default: return "Personlig indkomst";
  }
}

QString Kort40(const std::string& s) { return QString::fromUtf8(s.c_str()).left(40); }

TJustEdit* Beloeb(QWidget* parent, const char* name, const char* text) {
  auto* e = new TJustEdit(parent);
  e->setObjectName(name);
  e->SetAlignment(TJustAlignment::taRightJustify);
  e->SetText(text);
  return e;
}

}  // namespace

// ---- The choice ----

TfSimu1::TfSimu1(QWidget* owner, TKundeBeregning& beregning) : TfOIBaseDialog(owner), Beregning(beregning) {
  SetName("fSimu1");
  SetCaption("Skattesimulering");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto* top = new QVBoxLayout(this);

  gbType = new QGroupBox(" Simuleringstype ", this);
  auto* t = new QGridLayout(gbType);
  t->addWidget(new QLabel(QString::fromUtf8("Ændret indkomst for"), gbType), 0, 0);
  t->addWidget(new QLabel("Konsekvens for", gbType), 0, 1);
  const std::pair<QRadioButton**, const char*> st[] = {{&radST1, "Zazi for person 1"},
                                                       {&radST2, "Zazi for person 2"},
                                                       {&radST3, "Samlet skat"},
                                                       {&radST4, "Samlet skat"}};
  for (int k = 0; k < 4; ++k) {
    auto* r = new QRadioButton(QString(" Person %1").arg(k % 2 + 1), gbType);
    r->setObjectName(QString("radST%1").arg(k + 1));
    *st[k].first = r;
    t->addWidget(r, k + 1, 0);
    t->addWidget(new QLabel(st[k].second, gbType), k + 1, 1);
  }
  radST1->setChecked(true);
  top->addWidget(gbType);

  gbIndkomst = new QGroupBox(" Indkomsttype", this);
  auto* it = new QVBoxLayout(gbIndkomst);
  radIT1 = new QRadioButton("Personlig indkomst", gbIndkomst);
  radIT2 = new QRadioButton("Kapitalindkomst", gbIndkomst);
  radIT3 = new QRadioButton(QString::fromUtf8("Ligningsmæssige fradrag"), gbIndkomst);
  int n = 1;
  for (QRadioButton* r : {radIT1, radIT2, radIT3}) {
    r->setObjectName(QString("radIT%1").arg(n++));
    it->addWidget(r);
  }
  radIT1->setChecked(true);
  top->addWidget(gbIndkomst);

  auto* iv = new QGridLayout;
  iv->addWidget(new QLabel(QString::fromUtf8("Første beløb i beregningsinterval"), this), 0, 0);
  iv->addWidget(new QLabel("Sidste beløb i beregningsinterval", this), 1, 0);
  edFirst = Beloeb(this, "edFirst", "0");
  edLast = Beloeb(this, "edLast", "400.000");
  iv->addWidget(edFirst, 0, 1);
  iv->addWidget(edLast, 1, 1);
  top->addLayout(iv);

  auto* bund = new QHBoxLayout;
  LukBtn = new TTQBmpBtn(TTQBmpBtn::bkCancel, "&Luk", this);
  LukBtn->setObjectName("LukBtn");
  StartSimBtn = new QPushButton("&Start simulering...", this);
  StartSimBtn->setObjectName("StartSimBtn");
  HlpBtn = new TTQHelpBtn(this);
  HlpBtn->setObjectName("HlpBtn");
  bund->addWidget(LukBtn);
  bund->addWidget(StartSimBtn);
  bund->addWidget(HlpBtn);
  top->addLayout(bund);
  connect(StartSimBtn, &QPushButton::clicked, this, [this] { StartSimBtnClick(); });
  SetBounds(0, 0, 380, 340);
  radST1->setFocus();
}

void TfSimu1::SetPersons(bool person2) {
  Person2 = person2;
  radST1->setEnabled(true);
  for (QRadioButton* r : {radST2, radST3, radST4}) r->setEnabled(person2);
  if (!person2) radST1->setChecked(true);
}

void TfSimu1::GetChoice(uint8_t& person, uint8_t& konsekvens) const {
  person = 1;
  konsekvens = 1;
  if (!Person2) return;
  if (radST2->isChecked()) person = 2;
  else if (radST3->isChecked()) konsekvens = 2;
  else if (radST4->isChecked()) person = 2, konsekvens = 2;
}

uint8_t TfSimu1::GetIncomeType() const {
  if (radIT2->isChecked()) return 2;
  if (radIT3->isChecked()) return 3;
  return 1;
}

bool TfSimu1::Simuler() {
  for (auto& p : Interval)
    for (auto& t : p) t[0] = t[1] = 0;
  uint8_t person, konsekvens;
  GetChoice(person, konsekvens);
  const uint8_t type = GetIncomeType();
  double graenser[2];
  const std::pair<TJustEdit*, const char*> felter[] = {{edFirst, "Første beløb"}, {edLast, "Sidste beløb"}};
  for (int k = 0; k < 2; ++k) {
    const std::string tekst = felter[k].first->Text();
    const std::optional<double> v = ParseNumberDK(tekst.empty() ? "0" : tekst);
    if (!v) {
      ShowWarning(std::string(felter[k].second) + " i beregningsinterval er ikke et gyldigt beløb: " + tekst);
      felter[k].first->setFocus();
      return false;
    }
    graenser[k] = *v;
    Interval[person - 1][type - 1][k] = *v;
  }
  bool ok = false;
  std::optional<std::string> fejl;
  {
    TNoticeScope notice("Foretager skatteberegnings-simulering...");
    try {
      ok = BeregnMarginalKurve(*Beregning.NyBeregning(), person, konsekvens, type, graenser[0], graenser[1], Tabel);
    } catch (const std::exception& e) {
      fejl = e.what();
    }
  }
  if (fejl) {
    ShowError(*fejl);
    return false;
  }
  if (!ok) ShowWarning("Simuleringen kan ikke gennemføres, da kundens data ikke består kontrollen. Beregn skat for at se hvorfor.");
  return ok;
}

void TfSimu1::StartSimBtnClick() {
  if (!Simuler()) return;
  // On the heap: this dialog may be freed under it (the program's end), and the results with it.
  auto* vis = CreateForm<TfVisSimu>(this, Tabel);
  vis->ShowResults(GetIncomeType());
  RunHeapDialog(vis, [](TfVisSimu&, TModalResult) {});
}

// ---- The result table ----

TfVisSimu::TfVisSimu(QWidget* owner, const TMarginalTabel& tabel) : TfOIBaseDialog(owner), Tabel(tabel) {
  SetName("fVisSimu");
  SetCaption("Simulerede resultater");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto* top = new QVBoxLayout(this);
  lTxt = new QLabel(this);
  lTxt->setObjectName("lTxt");
  QFont f = lTxt->font();
  f.setBold(true);
  lTxt->setFont(f);
  top->addWidget(lTxt);
  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(12);
  rows->setVerticalSpacing(1);
  // Rows 1-11 in the first column, 11 again and 12-21 in the second.
  std::vector<std::pair<int, std::string>> a, b;
  for (int k = 1; k <= 11; ++k) a.emplace_back(k, std::to_string(k));
  b.emplace_back(11, "112");
  for (int k = 12; k <= cPunkter; ++k) b.emplace_back(k, std::to_string(k));
  auto add = [&](int col, const std::vector<std::pair<int, std::string>>& l) {
    rows->addWidget(new QLabel(QString::fromUtf8("Beløb"), this), 0, col * 3 + 1, Qt::AlignRight);
    rows->addWidget(new QLabel("%", this), 0, col * 3 + 2, Qt::AlignRight);
    int r = 1;
    for (const auto& [nr, suffix] : l) {
      rows->addWidget(new QLabel(QString::number(nr), this), r, col * 3);
      for (int s = 0; s < 2; ++s) {
        auto* lb = new QLabel(this);
        lb->setObjectName(QString::fromStdString((s == 0 ? "lBel" : "lPct") + suffix));
        lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lb->setMinimumWidth(70);
        rows->addWidget(lb, r, col * 3 + 1 + s);
      }
      ++r;
    }
  };
  add(0, a);
  add(1, b);
  top->addLayout(rows);
  top->addStretch(1);
  auto* bund = new QHBoxLayout;
  bund->addStretch(1);
  GrafBtn = new QPushButton("&Vis graf...", this);
  GrafBtn->setObjectName("GrafBtn");
  auto* luk = new TTQBmpBtn(TTQBmpBtn::bkCancel, "&Luk", this);
  bund->addWidget(GrafBtn);
  bund->addWidget(luk);
  top->addLayout(bund);
  connect(GrafBtn, &QPushButton::clicked, this, [this] { GrafBtnClick(); });
  SetBounds(0, 0, 460, 340);
}

std::string TfVisSimu::Tekst(const std::string& label) const {
  const auto* l = findChild<QLabel*>(QString::fromStdString(label));
  return l ? l->text().toStdString() : std::string();
}

void TfVisSimu::ShowResults(uint8_t indkomstType) {
  IndkomstType = indkomstType;
  lTxt->setText(QString::fromUtf8(Overskrift(indkomstType)));
  auto saet = [this](const std::string& suffix, const TMarginalPunkt& p) {
    findChild<QLabel*>(QString::fromStdString("lBel" + suffix))
        ->setText(QString::fromStdString(FormatAmount(0, 0, true, p.Beloeb)));
    findChild<QLabel*>(QString::fromStdString("lPct" + suffix))
        ->setText(QString::fromStdString(FormatAmount(0, 2, true, p.Sats)));
  };
  for (int k = 1; k <= cPunkter; ++k) saet(std::to_string(k), Tabel[static_cast<std::size_t>(k - 1)]);
  saet("112", Tabel[10]);
}

void TfVisSimu::GrafBtnClick() {
  // On the heap: this table may be freed under it (the program's end), and the chart with it.
  auto* graf = CreateForm<TfSimuGra>(this, Tabel);
  graf->SetTitles(GrafTitel(IndkomstType), "Marginalskatte-pct");
  graf->FitBelowMainWindow(true);
  RunHeapDialog(graf, [](TfSimuGra&, TModalResult) {});
}

// ---- The chart ----

TfSimuGra::TfSimuGra(QWidget* owner, const TMarginalTabel& tabel) : TfOIBaseDialog(owner), Tabel(tabel) {
  SetName("fSimuGra");
  SetCaption("Marginalskatteprocent graf");
  auto* top = new QVBoxLayout(this);
  BarChart = new QChart;
  BarChart->setObjectName("BarChart");
  View = new QChartView(BarChart, this);
  View->setRenderHint(QPainter::Antialiasing);
  top->addWidget(View);
  Series1 = new QBarSet("marginal Skatte %");
  auto* serie = new QBarSeries;
  serie->setObjectName("Series1");
  serie->setName("marginal Skatte %");
  serie->append(Series1);
  BarChart->addSeries(serie);
  auto* bundAkse = new QBarCategoryAxis;
  bundAkse->setTitleText(QString::fromUtf8("Beløb i hele 1.000 kr"));
  // 21 amounts side by side.
  QFont smaa = bundAkse->labelsFont();
  smaa.setPointSize(7);
  bundAkse->setLabelsFont(smaa);
  BarChart->addAxis(bundAkse, Qt::AlignBottom);
  serie->attachAxis(bundAkse);
  auto* venstreAkse = new QValueAxis;
  venstreAkse->setLabelFormat("%.0f");
  BarChart->addAxis(venstreAkse, Qt::AlignLeft);
  serie->attachAxis(venstreAkse);
  auto* bund = new QHBoxLayout;
  bund->addStretch(1);
  bund->addWidget(new TTQBmpBtn(TTQBmpBtn::bkCancel, "&Luk", this));
  top->addLayout(bund);
  SetBounds(0, 0, 640, 420);
}

void TfSimuGra::SetTitles(const std::string& titel, const std::string& venstreTitel) {
  BarChart->setTitle(Kort40(titel));
  auto* venstre = qobject_cast<QValueAxis*>(BarChart->axes(Qt::Vertical).value(0));
  auto* bund = qobject_cast<QBarCategoryAxis*>(BarChart->axes(Qt::Horizontal).value(0));
  venstre->setTitleText(Kort40(venstreTitel));
  QStringList labels;
  double lav = 0, hoej = 0;
  for (const TMarginalPunkt& p : Tabel) {
    Series1->append(p.Sats);
    labels << QString::number(static_cast<long long>(RoundDecimals(0, p.Beloeb)) / 1000);
    lav = std::min(lav, p.Sats);
    hoej = std::max(hoej, p.Sats);
  }
  bund->append(labels);
  venstre->setRange(lav, hoej > lav ? hoej * 1.05 : lav + 1);
}

QRect TfSimuGra::FitBelow(const QRect& main, bool mainMaximized, const QRect& workArea, bool stretch, QSize size) {
  const int top = main.top() + main.height();
  const int left = main.left();
  int width = size.width();
  if (stretch) width = mainMaximized ? main.width() : workArea.left() + workArea.width() - left;
  const int height = std::min(size.height(), workArea.top() + workArea.height() - top);
  return QRect(left, top, width, height);
}

void TfSimuGra::FitBelowMainWindow(bool stretch) {
  TForm* main = Application().MainForm;
  if (!main || main == this) return;
  const QRect r = FitBelow(QRect(main->Left(), main->Top(), main->Width(), main->Height()),
                           main->WindowState() == TWindowState::wsMaximized, WorkArea(), stretch,
                           QSize(Width(), Height()));
  SetBounds(r.left(), r.top(), r.width(), r.height());
}

void TfSimuGra::changeEvent(QEvent* e) {
  // No flicker while the window is maximised, minimised or restored.
  const bool tilstand = e->type() == QEvent::WindowStateChange;
  if (tilstand) setUpdatesEnabled(false);
  TfOIBaseDialog::changeEvent(e);
  if (tilstand) setUpdatesEnabled(true);
}

void RegisterSimulering() {
  VinduesFabrikker().Simulering = [](TMainForm& m) {
    // On the heap: the main window may be freed under it (the program's end), and it with it.
    auto* dlg = CreateForm<TfSimu1>(&m, m.Beregning);
    dlg->SetPersons((GetCoupleFlag(m.Session.StamData().Rec) >> 8) == 1);
    RunHeapDialog(dlg, [](TfSimu1&, TModalResult) {});
  };
}
