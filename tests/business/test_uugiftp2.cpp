// The person 2 method dialog: its answer for each way it is closed.
#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include "business/shell/uugiftp2.h"
#include "common/qtapp.h"
#include "kit/windows/ctqbtn.h"

#include <gtest/gtest.h>

TEST(UgiftP2, AnswerByButton) {
  EnsureQtApp();
  struct {
    const char* Name;
    bool VaelgNulstil;
    bool Ok;
    uint8_t Metode;
  } const cases[] = {
      {"OK untouched: person 1 becomes the operator", false, true, 1},
      {"reset chosen", true, true, 0},
      {"cancelled: no action", true, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    bool shot = false;
    QTimer::singleShot(0, [&] {
      TfUgiftP2* dlg = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TfUgiftP2*>(w); d && d->isVisible()) dlg = d;
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->Caption(), "Vælg metode for Person 2's virksomheder");
      if (!shot) {
        SaveScreenshot(dlg, "virk_ugiftp2");
        shot = true;
      }
      if (c.VaelgNulstil) dlg->Metode0->setChecked(true);
      (c.Ok ? dlg->OKBtn : dlg->CancelBtn)->click();
    });
    EXPECT_EQ(AskUgiftP2Metode(), c.Metode);
  }
}
