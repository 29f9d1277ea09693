// The cash form in the main window's registry: its menu item enables, the item opens the form on
// the open customer, and the window's checks reach the form.
#include <QAction>

#include "accounts/core/records/bank.h"
#include "accounts/shell/sdimain.h"
#include "accounts/shell/skattekanal.h"
#include "accounts/income/ufralign.h"
#include "accounts/income/ufrapers.h"
#include "accounts/income/uindso.h"
#include "accounts/balance/ubankmlm.h"
#include "accounts/property/upriorit.h"
#include "accounts/balance/ukontant.h"
#include "accounts/forms/uprliste.h"
#include "accounts/forms/uprstate.h"
#include "accounts/vinduer.h"
#include "prformfixture.h"

namespace {

struct Registrering : PrFormTest {
  TSettingsSandbox Sandbox;
};

TEST_F(Registrering, TheMenuItemOpensTheCashFormOnTheOpenCustomer) {
  TPRVinduesFabrikker saved = PRVinduesFabrikker();
  PRVinduesFabrikker().Indtastning.erase(cKindKontant);
  auto main = std::make_unique<TMainForm>(nullptr, std::vector<std::string>{});
  main->PR.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  main->PR.KundeFil = Dir.File("7654321.9D1");
  main->CustomerOpen = true;
  main->UpdateMenuItems();
  EXPECT_FALSE(main->Handling("miKontant")->isEnabled());
  RegisterPRIndtastning();
  RegisterKontantForm();
  main->UpdateMenuItems();
  EXPECT_TRUE(main->Handling("miKontant")->isEnabled());
  main->Handling("miKontant")->trigger();
  auto* form = dynamic_cast<TfKontant*>(main->OpenForm(cKindKontant));
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->Registered);
  EXPECT_EQ(EntryFormsOf(*main).OpenForm(cKindKontant), form);
  EXPECT_EQ(main->PR.Kunde().Kontanter->GetCount(), 2);
  // A finished edit goes through the main window's save into its customer file.
  form->Activate();
  form->InputGrid.SetActiveCell(1, 0);
  TypeCell(form->InputTable1, "Kasse");
  auto back = LoadPRKundeFromFile(main->PR.KundeFil);
  ASSERT_TRUE(back);
  EXPECT_EQ(static_cast<const TKontantObj*>(back->Kunde->Kontanter->GetItem(1))->GetTekst(), "Kasse");
  EXPECT_TRUE(main->ValidateOpenForms());
  delete form;
  PRVinduesFabrikker() = saved;
}

// The bank and mortgage items: each enables once its form registers and opens it on the
// customer's list.
TEST_F(Registrering, TheBankAndMortgageItemsOpenTheirForms) {
  struct TCase {
    const char* Item;
    int Kind;
    void (*Register)();
    std::unique_ptr<TObjList> TRKundeObj::*List;
  };
  const TCase cases[] = {
      {"miBank", cKindBankMlm, RegisterBankMlmForm, &TRKundeObj::BankKonti},
      {"miPrioritet", cKindPriorit, RegisterPrioritetForm, &TRKundeObj::Prioriteter},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Item);
    TPRVinduesFabrikker saved = PRVinduesFabrikker();
    PRVinduesFabrikker().Indtastning.erase(c.Kind);
    auto main = std::make_unique<TMainForm>(nullptr, std::vector<std::string>{});
    main->PR.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    main->PR.KundeFil = Dir.File("7654321.9D1");
    main->CustomerOpen = true;
    main->UpdateMenuItems();
    EXPECT_FALSE(main->Handling(c.Item)->isEnabled());
    RegisterPRIndtastning();
    c.Register();
    main->UpdateMenuItems();
    ASSERT_TRUE(main->Handling(c.Item)->isEnabled());
    main->Handling(c.Item)->trigger();
    auto* form = dynamic_cast<TfPrListe*>(main->OpenForm(c.Kind));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->Registered);
    EXPECT_EQ(form->P.Kind, c.Kind);
    EXPECT_EQ((main->PR.Kunde().*c.List)->GetCount(), 2);
    delete form;
    PRVinduesFabrikker() = saved;
  }
}

// The three forms of a person: each item enables once its form registers, asks for the person and
// opens the form on that person's list.
TEST_F(Registrering, ThePersonsItemsOpenTheirFormsForTheChosenPerson) {
  TPRVinduesFabrikker saved = PRVinduesFabrikker();
  for (int kind : {cKindIndSo, cKindFraPers, cKindFraLign}) PRVinduesFabrikker().Indtastning.erase(kind);
  auto main = std::make_unique<TMainForm>(nullptr, std::vector<std::string>{});
  main->PR.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  main->PR.KundeFil = Dir.File("7654321.9D1");
  main->PR.StamData.CivilSt = 1;
  main->CustomerOpen = true;
  int asked = 0;
  main->AskPerson = [&](const std::string&, const std::string&) {
    ++asked;
    return uint8_t{2};
  };
  struct TCase {
    const char* Item;
    int Kind;
  };
  const TCase cases[] = {{"miSoemand", cKindIndSo}, {"miFraPers", cKindFraPers}, {"miFraLign", cKindFraLign}};
  main->UpdateMenuItems();
  for (const TCase& c : cases) EXPECT_FALSE(main->Handling(c.Item)->isEnabled()) << c.Item;
  RegisterPRIndtastning();
  RegisterIndSoForm();
  RegisterFraPersForm();
  RegisterFraLignForm();
  main->UpdateMenuItems();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Item);
    EXPECT_TRUE(main->Handling(c.Item)->isEnabled());
    const int before = asked;
    main->Handling(c.Item)->trigger();
    EXPECT_EQ(asked, before + 1);
    auto* form = dynamic_cast<TfPrSkListe*>(main->OpenForm(c.Kind));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->Registered);
    EXPECT_EQ(form->CurrentPerson, 2);
    EXPECT_EQ(form->P.Kind, c.Kind);
    EXPECT_EQ(form->ListCount(), 2);
    EXPECT_EQ(&form->List(), form->PersonList(main->PR.Kunde().GetPerson(2)).get());
    delete form;
  }
  PRVinduesFabrikker() = saved;
}

}  // namespace
