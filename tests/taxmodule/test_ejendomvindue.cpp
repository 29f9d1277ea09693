// The property entry "Ejendomme" and the country link "Lande": the window's rules on a customer
// in memory, and a property entered through the running program.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstring>

#include "base/numdate.h"
#include "common/locales.h"
#include "common/helaarskunde.h"
#include "data/aabnkunde.h"
#include "data/ejendomrec.h"
#include "data/sbemobj.h"
#include "data/zedinulstil.h"
#include "kit/controls/ovcpfex.h"
#include "kit/controls/postbykomcombo.h"
#include "kit/widgets/entryfield.h"
#include "kit/widgets/tabs.h"
#include "kit/windows/ctqbtn.h"
#include "data/helaar.h"
#include "shellfixture.h"
#include "taxcalc/driver/personresultat.h"
#include "taxmodule/entry/uejendom.h"
#include "taxmodule/entry/utilknytland.h"

namespace {

class EjendomForm : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SaetHelaarsKunde2009(S);
    InitZediData(S, 0, 0, false, cZediKundeBeskrivelse);
    Couple(false);
  }
  void TearDown() override {
    F.reset();
    List.Clear(true);
  }
  void Couple(bool on) {
    S.StamData().Rec.CivilSt = on ? 1 : 2;
    S.BerParam().Gift = on ? 1 : 0;
  }
  TfEjendom& Open() {
    F = std::make_unique<TfEjendom>(nullptr, S, List, nullptr);
    F->EnsureCreated();
    F->EditObject(&List, 0, 0);
    F->show();
    return *F;
  }
  void Choose(QComboBox* c, int index) {
    F->FieldEnter(c);
    c->setCurrentIndex(index);
    F->ChoiceChanged(c);
  }
  void Type(QLineEdit* e, const std::string& text) {
    F->FieldEnter(e);
    e->setText(QString::fromStdString(text));
    F->FieldExit(e);
  }
  TEjendom& Rec(int i = 0) { return static_cast<TEjendom&>(*List.Item(i)); }

  TKundeSession S;
  TBusinessObjList List;
  std::unique_ptr<TfEjendom> F;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
};

std::string Tekst(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

TEST_F(EjendomForm, NewPropertyBySingleAndCouple) {
  for (bool couple : {false, true}) {
    SCOPED_TRACE(couple ? "couple" : "single");
    Couple(couple);
    TfEjendom& f = Open();
    ASSERT_EQ(List.Count(), 1);
    const TEjendomRec& r = Rec().Record;
    EXPECT_EQ(r.Andel[0], couple ? 50 : 100);
    EXPECT_EQ(r.Andel[1], couple ? 50 : 0);
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&r);
    for (int off : {680, 686, 776}) EXPECT_EQ(b[off], 1) << off;
    // No 2008 tax is entered: the limitation rule starts off, its amounts closed.
    EXPECT_EQ(b[687], 0);
    EXPECT_EQ(f.cmbBenyttetSidsteAar->currentText().toStdString(), "Nej");
    EXPECT_FALSE(f.EjdVrdZediSidsteAar_1->isEnabled());
    EXPECT_EQ(f.cbEjdtype->currentText().toStdString(), "Ingen");
    for (QWidget* w : std::initializer_list<QWidget*>{f.OvcPfAndel2, f.OvcPfManuelEjendomsvaerdi2})
      EXPECT_EQ(w->isEnabled(), couple) << w->objectName().toStdString();
    EXPECT_FALSE(f.Changed);
    EXPECT_FALSE(f.RecordsChanged);
    EXPECT_TRUE(f.AutoCreated);
    // Closed without edits, nothing is left.
    f.btnCancel->click();
    EXPECT_TRUE(f.CloseQuery());
    EXPECT_EQ(List.Count(), 0);
    F.reset();
  }
}

// A couple's new property shows each share as a Danish desktop writes it, whatever the process
// locale: "50,00", never "50.,00".
TEST_F(EjendomForm, TheSharesReadAlikeUnderEachLocale) {
  Couple(true);
  UnderEachLocale([this] {
    TfEjendom& f = Open();
    // What the field paints without the focus: its text with fixed decimals and grouping.
    auto shown = [](const TOvcPictureFieldEx* e) {
      const std::string fixed = e->FixedText();
      return fixed.empty() ? Tekst(e) : fixed;
    };
    EXPECT_EQ(shown(f.OvcPfAndel1), "50,00");
    EXPECT_EQ(shown(f.OvcPfAndel2), "50,00");
    Type(f.OvcPfAndel1, "62,5");
    EXPECT_EQ(shown(f.OvcPfAndel2), "37,50");
    F.reset();
    List.Clear(true);
  });
}

TEST_F(EjendomForm, SharesBalance) {
  Couple(true);
  struct {
    const char* Typed;
    double Other;
  } const cases[] = {{"70", 30}, {"120", 50}, {"40", 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    TfEjendom& f = Open();
    f.OvcPfAndel2->SetAsFloat(50);
    Type(f.OvcPfAndel1, c.Typed);
    EXPECT_EQ(f.OvcPfAndel2->AsFloat(), c.Other);
    EXPECT_TRUE(f.Changed);
    F.reset();
    List.Clear(true);
  }
}

TEST_F(EjendomForm, RulesOfTheChoices) {
  Couple(true);
  TfEjendom& f = Open();
  // Abroad: "Nej" opens the page empty, "Ja" empties and closes it.
  Choose(f.CbDanmark, 0);
  EXPECT_TRUE(f.OvcEjdNotebook->isTabEnabled(4));
  EXPECT_EQ(f.OvcpfFormueVaerdiPers1->AsFloat(), 0);
  f.OvcpfFormueVaerdiPers1->SetAsFloat(1000);
  f.OvcpfZediUdlandet1->SetAsFloat(50);
  Choose(f.CbDanmark, 1);
  EXPECT_FALSE(f.OvcEjdNotebook->isTabEnabled(4));
  EXPECT_EQ(f.OvcpfFormueVaerdiPers1->AsFloat(), 0);
  EXPECT_EQ(f.OvcpfZediUdlandet1->AsFloat(), 0);
  EXPECT_TRUE(f.KomNrComboBox->isEnabled());

  // Acquired in the year, not from the spouse: no frozen reduction, no limitation rule.
  Choose(f.cbOvertagetAktuelAar, 1);
  for (QComboBox* c : {f.CmbFastFrossetNedslag2002, f.cmbBenyttetSidsteAar}) {
    EXPECT_EQ(c->currentText().toStdString(), "Nej");
    EXPECT_FALSE(c->isEnabled());
  }
  EXPECT_FALSE(f.FastFrossetNedslag2002_1->isEnabled());
  EXPECT_FALSE(f.btnOverfoerEjdVaerdiZedi->isEnabled());
  Choose(f.cbOvertagetAegtefaelle, 1);
  EXPECT_TRUE(f.CmbFastFrossetNedslag2002->isEnabled());

  // A holiday home moves in and out on the taking-over and disposal dates.
  Choose(f.cbEjdtype, 4);
  Type(f.meOvertagelsesdato, "15.03.2009");
  EXPECT_EQ(Tekst(f.meIndFlytDato), "15.03.2009");
  EXPECT_FALSE(f.meIndFlytDato->isEnabled());
  Choose(f.cbAfstaaetAktuelAar, 1);
  Type(f.meAfstaelsesdato, "01.11.");
  EXPECT_EQ(Tekst(f.meAfstaelsesdato), "01.11.2009");
  EXPECT_EQ(Tekst(f.meUdFlytDato), "01.11.2009");
  EXPECT_FALSE(f.meUdFlytDato->isEnabled());

  // A two-family house opens the whole-property values; the label follows the type.
  Choose(f.cbEjdtype, 2);
  EXPECT_TRUE(f.OvcpfSamletVrd2001->isEnabled());
  EXPECT_EQ(f.lblVaerdi->text().toStdString(), "Ejerboligværdi");
  Choose(f.cbEjdtype, 6);
  EXPECT_FALSE(f.OvcpfSamletVrd2001->isEnabled());
  EXPECT_EQ(f.OvcpfAntalEjerboligvaerdier->AsFloat(), 1);
  EXPECT_EQ(f.lblVaerdi->text().toStdString(), "Stuehusværdi");

  // Bought before 02.07.1998: the agreement date opens and starts from 01.07.1998.
  Choose(f.CbErhvervet, 1);
  EXPECT_TRUE(f.meKoebsaftaleDato->isEnabled());
  EXPECT_EQ(Tekst(f.meKoebsaftaleDato), "01.07.1998");
}

TEST_F(EjendomForm, Dates) {
  struct {
    const char* Typed;
    const char* Shown;
    bool Warned;
  } const cases[] = {
      {"01.03.", "01.03.2009", false},
      {"31.02.2009", "31.02.2009", true},
      {"  .  .    ", "  .  .    ", false},
  };
  TfEjendom& f = Open();
  Choose(f.cbOvertagetAktuelAar, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    Prompt->Messages.clear();
    Type(f.meOvertagelsesdato, c.Typed);
    EXPECT_EQ(Tekst(f.meOvertagelsesdato), c.Shown);
    ASSERT_EQ(Prompt->Messages.size(), c.Warned ? 1u : 0u);
    if (c.Warned) {
      EXPECT_EQ(Prompt->Messages[0],
                "Dato eller datoformat er ikke korrekt. \r\nDato kan være formateret som fx. 17.06.2009");
    }
  }
}

TEST_F(EjendomForm, DeletingTheOnlyPropertyInsertsAnEmptyOne) {
  TfEjendom& f = Open();
  Rec().Record.Art = 2;
  Prompt->Answers = {TModalResult::mrYes};
  f.btnDelete->click();
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Skal ejendom 1 slettes ?");
  ASSERT_EQ(List.Count(), 1);
  EXPECT_EQ(Rec().Record.Art, cEjendomIngen);
  EXPECT_TRUE(f.IsModified());
}

TEST_F(EjendomForm, RemarkNumbersFindTheirPageAndControl) {
  TfEjendom& f = Open();
  Choose(f.cbOvertagetAktuelAar, 1);
  struct {
    int Nr;
    int Page;
    QWidget* Focus;
  } const cases[] = {
      {1003, 2, nullptr},  // a disabled control gets the page only
      {35004, 0, f.OvcPfAndel1},
      {35013, 1, f.meOvertagelsesdato},  // the disposal date is disabled
      {35019, 4, nullptr},
      {35081, 3, f.OvcpfUbeboeligDage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Nr);
    f.OvcEjdNotebook->setCurrentIndex(5);
    f.FocusField(c.Nr);
    EXPECT_EQ(f.OvcEjdNotebook->currentIndex(), c.Page);
    if (c.Focus) { EXPECT_EQ(f.focusWidget(), c.Focus); }
  }
  f.OvcEjdNotebook->setCurrentIndex(5);
  f.FocusField(99999);
  EXPECT_EQ(f.OvcEjdNotebook->currentIndex(), 5);
  // A warning answered No points at its remark.
  Prompt->Answers = {TModalResult::mrNo};
  EXPECT_FALSE(f.ShowWarning("Programnavn: KV:Zazi 2009\r\nBemærkning nr. 35081. \r\nx"));
  EXPECT_EQ(f.OvcEjdNotebook->currentIndex(), 3);
}

TEST_F(EjendomForm, TheFormCarriesTheBytesItDoesNotOwn) {
  TEjendom e(nullptr, EjendomKontekst(S));
  uint8_t* b = reinterpret_cast<uint8_t*>(&e.Record);
  std::vector<int> fremmede = {9, 10, 236, 334};
  for (int i = 339; i <= 346; ++i) fremmede.push_back(i);
  for (int i = 909; i < static_cast<int>(cEjendomRecSize); ++i) fremmede.push_back(i);
  for (int off : fremmede) b[off] = static_cast<uint8_t>(off * 7 + 3);
  e.Record.Art = 2;
  auto linje = std::make_unique<TSSpcEjdObj>();
  EjendomTilLinje(e.Record, *linje);
  S.ZediKunde().Ejendomme->Add(linje.release());
  CopyEjendommeToList(S, List, EjendomKontekst(S));
  TfEjendom& f = Open();
  Type(f.EdtAdresse[0], "Ny vej 1");
  f.SaveData(&Rec());
  CopyListToEjendomme(S, List);
  const auto* ud = dynamic_cast<const TSSpcEjdObj*>(S.ZediKunde().Ejendomme->GetItem(0));
  ASSERT_NE(ud, nullptr);
  for (int off : fremmede) EXPECT_EQ(ud->Record[static_cast<std::size_t>(off)], b[off]) << off;
  EXPECT_EQ(EjendomFraLinje(*ud).Adresse[0].Get(), "Ny vej 1");
}

// The relief choice stands at the stored relief method's place; an unchosen method at the first.
TEST_F(EjendomForm, TheReliefChoiceShowsTheStoredMethod) {
  for (const auto [valg, indeks] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{3, 2}, std::pair{4, 3}}) {
    SCOPED_TRACE(valg);
    List.Clear(true);
    S.ZediKunde().Ejendomme->Clear(true);
    TEjendom e(nullptr, EjendomKontekst(S));
    e.Record.Art = 2;
    e.Record.IDanmark = 0;
    e.Record.LempelseValg = static_cast<uint8_t>(valg);
    auto linje = std::make_unique<TSSpcEjdObj>();
    EjendomTilLinje(e.Record, *linje);
    S.ZediKunde().Ejendomme->Add(linje.release());
    CopyEjendommeToList(S, List, EjendomKontekst(S));
    TfEjendom& f = Open();
    EXPECT_EQ(f.cbLempelse->currentIndex(), indeks);
    F.reset();
  }
}

// ---- "Lande" ----

namespace {

void SetSlot(TPrvdZediKundeObj& z, int slot, int32_t kode, const std::string& navn) {
  std::vector<uint8_t>& r = z.UdlandObj->Record;
  r[3 + static_cast<std::size_t>(slot)] = 1;
  if (slot == 0) return;
  const std::size_t post = 4390 + 3720 * static_cast<std::size_t>(slot);
  r[post + 8] = static_cast<uint8_t>(navn.size());
  std::memcpy(&r[post + 9], navn.data(), navn.size());
  std::memcpy(&r[post + 49], &kode, sizeof kode);
}

}  // namespace

TEST_F(EjendomForm, LinkedCountries) {
  TPrvdZediKundeObj& z = S.ZediKunde();
  EXPECT_TRUE(LinkedLande(z).empty());
  z.UdlandActive = true;
  z.UdlandObj = std::make_unique<TSUdlandObj>();
  z.UdlandObj->Record.assign(cUdlandRecSize, 0);
  SetSlot(z, 0, 0, "");
  std::vector<TLandLink> l = LinkedLande(z);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Tekst, "Indkomst efter § 33");
  EXPECT_EQ(l[0].Kode, 4);
  SetSlot(z, 3, 1, "Atlantis");
  SetSlot(z, 5, 1, "");
  SetSlot(z, 6, 7, "Frankrig");
  l = LinkedLande(z);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].Tekst, "Atlantis (Egen angivelse)");
  EXPECT_EQ(l[1].Kode, 7);
  EXPECT_EQ(l[2].Tekst, "Ikke oplyst");
  EXPECT_EQ(l[2].Kode, 9);
  EXPECT_EQ(l[3].Tekst, "Frankrig");

  TfTilknytLand dlg(z);
  dlg.EnsureCreated();
  EXPECT_FALSE(dlg.btnOK->isEnabled());
  EXPECT_EQ(dlg.SelectedCode(), -1);
  dlg.SelectCode(7);
  EXPECT_EQ(dlg.SelectedCode(), 7);
  EXPECT_TRUE(dlg.btnOK->isEnabled());
  // A slot no longer in use: no name, nothing selected.
  dlg.SelectCode(-1);
  dlg.SelectCode(12);
  EXPECT_EQ(dlg.SelectedCode(), -1);
  EXPECT_EQ(dlg.GetName(12), "");
  SaveScreenshot(&dlg, "lande");

  // The property's link to that slot shows empty, and Cancel clears it.
  Choose(Open().CbDanmark, 0);
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TfTilknytLand*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SelectedCode(), -1);
    d->btnCancel->click();
  });
  F->OvcpfZediUdlandet1->SetAsFloat(0);
  Rec().Record.UdlLandKode = 12;
  F->LoadData(&Rec());
  Choose(F->CbDanmark, 0);
  EXPECT_EQ(Tekst(F->edtKapLand), "");
  F->btnKapLandClick();
  F->SaveData(&Rec());
  EXPECT_EQ(Rec().Record.UdlLandKode, 0);
}

TEST_F(EjendomForm, Screenshots) {
  Couple(true);
  TfEjendom& f = Open();
  Choose(f.CbDanmark, 0);
  for (int i = 0; i < 6; ++i) {
    f.OvcEjdNotebook->setCurrentIndex(i);
    SaveScreenshot(&f, "ejendomme_par_" + std::to_string(i));
  }
  F.reset();
  List.Clear(true);
  Couple(false);
  TfEjendom& g = Open();
  for (int i = 0; i < 6; ++i) {
    g.OvcEjdNotebook->setCurrentIndex(i);
    SaveScreenshot(&g, "ejendomme_enlig_" + std::to_string(i));
  }
}

// ---- In the running program ----

TEST_F(ShellTest, PropertyThroughTheEditMenuIsSavedAndTaxed) {
  MakeForm();
  RegisterEjendomVinduer();
  const std::string path = MakeKunde("60001.9D1", 300000, 1);
  Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  ASSERT_TRUE(Form->Beregn(true));
  EXPECT_EQ(Form->Session.ResultatRecords()->BResult[1].EjenZedi, 0);
  bool vist = false;
  QTimer::singleShot(0, [this, &vist] {
    auto* f = qobject_cast<TfEjendom*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    vist = true;
    f->cbEjdtype->setCurrentIndex(1);
    f->ChoiceChanged(f->cbEjdtype);
    f->KomNrComboBox->SetText("101");
    for (TOvcPictureFieldEx* v : {f->OvcpfEjdBerGrl2001, f->OvcpfEjdBerGrl2002, f->OvcpfEjdBerGrlAktuelAar})
      v->SetAsFloat(1225000);
    f->Changed = true;
    f->btnOK->click();
    QTimer::singleShot(100, [this, f] {
      if (qobject_cast<TfEjendom*>(QApplication::activeModalWidget()) != f) return;
      ADD_FAILURE() << "the window stayed open: " << (Prompt->Messages.empty() ? "" : Prompt->Messages.back());
      Prompt->Answers = {TModalResult::mrNo};
      f->btnCancel->click();
    });
  });
  Form->mEjendomClick();
  ASSERT_TRUE(vist);
  EXPECT_TRUE(Form->IsDataChanged());

  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  bool har = false;
  ASSERT_EQ(GetEjendomCount(Form->Session, har), 1);
  TEjendomRec e;
  GetEjendomRecord(Form->Session, 1, e);
  EXPECT_EQ(e.Art, 2);
  EXPECT_EQ(e.KommuneNr, 101);
  EXPECT_EQ(e.Andel[0], 50);
  EXPECT_EQ(e.VaerdiOktober, 1225000);
  Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  ASSERT_TRUE(Form->Beregn(true));
  const double skat = Form->Session.ResultatRecords()->BResult[1].EjenZedi;
  EXPECT_GT(skat, 0);
  EXPECT_GT(Form->Session.ResultatRecords()->BResult[2].EjenZedi, 0);
  // The new property left the limitation rule off and asked nothing about it; with the rule on
  // against the 2008 tax of 0 nobody entered, the tax would all but vanish.
  EXPECT_EQ(e.BrugBegraensning, 0);
  for (const std::string& q : Prompt->Questions) EXPECT_EQ(q.find("begrænsningsregel"), std::string::npos) << q;
  e.BrugBegraensning = 1;
  PutEjendomRecord(Form->Session, 1, e);
  Prompt->Answers = {TModalResult::mrYes};
  ASSERT_TRUE(Form->Beregn(true));
  EXPECT_LT(Form->Session.ResultatRecords()->BResult[1].EjenZedi, skat / 2);
}
