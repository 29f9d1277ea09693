// The property entry.
#include "taxmodule/entry/uejendom.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/gemkunde.h"
#include "data/helaar.h"
#include "data/postbykomlink.h"
#include "kit/controls/ovcpfex.h"
#include "kit/controls/postbykomcombo.h"
#include "kit/entry/getvisualcontrolstr.h"
#include "kit/widgets/entryfield.h"
#include "kit/widgets/tabs.h"
#include "taxcalc/foreign/landelister.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/ejendomkontrol.h"
#include "taxmodule/entry/utilknytland.h"
#include "taxmodule/uskatind.h"
#include "kit/widgets/heldflag.h"

namespace {

constexpr const char* cDatoMaske = "99.99.9999";
constexpr uint16_t cTomDato = 0xFFFF;
constexpr const char* cFelt = "EjendomFelt";
constexpr const char* cBemPrefix = "Programnavn: KV:Zazi 2009\r\nBemærkning nr. ";
constexpr int cSide0 = 0, cSide1 = 1, cSide2 = 2, cSide3 = 3, cSide4 = 4;
constexpr uint8_t cTofamilieshus = 3, cFritidshus = 5, cFritidsEjerlejlighed = 6, cLandbrug = 7;

bool ErTomDato(const std::string& t) {
  for (char c : t)
    if (c != '.' && c != ' ') return false;
  return true;
}

std::string Tekst(const QLineEdit* e) { return e->text().toStdString(); }
void SetTekst(QLineEdit* e, const std::string& t) { e->setText(QString::fromStdString(t)); }

// A short string replaced only when its text changes, so the bytes behind the text stay.
template <std::size_t N>
void MedTekst(TShortStr<N>& s, const std::string& text) {
  if (s.Get() != text) s.Set(text);
}

QComboBox* Valg(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const char* i : items) c->addItem(QString::fromUtf8(i));
  return c;
}
QComboBox* NejJa(QWidget* parent, const char* name) { return Valg(parent, name, {"Nej", "Ja"}); }

TOvcPictureFieldEx* Tal(QWidget* parent, const char* name, const TPictureMask& mask) {
  auto* f = new TOvcPictureFieldEx(parent);
  f->setObjectName(name);
  f->SetMask(mask);
  f->SetRightAlign(true);
  f->SetDecimalPlacesFixed(true);
  f->SetDrawThousandSep(mask.DataType == TPictureDataType::pdDouble);
  f->setFixedWidth(100);
  return f;
}
TOvcPictureFieldEx* Beloeb(QWidget* p, const char* n) {
  return Tal(p, n, TPictureMask("iii,iii,iii", TPictureDataType::pdDouble));
}
TOvcPictureFieldEx* Pct(QWidget* p, const char* n) { return Tal(p, n, TPictureMask("iii.ii", TPictureDataType::pdDouble, 2)); }
TOvcPictureFieldEx* Dage(QWidget* p, const char* n) { return Tal(p, n, TPictureMask("iiii", TPictureDataType::pdInteger)); }

TPictureField* Dato(QWidget* parent, const char* name) {
  auto* f = new TPictureField(parent);
  f->setObjectName(name);
  f->SetMask(TPictureMask(cDatoMaske, TPictureDataType::pdString));
  f->SoftValidation = true;
  f->setFixedWidth(80);
  return f;
}

QLineEdit* Linje(QWidget* parent, const char* name, int max) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(max);
  return e;
}

QLabel* Etiket(QWidget* parent, const std::string& text) { return new QLabel(QString::fromStdString(text), parent); }

// Rows of a label and up to two fields.
struct TRaekker {
  QGridLayout* G;
  int Row = 0;
  explicit TRaekker(QWidget* w) : G(new QGridLayout(w)) { G->setColumnStretch(3, 1); }
  QLabel* Add(const std::string& label, QWidget* a, QWidget* b = nullptr) {
    QLabel* l = Etiket(G->parentWidget(), label);
    G->addWidget(l, Row, 0);
    if (a) G->addWidget(a, Row, 1);
    if (b) G->addWidget(b, Row, 2);
    ++Row;
    return l;
  }
  void Heading(const std::string& a, const std::string& b) {
    G->addWidget(Etiket(G->parentWidget(), a), Row, 1);
    G->addWidget(Etiket(G->parentWidget(), b), Row, 2);
    ++Row;
  }
  void Span(QWidget* w) { G->addWidget(w, Row++, 0, 1, 4); }
  void End() { G->setRowStretch(Row, 1); }
};

std::string Aarstal(std::string text, int aar) {
  const std::pair<const char*, int> pladser[] = {{"aaaa", aar}, {"ssss", aar - 1}, {"ffff", aar - 2}};
  for (auto [ph, y] : pladser)
    for (std::size_t at; (at = text.find(ph)) != std::string::npos;) text.replace(at, 4, std::to_string(y));
  return text;
}

void Enable(QWidget* w, bool on) { w->setEnabled(on); }
void Clear(TOvcPictureFieldEx* f) { f->SetAsFloat(0); }
void ClearDisable(TOvcPictureFieldEx* f) {
  Clear(f);
  Enable(f, false);
}

}  // namespace

// ---- The property list of the tax data ----

void CopyEjendommeToList(TKundeSession& s, TBusinessObjList& list, const TEjendomKontekst& kontekst) {
  list.Clear(true);
  TObjList* linjer = s.ZediKunde().Ejendomme.get();
  if (!linjer) return;
  for (int i = 0; i < linjer->GetCount(); ++i) {
    const auto* linje = dynamic_cast<const TSSpcEjdObj*>(linjer->GetItem(i));
    if (!linje) continue;
    auto* e = new TEjendom(nullptr, kontekst);
    e->Record = EjendomFraLinje(*linje);
    list.Add(e);
  }
}

void CopyListToEjendomme(TKundeSession& s, const TBusinessObjList& list) {
  TPrvdZediKundeObj& z = s.ZediKunde();
  if (!z.Ejendomme) z.Ejendomme = std::make_unique<TObjList>();
  z.Ejendomme->Clear(true);
  for (int i = 0; i < list.Count(); ++i) {
    const auto* e = dynamic_cast<const TEjendom*>(list.Item(i));
    if (!e) continue;
    auto linje = new TSSpcEjdObj();
    EjendomTilLinje(e->Record, *linje);
    z.Ejendomme->Add(linje);
  }
}

TEjendomKontekst EjendomKontekst(TKundeSession& s) {
  const TKontrolData d = KontrolData(s);
  TEjendomKontekst k;
  k.BerParam = &s.BerParam();
  k.Zedi = &s.ZediKunde();
  k.Kontrol = std::make_shared<TEjendomKontrol>(d);
  return k;
}

// ---- The form ----

TfEjendom::TfEjendom(QWidget* owner, TKundeSession& s, TBusinessObjList& list, TPostByKomLink* kommuner)
    : TfDynamicTab(owner), S(s), List(list), Kommuner(kommuner) {
  SetName("fEjendom");
  SetCaption("Ejendomme");
  HelpContext = 17800;
  const TStamdataRec& st = S.StamData().Rec;
  DefaultStart = static_cast<uint16_t>(st.RegnskPerFra);
  DefaultEnd = static_cast<uint16_t>(st.RegnskPerTil);
  DefaultKoebsaftale = EncodeDateNum(1, 7, 1998);
  OvcEjdNotebook = new TNotebook(pnlPage);
  OvcEjdNotebook->setObjectName("OvcEjdNotebook");
  auto* l = new QVBoxLayout(pnlPage);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(OvcEjdNotebook);
  const char* sider[] = {"&Ejendommen", "&Køb/Salg i aaaa", "S&tigningsbegrænsning", "U&dlejning/erhverv",
                         "&Udland", "Su&pplerende oplysninger"};
  for (const char* side : sider) {
    auto* w = new QWidget(OvcEjdNotebook);
    OvcEjdNotebook->addTab(w, QString::fromStdString(Aarstal(side, 2009)));
  }
  BuildPage0(OvcEjdNotebook->widget(0));
  BuildPage1(OvcEjdNotebook->widget(1));
  BuildPage2(OvcEjdNotebook->widget(2));
  BuildPage3(OvcEjdNotebook->widget(3));
  BuildPage4(OvcEjdNotebook->widget(4));
  BuildPage5(OvcEjdNotebook->widget(5));
  ApplyLayoutRules();
  connect(btnDelete, &QPushButton::pressed, this, [this] {
    DeleteQuestion = "Skal ejendom " + std::to_string(TabControl->TabIndex() + 1) + " slettes ?";
  });
  SetBounds(0, 0, 720, 560);
}

void TfEjendom::Watch(QWidget* w) {
  w->setProperty(cFelt, true);
  w->installEventFilter(this);
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (!qobject_cast<TBaseComboBox*>(w))
      connect(c, &QComboBox::activated, this, [this, c] { ChoiceChanged(c); });
  }
}

void TfEjendom::BuildPage0(QWidget* p) {
  TRaekker r(p);
  std::vector<std::string> typer;
  TEjendom::FillKindList(typer);
  cbEjdtype = new QComboBox(p);
  cbEjdtype->setObjectName("cbEjdtype");
  for (const std::string& t : typer) cbEjdtype->addItem(QString::fromStdString(t));
  CbDanmark = NejJa(p, "CbDanmark");
  edtEjendomsnr = Linje(p, "edtEjendomsnr", 6);
  KomNrComboBox = new TKomNrComboBox(p);
  KomNrComboBox->setObjectName("KomNrComboBox");
  KomNavnComboBox = new TKomNavnComboBox(p);
  KomNavnComboBox->setObjectName("KomNavnComboBox");
  r.Add("Ejendomstype", cbEjdtype);
  r.Add("Beliggende i Danmark", CbDanmark);
  r.Add("Ejendomsnummer", edtEjendomsnr);
  r.Add("Kommune", KomNrComboBox, KomNavnComboBox);
  for (int i = 0; i < 4; ++i) {
    EdtAdresse[static_cast<std::size_t>(i)] = Linje(p, ("EdtAdresse" + std::to_string(i + 1)).c_str(), 50);
    r.Add(i == 0 ? "Adresse" : "", EdtAdresse[static_cast<std::size_t>(i)]);
  }
  CbErhvervet = NejJa(p, "CbErhvervet");
  meKoebsaftaleDato = Dato(p, "meKoebsaftaleDato");
  r.Add("Erhvervet før 02.07.1998", CbErhvervet);
  r.Add("Dato for sidste underskrift på købsaftalen", meKoebsaftaleDato);
  r.Heading("Person 1", "Person 2");
  OvcPfAndel1 = Pct(p, "OvcPfAndel1");
  OvcPfAndel2 = Pct(p, "OvcPfAndel2");
  r.Add("Ejerandel i procent", OvcPfAndel1, OvcPfAndel2);
  OvcPfManuelEjendomsvaerdi1 = Beloeb(p, "OvcPfManuelEjendomsvaerdi1");
  OvcPfManuelEjendomsvaerdi2 = Beloeb(p, "OvcPfManuelEjendomsvaerdi2");
  r.Add("Manuelt beregnet ejendomsværdiskat", OvcPfManuelEjendomsvaerdi1, OvcPfManuelEjendomsvaerdi2);
  cmbFredet = Valg(p, "cmbFredet", {"Almindelig", "Fredet"});
  cmbRegistreringToldZedi = NejJa(p, "cmbRegistreringToldZedi");
  OvcpfAntalEjerboligvaerdier = Tal(p, "OvcpfAntalEjerboligvaerdier", TPictureMask("i", TPictureDataType::pdInteger));
  r.Add("Fredningsstatus", cmbFredet);
  r.Add("Oplysningerne svarer til SKATs registrering", cmbRegistreringToldZedi);
  r.Add("Antal ejerboligværdier", OvcpfAntalEjerboligvaerdier);
  lblVaerdi = Etiket(p, "Ejendomsværdi");
  lblVaerdi->setObjectName("lblVaerdi");
  r.Heading("", "Hele ejendommen");
  r.G->addWidget(lblVaerdi, r.Row++, 0);
  OvcpfEjdBerGrl2001 = Beloeb(p, "OvcpfEjdBerGrl2001");
  OvcpfEjdBerGrl2002 = Beloeb(p, "OvcpfEjdBerGrl2002");
  OvcpfEjdBerGrlAktuelAar = Beloeb(p, "OvcpfEjdBerGrlAktuelAar");
  OvcpfSamletVrd2001 = Beloeb(p, "OvcpfSamletVrd2001");
  OvcpfSamletVrd2002 = Beloeb(p, "OvcpfSamletVrd2002");
  OvcpfSamletVrdAktuelAar = Beloeb(p, "OvcpfSamletVrdAktuelAar");
  lblGrundlag[0] = r.Add("", OvcpfEjdBerGrl2001, OvcpfSamletVrd2001);
  lblGrundlag[1] = r.Add("", OvcpfEjdBerGrl2002, OvcpfSamletVrd2002);
  lblGrundlag[2] = r.Add("", OvcpfEjdBerGrlAktuelAar, OvcpfSamletVrdAktuelAar);
  for (std::size_t i = 3; i < 6; ++i) lblGrundlag[i] = lblGrundlag[i - 3];
  pnlOmbygning = new QWidget(p);
  auto* om = new QGridLayout(pnlOmbygning);
  om->setContentsMargins(0, 0, 0, 0);
  OvcPfVrdOmTilNyUdl = Beloeb(pnlOmbygning, "OvcPfVrdOmTilNyUdl");
  OvcPfVrdOmTilNyUdlTidligere = Beloeb(pnlOmbygning, "OvcPfVrdOmTilNyUdlTidligere");
  om->addWidget(Etiket(pnlOmbygning, "Værdien af om/til/nybygning foretaget"), 0, 0);
  om->addWidget(OvcPfVrdOmTilNyUdl, 0, 1);
  om->addWidget(OvcPfVrdOmTilNyUdlTidligere, 0, 2);
  r.Span(pnlOmbygning);
  r.End();
  for (QWidget* w : std::initializer_list<QWidget*>{cbEjdtype, CbDanmark, edtEjendomsnr, KomNrComboBox, KomNavnComboBox,
                                                    EdtAdresse[0], EdtAdresse[1], EdtAdresse[2], EdtAdresse[3],
                                                    CbErhvervet, meKoebsaftaleDato, OvcPfAndel1, OvcPfAndel2,
                                                    OvcPfManuelEjendomsvaerdi1, OvcPfManuelEjendomsvaerdi2, cmbFredet,
                                                    cmbRegistreringToldZedi, OvcpfAntalEjerboligvaerdier,
                                                    OvcpfEjdBerGrl2001, OvcpfEjdBerGrl2002, OvcpfEjdBerGrlAktuelAar,
                                                    OvcpfSamletVrd2001, OvcpfSamletVrd2002, OvcpfSamletVrdAktuelAar,
                                                    OvcPfVrdOmTilNyUdl, OvcPfVrdOmTilNyUdlTidligere})
    Watch(w);
}

void TfEjendom::BuildPage1(QWidget* p) {
  TRaekker r(p);
  cbOvertagetAktuelAar = NejJa(p, "cbOvertagetAktuelAar");
  meOvertagelsesdato = Dato(p, "meOvertagelsesdato");
  meIndFlytDato = Dato(p, "meIndFlytDato");
  cbOvertagetAegtefaelle = NejJa(p, "cbOvertagetAegtefaelle");
  cbAfstaaetAktuelAar = NejJa(p, "cbAfstaaetAktuelAar");
  meAfstaelsesdato = Dato(p, "meAfstaelsesdato");
  meUdFlytDato = Dato(p, "meUdFlytDato");
  r.Add(Aarstal("Er ejendommen erhvervet i aaaa", 2009), cbOvertagetAktuelAar);
  r.Add(Aarstal("Overtagelsesdato (hvis overtaget i aaaa)", 2009), meOvertagelsesdato);
  r.Add(Aarstal("Indflytningsdato (hvis overtaget i aaaa)", 2009), meIndFlytDato);
  r.Add("Helt eller delvist overtaget fra ægtefællen", cbOvertagetAegtefaelle);
  r.Add(Aarstal("Er ejendommen afstået i aaaa", 2009), cbAfstaaetAktuelAar);
  r.Add(Aarstal("Afståelsesdato (hvis afstået i aaaa)", 2009), meAfstaelsesdato);
  r.Add(Aarstal("Udflytningsdato (hvis afstået i aaaa)", 2009), meUdFlytDato);
  r.End();
  for (QWidget* w : std::initializer_list<QWidget*>{cbOvertagetAktuelAar, meOvertagelsesdato, meIndFlytDato,
                                                    cbOvertagetAegtefaelle, cbAfstaaetAktuelAar, meAfstaelsesdato,
                                                    meUdFlytDato})
    Watch(w);
}

void TfEjendom::BuildPage2(QWidget* p) {
  auto* v = new QVBoxLayout(p);
  auto* g1 = new QGroupBox(" Fastfrosset nedslag beregnet i 2002 ", p);
  auto* g2 = new QGroupBox(QString::fromStdString(Aarstal(" Oplysninger om ejendomsværdiskat i ssss ", 2009)), p);
  v->addWidget(g1);
  v->addWidget(g2);
  v->addStretch(1);
  TRaekker a(g1), b(g2);
  CmbFastFrossetNedslag2002 = NejJa(g1, "CmbFastFrossetNedslag2002");
  FastFrossetNedslag2002_1 = Beloeb(g1, "FastFrossetNedslag2002_1");
  FastFrossetNedslag2002_2 = Beloeb(g1, "FastFrossetNedslag2002_2");
  btnOverfoer = new QPushButton(QString::fromStdString(Aarstal("Overfør fra KV:Zazi ffff", 2009)), g1);
  btnOverfoer->setObjectName("btnOverfoer");
  btnOverfoerSidsteAar = new QPushButton(QString::fromStdString(Aarstal("Overfør fra KV:Zazi ssss", 2009)), g1);
  btnOverfoerSidsteAar->setObjectName("btnOverfoerSidsteAar");
  a.Add("Benyt fastfrosset nedslag beregnet i 2002", CmbFastFrossetNedslag2002);
  a.Heading("Person 1", "Person 2");
  a.Add("Fastfrosset nedslag", FastFrossetNedslag2002_1, FastFrossetNedslag2002_2);
  a.Add("", btnOverfoer, btnOverfoerSidsteAar);
  cmbBenyttetSidsteAar = NejJa(g2, "cmbBenyttetSidsteAar");
  EjdVrdZediSidsteAar_1 = Beloeb(g2, "EjdVrdZediSidsteAar_1");
  EjdVrdZediSidsteAar_2 = Beloeb(g2, "EjdVrdZediSidsteAar_2");
  btnOverfoerEjdVaerdiZedi = new QPushButton(QString::fromStdString(Aarstal("Overfør fra KV:Zazi ssss", 2009)), g2);
  btnOverfoerEjdVaerdiZedi->setObjectName("btnOverfoerEjdVaerdiZedi");
  b.Add(Aarstal("Benyt begrænsningsregel ssss-aaaa", 2009), cmbBenyttetSidsteAar);
  b.Heading("Person 1", "Person 2");
  b.Add(Aarstal("Helårlig ejendomsværdiskat for hele ejendommen i ssss", 2009), EjdVrdZediSidsteAar_1,
        EjdVrdZediSidsteAar_2);
  b.Add("", btnOverfoerEjdVaerdiZedi);
  connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(cOverfoerFastfrosset, 2007); });
  connect(btnOverfoerSidsteAar, &QPushButton::clicked, this, [this] { btnOverfoerClick(cOverfoerFastfrosset, 2008); });
  connect(btnOverfoerEjdVaerdiZedi, &QPushButton::clicked, this,
          [this] { btnOverfoerClick(cOverfoerEjdVaerdiZedi, 2008); });
  for (QWidget* w : std::initializer_list<QWidget*>{CmbFastFrossetNedslag2002, FastFrossetNedslag2002_1,
                                                    FastFrossetNedslag2002_2, cmbBenyttetSidsteAar,
                                                    EjdVrdZediSidsteAar_1, EjdVrdZediSidsteAar_2})
    Watch(w);
}

void TfEjendom::BuildPage3(QWidget* p) {
  TRaekker r(p);
  OvcpfVaerdiUdlejetDel = Pct(p, "OvcpfVaerdiUdlejetDel");
  OvcpfUdlejningDelAfBolig = Dage(p, "OvcpfUdlejningDelAfBolig");
  OvcpfUdlejningHeleBolig = Dage(p, "OvcpfUdlejningHeleBolig");
  OvcpfErhvervsVaerdi = Pct(p, "OvcpfErhvervsVaerdi");
  OvcpfErhverAntalDage = Dage(p, "OvcpfErhverAntalDage");
  OvcpfUdlejningDage = Dage(p, "OvcpfUdlejningDage");
  OvcpfUbeboeligDage = Dage(p, "OvcpfUbeboeligDage");
  r.Add("Udlejning af del af boligen: værdi af udlejet del i procent", OvcpfVaerdiUdlejetDel);
  r.Add("Udlejning af del af boligen i en del af året: antal dage", OvcpfUdlejningDelAfBolig);
  r.Add("Udlejning af hele boligen i en del af året: antal dage", OvcpfUdlejningHeleBolig);
  r.Add("Erhvervsmæssig benyttelse: værdi af erhvervsdel i procent", OvcpfErhvervsVaerdi);
  r.Add("Erhvervsmæssig benyttelse: antal dage", OvcpfErhverAntalDage);
  r.Add("Erhvervsmæssig udlejning over flere år: antal dage", OvcpfUdlejningDage);
  r.Add("Antal dage ejendommen er ubeboelig", OvcpfUbeboeligDage);
  r.End();
  for (QWidget* w : std::initializer_list<QWidget*>{OvcpfVaerdiUdlejetDel, OvcpfUdlejningDelAfBolig,
                                                    OvcpfUdlejningHeleBolig, OvcpfErhvervsVaerdi, OvcpfErhverAntalDage,
                                                    OvcpfUdlejningDage, OvcpfUbeboeligDage})
    Watch(w);
}

void TfEjendom::BuildPage4(QWidget* p) {
  auto* v = new QVBoxLayout(p);
  auto* top = new QWidget(p);
  auto* gKap = new QGroupBox(" Kapitalindkomst ", p);
  auto* gFormue = new QGroupBox(" Formue ", p);
  v->addWidget(top);
  v->addWidget(gKap);
  v->addWidget(gFormue);
  v->addStretch(1);
  TRaekker t(top);
  std::vector<std::string> lande, metoder;
  AddLandNames(lande, false);
  AddLempelseMethods(metoder);
  cbLand = new QComboBox(top);
  cbLand->setObjectName("cbLand");
  for (const std::string& n : lande) cbLand->addItem(QString::fromStdString(n));
  edtLandText = Linje(top, "edtLandText", 40);
  cbLempelse = new QComboBox(top);
  cbLempelse->setObjectName("cbLempelse");
  for (const std::string& m : metoder) cbLempelse->addItem(QString::fromStdString(m));
  OvcpfZediUdlandet1 = Beloeb(top, "OvcpfZediUdlandet1");
  edtKapLand = Linje(top, "edtKapLand", 60);
  edtKapLand->setReadOnly(true);
  btnKapLand = new QPushButton("Vælg land ...", top);
  btnKapLand->setObjectName("btnKapLand");
  t.Add("Land", cbLand, edtLandText);
  t.Add("Lempelsesmetode", cbLempelse);
  t.Add("Betalt ejendomsskat i udlandet", OvcpfZediUdlandet1);
  t.Add("Tilknyttet land (udenlandsk indkomst)", edtKapLand, btnKapLand);
  // Columns: text, "Rubrik", "Felt", person 1, person 2.
  auto grid = [](QGroupBox* g) {
    auto* l = new QGridLayout(g);
    l->setColumnStretch(0, 1);
    return l;
  };
  QGridLayout* k = grid(gKap);
  QGridLayout* f = grid(gFormue);
  const std::array<const char*, 8> rubrikker = {"Rubrik", "425", "425", "495", "Rubrik", "491", "492", "493"};
  for (std::size_t i = 0; i < rubrikker.size(); ++i) {
    lblRubrik[i] = Etiket(i < 4 ? gKap : gFormue, rubrikker[i]);
    (i < 4 ? k : f)->addWidget(lblRubrik[i], static_cast<int>(i % 4), 1);
  }
  k->addWidget(Etiket(gKap, "Felt"), 0, 2);
  k->addWidget(Etiket(gKap, "Person 1"), 0, 3);
  k->addWidget(Etiket(gKap, "Person 2"), 0, 4);
  f->addWidget(Etiket(gFormue, "Felt"), 0, 2);
  f->addWidget(Etiket(gFormue, "Person 1"), 0, 3);
  f->addWidget(Etiket(gFormue, "Person 2"), 0, 4);
  OvcpfKapIndkPers1 = Beloeb(gKap, "OvcpfKapIndkPers1");
  OvcpfKapIndkPers2 = Beloeb(gKap, "OvcpfKapIndkPers2");
  OvcpfKapIndkHelPers1 = Beloeb(gKap, "OvcpfKapIndkHelPers1");
  OvcpfKapIndkHelPers2 = Beloeb(gKap, "OvcpfKapIndkHelPers2");
  OvcpfKapIndkZediPers1 = Beloeb(gKap, "OvcpfKapIndkZediPers1");
  OvcpfKapIndkZediPers2 = Beloeb(gKap, "OvcpfKapIndkZediPers2");
  auto row = [](QGridLayout* g, QGroupBox* box, int r, const char* text, const char* felt, QWidget* a, QWidget* b) {
    g->addWidget(Etiket(box, text), r, 0);
    g->addWidget(Etiket(box, felt), r, 2);
    g->addWidget(a, r, 3);
    g->addWidget(b, r, 4);
  };
  row(k, gKap, 1, "Nettokapitalindkomst af udenlandsk ejerbolig", "672", OvcpfKapIndkPers1, OvcpfKapIndkPers2);
  row(k, gKap, 2, " - Ovenstående indkomst omregnet til helårsbeløb", "672", OvcpfKapIndkHelPers1,
      OvcpfKapIndkHelPers2);
  row(k, gKap, 3, "Betalt skat i udlandet af lejeindtægten", "673", OvcpfKapIndkZediPers1, OvcpfKapIndkZediPers2);
  OvcpfFormueVaerdiPers1 = Beloeb(gFormue, "OvcpfFormueVaerdiPers1");
  OvcpfFormueVaerdiPers2 = Beloeb(gFormue, "OvcpfFormueVaerdiPers2");
  OvcpfFormueIndePers1 = Beloeb(gFormue, "OvcpfFormueIndePers1");
  OvcpfFormueIndePers2 = Beloeb(gFormue, "OvcpfFormueIndePers2");
  OvcpfFormueGaeldPers1 = Beloeb(gFormue, "OvcpfFormueGaeldPers1");
  OvcpfFormueGaeldPers2 = Beloeb(gFormue, "OvcpfFormueGaeldPers2");
  row(f, gFormue, 1, "Ejendommens værdi (handelsværdi)", "674", OvcpfFormueVaerdiPers1, OvcpfFormueVaerdiPers2);
  row(f, gFormue, 2, "Indestående i udenlandske banker vedr. driften", "674", OvcpfFormueIndePers1,
      OvcpfFormueIndePers2);
  row(f, gFormue, 3, "Gæld i udlandet med sikkerhed i ejendommen", "674", OvcpfFormueGaeldPers1,
      OvcpfFormueGaeldPers2);
  connect(btnKapLand, &QPushButton::clicked, this, [this] { btnKapLandClick(); });
  for (QWidget* w : std::initializer_list<QWidget*>{cbLand, edtLandText, cbLempelse, OvcpfZediUdlandet1,
                                                    OvcpfKapIndkPers1, OvcpfKapIndkPers2, OvcpfKapIndkHelPers1,
                                                    OvcpfKapIndkHelPers2, OvcpfKapIndkZediPers1, OvcpfKapIndkZediPers2,
                                                    OvcpfFormueVaerdiPers1, OvcpfFormueVaerdiPers2, OvcpfFormueIndePers1,
                                                    OvcpfFormueIndePers2, OvcpfFormueGaeldPers1, OvcpfFormueGaeldPers2})
    Watch(w);
}

void TfEjendom::BuildPage5(QWidget* p) {
  TRaekker r(p);
  for (int i = 0; i < 4; ++i) {
    EdtSupplerende[static_cast<std::size_t>(i)] = Linje(p, ("EdtSupplerende" + std::to_string(i + 1)).c_str(), 69);
    r.Span(EdtSupplerende[static_cast<std::size_t>(i)]);
    Watch(EdtSupplerende[static_cast<std::size_t>(i)]);
  }
  r.End();
}

void TfEjendom::ApplyLayoutRules() {
  if (GetKundeBeregningstype(S.Kunde()) != 1)
    for (QLabel* l : lblRubrik) l->hide();
  const TBerParamRec& bp = S.BerParam();
  const TStamdataRec& st = S.StamData().Rec;
  const bool omregn1 = IsPartYearToConvert(bp, st, 1), omregn2 = IsPartYearToConvert(bp, st, 2);
  // The full-year row sits in row 2 of its grid: hidden with its label and field number.
  if (!omregn1 && !omregn2) {
    auto* g = static_cast<QGridLayout*>(OvcpfKapIndkHelPers1->parentWidget()->layout());
    for (int c = 0; c < g->columnCount(); ++c)
      if (QLayoutItem* it = g->itemAtPosition(2, c); it && it->widget()) it->widget()->hide();
  }
  OvcpfKapIndkHelPers1->setEnabled(omregn1);
  OvcpfKapIndkHelPers2->setEnabled(omregn2);
  OvcpfKapIndkHelPers1->setReadOnly(true);
  OvcpfKapIndkHelPers2->setReadOnly(true);
}

// ---- Records ----

TEjendom* TfEjendom::Current() {
  const int i = TabControl->TabIndex();
  return i >= 0 && i < List.Count() ? static_cast<TEjendom*>(List.Item(i)) : nullptr;
}

TBusinessObj* TfEjendom::AddRecord() {
  auto* e = new TEjendom(nullptr, EjendomKontekst(S));
  ResetToNew(*e);
  List.Add(e);
  return e;
}

void TfEjendom::DeleteRecord(TBusinessObj*& rec) {
  List.Remove(rec);
  delete rec;
  rec = nullptr;
  // The user's deletion of the last property leaves an empty one; closing drops an unused one.
  if (List.Count() == 0 && !FLukker) AddRecord();
}

int TfEjendom::RecordCount() { return List.Count(); }
TBusinessObj* TfEjendom::GetRecord(int index) { return index >= 0 && index < List.Count() ? List.Item(index) : nullptr; }

bool TfEjendom::Enlig() {
  TEjendom* e = Current();
  return e ? e->IsEnlig() : true;
}

bool TfEjendom::Ja(const QComboBox* c) const { return c->currentIndex() == 1; }

void TfEjendom::ResetToNew(TEjendom& e) {
  e.Init();
  // A new property has no 2008 tax entered, and the limitation rule against a tax of 0 would
  // all but cancel this year's: the rule starts off, and "Ja" opens the 2008 tax to be entered.
  e.Record.BrugBegraensning = 0;
}

// ---- Loading and storing ----

namespace {

// The plain amount, percentage and day fields and their places in the record.
struct TTalPlads {
  TOvcPictureFieldEx* TfEjendom::*Felt;
  double (*Get)(const TEjendomRec&);
  void (*Set)(TEjendomRec&, double);
};

#define KV_PLADS(felt, expr)                                                          \
  TTalPlads {                                                                          \
    &TfEjendom::felt, [](const TEjendomRec& r) -> double { return r.expr; },          \
        [](TEjendomRec& r, double v) { r.expr = static_cast<std::remove_reference_t<decltype(r.expr)>>(v); } \
  }

const TTalPlads cTalPladser[] = {
    KV_PLADS(OvcPfManuelEjendomsvaerdi1, ManuelZedi[0]),
    KV_PLADS(OvcPfManuelEjendomsvaerdi2, ManuelZedi[1]),
    KV_PLADS(OvcpfAntalEjerboligvaerdier, AntalVaerdier),
    KV_PLADS(OvcpfUdlejningDage, DageErhvUdlejFlereAar),
    KV_PLADS(OvcpfUbeboeligDage, DageUbeboelig),
    KV_PLADS(OvcpfZediUdlandet1, UdlSkatBetalt),
    KV_PLADS(OvcpfVaerdiUdlejetDel, UdlejetDelPct),
    KV_PLADS(OvcpfUdlejningDelAfBolig, DageUdlejDel),
    KV_PLADS(OvcpfUdlejningHeleBolig, DageUdlejHel),
    KV_PLADS(OvcpfErhvervsVaerdi, ErhvervPct),
    KV_PLADS(OvcpfErhverAntalDage, DageErhverv),
    KV_PLADS(FastFrossetNedslag2002_1, FastfrossetNedslag[0]),
    KV_PLADS(FastFrossetNedslag2002_2, FastfrossetNedslag[1]),
    KV_PLADS(EjdVrdZediSidsteAar_1, SidsteAarsZedi[0]),
    KV_PLADS(EjdVrdZediSidsteAar_2, SidsteAarsZedi[1]),
    KV_PLADS(OvcpfEjdBerGrl2001, Vaerdi2001),
    KV_PLADS(OvcpfEjdBerGrl2002, Vaerdi2002),
    KV_PLADS(OvcpfEjdBerGrlAktuelAar, VaerdiOktober),
    KV_PLADS(OvcpfSamletVrd2001, HeleVaerdi[0]),
    KV_PLADS(OvcpfSamletVrd2002, HeleVaerdi[1]),
    KV_PLADS(OvcpfSamletVrdAktuelAar, HeleVaerdi[2]),
    KV_PLADS(OvcPfVrdOmTilNyUdl, OmbygningIAar),
    KV_PLADS(OvcPfVrdOmTilNyUdlTidligere, Ombygning2001Til2004),
    KV_PLADS(OvcpfKapIndkZediPers1, UdlZedi[0]),
    KV_PLADS(OvcpfKapIndkZediPers2, UdlZedi[1]),
    KV_PLADS(OvcpfFormueVaerdiPers1, FormueVaerdi[0]),
    KV_PLADS(OvcpfFormueVaerdiPers2, FormueVaerdi[1]),
    KV_PLADS(OvcpfFormueIndePers1, FormueInde[0]),
    KV_PLADS(OvcpfFormueIndePers2, FormueInde[1]),
    KV_PLADS(OvcpfFormueGaeldPers1, FormueGaeld[0]),
    KV_PLADS(OvcpfFormueGaeldPers2, FormueGaeld[1]),
};
#undef KV_PLADS

// The Nej/Ja and other choices stored as their list index.
struct TValgPlads {
  QComboBox* TfEjendom::*Felt;
  uint8_t TEjendomRec::*Byte;
};
const TValgPlads cValgPladser[] = {
    {&TfEjendom::cmbFredet, &TEjendomRec::Fredet},
    {&TfEjendom::cmbRegistreringToldZedi, &TEjendomRec::StemmerMedRegister},
    {&TfEjendom::CbErhvervet, &TEjendomRec::FoerJuli1998},
    {&TfEjendom::cbOvertagetAktuelAar, &TEjendomRec::KoebtIAar},
    {&TfEjendom::cbAfstaaetAktuelAar, &TEjendomRec::SolgtIAar},
    {&TfEjendom::cbOvertagetAegtefaelle, &TEjendomRec::FraAegtefaelle},
    {&TfEjendom::CmbFastFrossetNedslag2002, &TEjendomRec::BrugFastfrosset},
    {&TfEjendom::cmbBenyttetSidsteAar, &TEjendomRec::BrugBegraensning},
};

void SetIndex(QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0); }

}  // namespace

void TfEjendom::LoadData(TBusinessObj* obj) {
  auto* e = dynamic_cast<TEjendom*>(obj);
  if (!e) return;
  FLoading = true;
  const TEjendomRec& r = e->Record;
  KomNrComboBox->SetText(std::to_string(static_cast<uint16_t>(r.KommuneNr)));
  SetIndex(cbEjdtype, r.Art == 0 ? 0 : r.Art - 1);
  SetIndex(CbDanmark, r.IDanmark == 1 ? 1 : 0);
  for (const TValgPlads& v : cValgPladser) SetIndex(this->*v.Felt, r.*v.Byte ? 1 : 0);
  for (std::size_t i = 0; i < 4; ++i) {
    SetTekst(EdtAdresse[i], r.Adresse[i].Get());
    SetTekst(EdtSupplerende[i], r.Supplerende[i].Get());
  }
  SetTekst(edtEjendomsnr, r.EjendomsNr.Get());
  OvcPfAndel1->SetAsFloat(r.Andel[0]);
  OvcPfAndel2->SetAsFloat(r.Andel[1]);
  auto dato = [](TPictureField* f, uint16_t d, uint16_t standard) {
    SetTekst(f, DateNumToStr(d == 0 ? standard : d, ".", true));
  };
  dato(meOvertagelsesdato, r.OvertagetDato, DefaultStart);
  dato(meIndFlytDato, r.IndflytDato, DefaultStart);
  dato(meAfstaelsesdato, r.AfstaaetDato, DefaultEnd);
  dato(meUdFlytDato, r.FraflytDato, DefaultEnd);
  dato(meKoebsaftaleDato, r.KoebsaftaleDato, DefaultKoebsaftale);
  const int land = LandCodeToListIndex(false, r.LandKode);
  SetIndex(cbLand, land == cIngenLandIndeks ? 0 : land);
  SetTekst(edtLandText, r.LandTekst.Get());
  SetIndex(cbLempelse, ToListIndex(r.LempelseValg));
  for (const TTalPlads& t : cTalPladser) (this->*t.Felt)->SetAsFloat(t.Get(r));
  LinkCode = r.UdlLandKode;
  {
    TfTilknytLand opslag(S.ZediKunde(), this);
    SetTekst(edtKapLand, opslag.GetName(LinkCode));
  }
  OvcpfKapIndkPers1->SetAsFloat(r.KapIndk.GetBel(1, 1));
  OvcpfKapIndkPers2->SetAsFloat(r.KapIndk.GetBel(2, 1));
  OvcpfKapIndkHelPers1->SetAsFloat(r.KapIndk.GetBel(1, 2));
  OvcpfKapIndkHelPers2->SetAsFloat(r.KapIndk.GetBel(2, 2));
  ShowMunicipalityName();
  AllRules();
  FieldEnter(cbEjdtype);
  FLoading = false;
}

void TfEjendom::SaveData(TBusinessObj* obj) {
  auto* e = dynamic_cast<TEjendom*>(obj);
  if (!e) return;
  TEjendomRec& r = e->Record;
  if (Kommuner) {
    const int16_t nr = Kommuner->GetKommuneNr(Kommuner->GetKommuneNavn(KomNrComboBox->GetNumber()));
    KomNrComboBox->SetText(std::to_string(static_cast<uint16_t>(nr)));
  }
  r.Art = static_cast<uint8_t>(cbEjdtype->currentIndex() + 1);
  {
    const std::optional<double> nr = ParseNumberDK(KomNrComboBox->GetText());
    r.KommuneNr = static_cast<int16_t>(static_cast<uint16_t>(nr ? static_cast<int32_t>(*nr) : 0));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    MedTekst(r.Adresse[i], Tekst(EdtAdresse[i]));
    MedTekst(r.Supplerende[i], Tekst(EdtSupplerende[i]));
  }
  r.IDanmark = Ja(CbDanmark) ? 1 : 0;
  MedTekst(r.EjendomsNr, Tekst(edtEjendomsnr));
  r.Andel[0] = RoundDecimals(2, OvcPfAndel1->AsFloat());
  r.Andel[1] = RoundDecimals(2, OvcPfAndel2->AsFloat());
  auto dato = [](const TPictureField* f) {
    const std::string t = TrimBlanks(Tekst(f));
    return ErTomDato(t) ? cTomDato : StrToDateNum(t);
  };
  r.OvertagetDato = dato(meOvertagelsesdato);
  r.AfstaaetDato = dato(meAfstaelsesdato);
  r.IndflytDato = dato(meIndFlytDato);
  r.FraflytDato = dato(meUdFlytDato);
  r.KoebsaftaleDato = dato(meKoebsaftaleDato);
  for (const TValgPlads& v : cValgPladser) r.*v.Byte = Ja(this->*v.Felt) ? 1 : 0;
  r.LandKode = GetLandKode(false, false, cbLand->currentIndex() + 1);
  MedTekst(r.LandNavn, r.LandKode == 1 ? Tekst(edtLandText) : cbLand->currentText().toStdString());
  MedTekst(r.LandTekst, Tekst(edtLandText));
  r.LempelseValg = static_cast<uint8_t>(cbLempelse->currentIndex() + 1);
  TakeEjendomStamdata(r, S.StamData().Rec, S.BerParam());
  for (const TTalPlads& t : cTalPladser) t.Set(r, (this->*t.Felt)->AsFloat());
  r.UdlLandKode = LinkCode;
  r.KapIndk.SetBel(1, 1, OvcpfKapIndkPers1->AsFloat());
  r.KapIndk.SetBel(2, 1, OvcpfKapIndkPers2->AsFloat());
  r.KapIndk.SetBel(1, 2, OvcpfKapIndkHelPers1->AsFloat());
  r.KapIndk.SetBel(2, 2, OvcpfKapIndkHelPers2->AsFloat());
}

void TfEjendom::ShowMunicipalityName() {
  if (!Kommuner) return;
  KomNavnComboBox->SetText(Kommuner->GetKommuneNavn(KomNrComboBox->GetNumber()));
}

// ---- Rules ----

void TfEjendom::AllRules() {
  RuleDanmark();
  RuleKommune();
  RuleLand();
  RuleEnlig();
  RuleBegraensning();
  RuleOvertaget();
  RuleUdenAegtefaelle();
  RuleAfstaaet();
  RuleFoer1998(false);
  RuleTofamilie();
  RuleVaerdiTekst();
}

void TfEjendom::RuleDanmark() {
  const bool dk = Ja(CbDanmark);
  if (dk) {
    cbLand->setCurrentIndex(0);
    edtLandText->clear();
    cbLempelse->setCurrentIndex(0);
    LinkCode = 0;
    edtKapLand->clear();
    for (TOvcPictureFieldEx* f : {OvcpfZediUdlandet1, OvcpfKapIndkPers1, OvcpfKapIndkPers2, OvcpfKapIndkHelPers1,
                                  OvcpfKapIndkHelPers2, OvcpfKapIndkZediPers1, OvcpfKapIndkZediPers2,
                                  OvcpfFormueVaerdiPers1, OvcpfFormueVaerdiPers2, OvcpfFormueIndePers1,
                                  OvcpfFormueIndePers2, OvcpfFormueGaeldPers1, OvcpfFormueGaeldPers2})
      Clear(f);
  }
  OvcEjdNotebook->setTabEnabled(cSide4, !dk);
  OvcEjdNotebook->widget(cSide4)->setEnabled(!dk);
}

void TfEjendom::RuleKommune() {
  const bool dk = Ja(CbDanmark);
  Enable(KomNrComboBox, dk);
  Enable(KomNavnComboBox, dk);
  if (!dk) {
    KomNrComboBox->SetText("0");
    KomNavnComboBox->SetText(Kommuner ? Kommuner->GetKommuneNavn(0) : std::string());
  }
  // The 2009 tax rests on the valuation of 1 October of the year before, whichever the
  // computation type: one field, one date.
  const std::string tekster[3] = {"- pr. 01.01.2001 med tillæg af 5%", "- pr. 01.01.2002",
                                  Aarstal("- pr. 01.10.ssss", 2009)};
  for (std::size_t i = 0; i < 6; ++i) lblGrundlag[i]->setText(QString::fromStdString(tekster[i % 3]));
  pnlOmbygning->hide();
  pnlOmbygning->setEnabled(false);
}

void TfEjendom::RuleLand() {
  const int32_t kode = GetLandKode(false, false, cbLand->currentIndex() + 1);
  if (kode == 1) {
    edtLandText->show();
    Enable(edtLandText, true);
    Enable(cbLempelse, true);
    return;
  }
  edtLandText->hide();
  SetTekst(edtLandText, cbLand->currentText().toStdString());
  Enable(cbLempelse, false);
  switch (GetLandLempelse(kode, false)) {
    case 0: cbLempelse->setCurrentIndex(0); break;
    case 4: cbLempelse->setCurrentIndex(1); break;
    case 5: cbLempelse->setCurrentIndex(2); break;
    case 6: cbLempelse->setCurrentIndex(3); break;
    default: break;
  }
}

void TfEjendom::RuleEnlig() {
  if (!Enlig()) return;
  ClearDisable(OvcPfAndel2);
  ClearDisable(OvcPfManuelEjendomsvaerdi2);
}

void TfEjendom::RuleBegraensning() {
  const bool koebt = Ja(cbOvertagetAktuelAar), fraAegtefaelle = Ja(cbOvertagetAegtefaelle);
  struct TGruppe {
    QComboBox* Valg;
    TOvcPictureFieldEx *P1, *P2;
    std::initializer_list<QPushButton*> Knapper;
  };
  const TGruppe grupper[] = {
      {CmbFastFrossetNedslag2002, FastFrossetNedslag2002_1, FastFrossetNedslag2002_2, {btnOverfoer, btnOverfoerSidsteAar}},
      {cmbBenyttetSidsteAar, EjdVrdZediSidsteAar_1, EjdVrdZediSidsteAar_2, {btnOverfoerEjdVaerdiZedi}},
  };
  for (const TGruppe& g : grupper) {
    if (!Ja(g.Valg)) {
      ClearDisable(g.P1);
      ClearDisable(g.P2);
      for (QPushButton* b : g.Knapper) Enable(b, false);
    } else if (!koebt || fraAegtefaelle) {
      Enable(g.P1, true);
      if (Enlig()) ClearDisable(g.P2);
      else Enable(g.P2, true);
      for (QPushButton* b : g.Knapper) Enable(b, true);
    }
  }
}

void TfEjendom::RuleOvertaget() {
  const bool koebt = Ja(cbOvertagetAktuelAar);
  Enable(meOvertagelsesdato, koebt);
  Enable(cbOvertagetAegtefaelle, koebt);
  if (!koebt) {
    SetTekst(meOvertagelsesdato, DateNumToStr(DefaultStart, ".", true));
    cbOvertagetAegtefaelle->setCurrentIndex(0);
  }
  const int art = cbEjdtype->currentIndex() + 1;
  const bool fritid = art == cFritidshus || art == cFritidsEjerlejlighed;
  const bool aaben = !fritid && koebt;
  if (!aaben) SetTekst(meIndFlytDato, Tekst(meOvertagelsesdato));
  Enable(meIndFlytDato, aaben);
}

void TfEjendom::RuleUdenAegtefaelle() {
  if (Ja(cbOvertagetAktuelAar) && !Ja(cbOvertagetAegtefaelle)) {
    for (QComboBox* c : {CmbFastFrossetNedslag2002, cmbBenyttetSidsteAar}) {
      c->setCurrentIndex(0);
      Enable(c, false);
    }
  } else {
    Enable(CmbFastFrossetNedslag2002, true);
    Enable(cmbBenyttetSidsteAar, true);
  }
  RuleBegraensning();
}

void TfEjendom::RuleAfstaaet() {
  const bool solgt = Ja(cbAfstaaetAktuelAar);
  Enable(meAfstaelsesdato, solgt);
  if (!solgt) SetTekst(meAfstaelsesdato, DateNumToStr(DefaultEnd, ".", true));
  const int art = cbEjdtype->currentIndex() + 1;
  const bool fritid = art == cFritidshus || art == cFritidsEjerlejlighed;
  const bool aaben = !fritid && solgt;
  if (!aaben) SetTekst(meUdFlytDato, Tekst(meAfstaelsesdato));
  Enable(meUdFlytDato, aaben);
}

void TfEjendom::RuleFoer1998(bool changed) {
  Enable(meKoebsaftaleDato, Ja(CbErhvervet));
  if (changed) SetTekst(meKoebsaftaleDato, "01.07.1998");
}

void TfEjendom::RuleTofamilie() {
  const bool to = cbEjdtype->currentIndex() + 1 == cTofamilieshus;
  for (TOvcPictureFieldEx* f : {OvcpfSamletVrd2001, OvcpfSamletVrd2002, OvcpfSamletVrdAktuelAar}) {
    if (!to) Clear(f);
    Enable(f, to);
  }
  if (!to) OvcpfAntalEjerboligvaerdier->SetAsFloat(1);
  Enable(OvcpfAntalEjerboligvaerdier, to);
}

void TfEjendom::RuleVaerdiTekst() {
  const int art = cbEjdtype->currentIndex() + 1;
  lblVaerdi->setText(art == cLandbrug         ? "Stuehusværdi"
                     : art == cTofamilieshus ? "Ejerboligværdi"
                                             : "Ejendomsværdi");
}

// ---- Field handlers ----

bool TfEjendom::eventFilter(QObject* watched, QEvent* e) {
  // The form also sees the events of other windows' controls (its key preview).
  auto* w = watched->property(cFelt).toBool() ? qobject_cast<QWidget*>(watched) : nullptr;
  if (w && e->type() == QEvent::FocusIn) FieldEnter(w);
  else if (w && e->type() == QEvent::FocusOut) FieldExit(w);
  else if (w && e->type() == QEvent::KeyPress && GetAutoEnter()) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool enterFelt = qobject_cast<QLineEdit*>(w) == edtEjendomsnr || w == cbEjdtype || w == CbDanmark ||
                           w == cmbFredet ||
                           std::find(EdtAdresse.begin(), EdtAdresse.end(), qobject_cast<QLineEdit*>(w)) != EdtAdresse.end();
    if (enterFelt && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      focusNextChild();
      return true;
    }
  }
  return TfDynamicTab::eventFilter(watched, e);
}

void TfEjendom::FieldEnter(QWidget* w) {
  FEntered = w;
  GetVisualControlStr(w, EnteredText);
}

void TfEjendom::FieldExit(QWidget* w) {
  // EnteredText belongs to the control last entered.
  if (FLoading || w != FEntered) return;
  if (auto* d = dynamic_cast<TPictureField*>(w);
      d && (d == meKoebsaftaleDato || d == meOvertagelsesdato || d == meAfstaelsesdato || d == meIndFlytDato ||
            d == meUdFlytDato)) {
    DateExit(d);
    return;
  }
  if (w == cbEjdtype) {
    TypeExit();
    return;
  }
  std::string text;
  GetVisualControlStr(w, text);
  if (text == EnteredText) return;
  if (w == OvcPfAndel1 || w == OvcPfAndel2) {
    AndelExit(w == OvcPfAndel1 ? 1 : 2);
    return;
  }
  if (w == OvcpfKapIndkPers1 || w == OvcpfKapIndkPers2) {
    KapIndkExit(w == OvcpfKapIndkPers1 ? 1 : 2);
    return;
  }
  Changed = true;
  EnteredText = text;
}

void TfEjendom::ChoiceChanged(QComboBox* c) {
  std::string text;
  GetVisualControlStr(c, text);
  const bool diff = text != EnteredText;
  if (diff) Changed = true;
  if (c == cbEjdtype) {
    if (diff) TypeChanged = true;
    RuleTofamilie();
    RuleVaerdiTekst();
    RuleOvertaget();
    RuleAfstaaet();
  } else if (c == CbDanmark || c == cmbFredet || c == cmbRegistreringToldZedi) {
    RuleDanmark();
    RuleKommune();
  } else if (c == cbLand) {
    edtLandText->clear();
    RuleLand();
  } else if (c == CmbFastFrossetNedslag2002 || c == cmbBenyttetSidsteAar) {
    RuleBegraensning();
  } else if (c == cbOvertagetAktuelAar || c == cbOvertagetAegtefaelle) {
    RuleOvertaget();
    RuleUdenAegtefaelle();
  } else if (c == cbAfstaaetAktuelAar) {
    RuleAfstaaet();
  } else if (c == CbErhvervet) {
    RuleFoer1998(diff);
  }
  if (c != cbEjdtype) EnteredText = text;
}

void TfEjendom::DateExit(TPictureField* f) {
  std::string t = TrimBlanks(Tekst(f));
  if (ErTomDato(t)) {
    if (Tekst(f) != EnteredText) Changed = true;
    return;
  }
  {
    if (t.size() == 6) t += YearText;
    uint16_t d = 0, m = 0, y = 0;
    bool ok = false;
    ParseDateStr(t, d, m, y, ok);
    if (!ok) {
      ShowDatoFejl(YearText);
      f->setFocus();
      return;
    }
    t = FormatDMY(d, m, y, true, ".");
  }
  if (t != EnteredText) Changed = true;
  SetTekst(f, t);
  if (f == meOvertagelsesdato && Tekst(meIndFlytDato) == EnteredText) SetTekst(meIndFlytDato, t);
  if (f == meAfstaelsesdato && Tekst(meUdFlytDato) == EnteredText) SetTekst(meUdFlytDato, t);
  EnteredText = t;
}

void TfEjendom::AndelExit(int person) {
  TEjendom* e = Current();
  if (!e) return;
  Changed = true;
  SaveData(e);
  e->AdjustAndel(person);
  (person == 1 ? OvcPfAndel2 : OvcPfAndel1)->SetAsFloat(e->GetAndel(3 - person));
  GetVisualControlStr(person == 1 ? OvcPfAndel1 : OvcPfAndel2, EnteredText);
}

void TfEjendom::KapIndkExit(int person) {
  TEjendom* e = Current();
  if (!e) return;
  Changed = true;
  SaveData(e);
  TFeltCelle& c = e->Record.KapIndk;
  if (IsPartYearToConvert(S.BerParam(), S.StamData().Rec, person)) {
    TFeltCelle kopi = c;
    CalcHelaarsBeloebPair(S, 0, kopi, S.StamData().Rec, person);
    c = kopi;
  } else {
    c.SetBel(person, 2, c.GetBel(person, 1));
  }
  LoadData(e);
}

void TfEjendom::TypeExit() {
  if (TypeChanged && cbEjdtype->currentIndex() + 1 == cEjendomIngen) {
    if (AskYesNo("Alle felter nulstilles, når ejendomstype <ingen> er valgt.\r\nEr valget af ejendomstype korrekt?")) {
      TypeChanged = false;
      if (TEjendom* e = Current()) {
        ResetToNew(*e);
        LoadData(e);
      }
    } else {
      cbEjdtype->setFocus();
    }
  }
  RuleTofamilie();
  RuleVaerdiTekst();
}

void TfEjendom::btnKapLandClick() {
  TfTilknytLand dlg(S.ZediKunde(), this);
  dlg.NyRediger = UdenlandskIndkomst;
  dlg.SelectCode(LinkCode);
  if (dlg.ShowModal() == TModalResult::mrOk) {
    LinkCode = dlg.SelectedCode();
    SetTekst(edtKapLand, dlg.GetName(LinkCode));
    Changed = true;
  } else if (dlg.SelectedCode() == -1 && LinkCode != 0) {
    LinkCode = 0;
    edtKapLand->clear();
    Changed = true;
  }
}

void TfEjendom::btnOverfoerClick(int32_t kind, int sourceYear) {
  if (KundeNavngivet && !KundeNavngivet()) {
    ::ShowWarning("Kundedata er ikke navngivet. \r\n\r\nOverførsel af data fra tidligere år kan kun foretages på "
                  "navngivne kunder.");
    return;
  }
  TEjendom* e = Current();
  if (!e || !Overfoer) return;
  TEjendomRec rec = e->Record;
  if (!Overfoer(kind, sourceYear, static_cast<uint16_t>(TabControl->TabIndex() + 1), rec)) return;
  Changed = true;
  const bool enlig = Enlig();
  if (kind == cOverfoerFastfrosset) {
    FastFrossetNedslag2002_1->SetAsFloat(rec.FastfrossetNedslag[0]);
    FastFrossetNedslag2002_2->SetAsFloat(enlig ? 0 : rec.FastfrossetNedslag[1]);
  } else {
    EjdVrdZediSidsteAar_1->SetAsFloat(rec.SidsteAarsZedi[0]);
    EjdVrdZediSidsteAar_2->SetAsFloat(enlig ? 0 : rec.SidsteAarsZedi[1]);
  }
}

// ---- Checks, remarks and navigation ----

bool TfEjendom::CheckCurrent() {
  TEjendom* e = Current();
  if (!e) return true;
  try {
    SaveData(e);
  } catch (const EBusinessObjError& x) {
    ShowError(CutAtNul(x.what()));
    return false;
  }
  for (uint8_t group : {uint8_t{0}, uint8_t{1}}) {
    int32_t errField = -1;
    std::string msg;
    if (!e->Validate(this, group, errField, msg, 0, group)) {
      ShowError(msg);
      if (errField >= 0) FocusField(errField);
      return false;
    }
  }
  if (FLukker && !ClosingWithOK) return true;
  return WarningPass();
}

bool TfEjendom::WarningPass() {
  TEjendom* e = Current();
  if (!e || !e->Kontekst.Kontrol) return true;
  const THeldFlag tilbage(e->WarningsMode, this);
  TEjendomRec kopi = e->Record;
  uint16_t nr = 0;
  std::array<std::string, 3> l;
  // The check asks its own questions; No to one of them leads to its field, without asking again.
  if (e->Kontekst.Kontrol->CheckEjendomAdvarsel(1, kopi, nr, l) != 0) return true;
  FocusField(nr);
  return false;
}

void TfEjendom::FocusField(int32_t fieldNo) {
  struct TRaekke {
    std::initializer_list<int> Numre;
    int Side;
    QWidget* Felt;
    QWidget* Ellers;
  };
  const TRaekke tabel[] = {
      {{1003}, cSide2, cmbBenyttetSidsteAar, nullptr},
      {{35002, 35004}, cSide0, OvcPfAndel1, nullptr},
      {{35003, 35018}, cSide0, OvcPfAndel2, nullptr},
      {{35005, 35010}, cSide4, OvcpfZediUdlandet1, nullptr},
      {{35011}, cSide1, meOvertagelsesdato, nullptr},
      {{35012}, cSide1, meAfstaelsesdato, nullptr},
      {{35013}, cSide1, meAfstaelsesdato, meOvertagelsesdato},
      {{35014}, cSide0, CbErhvervet, nullptr},
      {{35019}, cSide4, nullptr, nullptr},
      {{35020}, cSide0, meKoebsaftaleDato, nullptr},
      {{35021, 35022}, cSide3, OvcpfVaerdiUdlejetDel, nullptr},
      {{35023, 35024, 35027}, cSide3, OvcpfUdlejningDelAfBolig, nullptr},
      {{35025, 35026}, cSide3, OvcpfUdlejningHeleBolig, nullptr},
      {{35028, 35029}, cSide3, OvcpfErhvervsVaerdi, nullptr},
      {{35030, 35031}, cSide3, OvcpfErhverAntalDage, nullptr},
      {{35032}, cSide1, meIndFlytDato, meUdFlytDato},
      {{35033, 35037, 35087}, cSide0, OvcPfManuelEjendomsvaerdi1, nullptr},
      {{35034, 35038, 35088}, cSide0, OvcPfManuelEjendomsvaerdi2, nullptr},
      {{35036}, cSide0, OvcpfAntalEjerboligvaerdier, nullptr},
      {{35039, 35067}, cSide2, EjdVrdZediSidsteAar_1, nullptr},
      {{35040, 35068}, cSide2, EjdVrdZediSidsteAar_2, nullptr},
      {{35041, 35085}, cSide2, FastFrossetNedslag2002_1, nullptr},
      {{35042, 35086}, cSide2, FastFrossetNedslag2002_2, nullptr},
      {{35043}, cSide4, OvcpfKapIndkPers1, nullptr},
      {{35044}, cSide4, OvcpfKapIndkPers2, nullptr},
      {{35045, 35101}, cSide4, OvcpfKapIndkZediPers1, nullptr},
      {{35046, 35102}, cSide4, OvcpfKapIndkZediPers2, nullptr},
      {{35047, 35103}, cSide4, OvcpfFormueVaerdiPers1, nullptr},
      {{35048, 35104}, cSide4, OvcpfFormueVaerdiPers2, nullptr},
      {{35049, 35105}, cSide4, OvcpfFormueIndePers1, nullptr},
      {{35050, 35106}, cSide4, OvcpfFormueIndePers2, nullptr},
      {{35051, 35107}, cSide4, OvcpfFormueGaeldPers1, nullptr},
      {{35052, 35108}, cSide4, OvcpfFormueGaeldPers2, nullptr},
      {{35053, 35054}, cSide3, OvcpfUdlejningDage, nullptr},
      {{35057, 35059, 35070}, cSide0, OvcpfEjdBerGrl2001, nullptr},
      {{35071}, cSide0, OvcpfEjdBerGrl2002, nullptr},
      {{35072}, cSide0, OvcpfEjdBerGrlAktuelAar, nullptr},
      {{35073}, cSide0, OvcpfSamletVrd2001, nullptr},
      {{35074}, cSide0, OvcpfSamletVrd2002, nullptr},
      {{35075}, cSide0, OvcpfSamletVrdAktuelAar, nullptr},
      {{35079, 35090}, cSide1, meIndFlytDato, nullptr},
      {{35080, 35091}, cSide1, meUdFlytDato, nullptr},
      {{35081, 35082, 35083}, cSide3, OvcpfUbeboeligDage, nullptr},
      {{35084}, cSide0, OvcPfVrdOmTilNyUdl, nullptr},
      {{35089}, cSide0, OvcPfVrdOmTilNyUdlTidligere, nullptr},
      {{35109}, cSide4, btnKapLand, nullptr},
  };
  for (const TRaekke& r : tabel) {
    if (std::find(r.Numre.begin(), r.Numre.end(), fieldNo) == r.Numre.end()) continue;
    OvcEjdNotebook->setCurrentIndex(r.Side);
    QWidget* w = r.Ellers && !r.Felt->isEnabled() ? r.Ellers : r.Felt;
    if (w && w->isEnabled()) w->setFocus();
    return;
  }
}

bool TfEjendom::ShowWarning(const std::string& text) {
  if (Prompt().Ask(text, TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrYes) == TModalResult::mrYes)
    return true;
  const std::size_t at = text.find(cBemPrefix);
  if (at != std::string::npos) {
    std::size_t i = at + std::strlen(cBemPrefix);
    while (i < text.size() && text[i] == ' ') ++i;
    std::string cifre;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') cifre += text[i++];
    if (!cifre.empty()) FocusField(std::stoi(cifre));
  }
  return false;
}

void TfEjendom::TabControlChange() {
  TfDynamicTab::TabControlChange();
  OvcEjdNotebook->setCurrentIndex(cSide0);
  TypeChanged = false;
  cbEjdtype->setFocus();
}

void TfEjendom::btnOKClick() {
  TfDynamicTab::btnOKClick();
  ClosingWithOK = true;
  if (!Changed || cbEjdtype->currentIndex() + 1 != cEjendomIngen) return;
  if (AskOkCancel("Alle felter nulstilles, når ejendomstype <ingen> er valgt.")) {
    if (TEjendom* e = Current()) {
      ResetToNew(*e);
      LoadData(e);
    }
    return;
  }
  SetModalResult(TModalResult::mrNone);
  Confirmed = false;
  ClosingWithOK = false;
}

void TfEjendom::FormShow() {
  TfDynamicTab::FormShow();
  Changed = false;
  OvcEjdNotebook->setCurrentIndex(cSide0);
}

void TfEjendom::FormActivate() {
  TfDynamicTab::FormActivate();
  cbEjdtype->setFocus();
}

void TfEjendom::FormCloseQuery(bool& canClose) {
  ClosingWithOK = Confirmed;
  FLukker = true;
  TfDynamicTab::FormCloseQuery(canClose);
  FLukker = false;
}

