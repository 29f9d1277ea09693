// The row-button panel of the entry forms with buttons of their own at its right end: shown before
// the form is first activated (a tip box over it) and at the smallest size the form takes, the
// right-hand buttons stand at the right end and never over "Indsæt linie" and its neighbours.
#include <QPushButton>
#include <functional>

#include "accounts/balance/ubankmlm.h"
#include "accounts/income/uindlon.h"
#include "accounts/property/uejd.h"
#include "accounts/property/upriorit.h"
#include "accounts/securities/uvaktie.h"
#include "prformfixture.h"

namespace {

struct KnapRad : PrFormTest {
  // Every two shown buttons of the panel lie apart, and the right-hand ones end 8 pixels from its
  // right edge.
  static void ExpectApart(TfTqPrInd& f, const std::vector<QPushButton*>& right) {
    std::vector<QPushButton*> shown;
    for (QPushButton* b : f.Panel3->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
      if (b->isVisibleTo(&f)) shown.push_back(b);
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << shown[i]->text().toStdString() << " lies over " << shown[j]->text().toStdString() << " at width "
            << f.Panel3->width();
    int end = 0;
    for (QPushButton* b : right) end = std::max(end, b->geometry().right() + 1);
    EXPECT_EQ(end, f.Panel3->width() - 8);
  }
};

TEST_F(KnapRad, TheRightHandButtonsStandApartFromTheRowButtonsAtEverySize) {
  struct TCase {
    const char* Name;
    std::function<TfTqPrInd*(KnapRad&)> Show;
    std::vector<const char*> Right;
  };
  const TCase cases[] = {
      {"Prioritetsgæld", [](KnapRad& t) { return t.ShowUnactivated<TfPriorit>(cKindPriorit); },
       {"OptagBtn", "IndfriBtn", "KursBtn", "KreditBtn"}},
      {"Ejendom", [](KnapRad& t) { return t.ShowUnactivated<TfEjd>(cKindEjendom); }, {"AnskafBtn", "btnVisZediEjd"}},
      {"Bankmellemværende", [](KnapRad& t) { return t.ShowUnactivated<TfBankMlm>(cKindBankMlm); }, {"RenteBtn"}},
      {"Personlig indkomst", [](KnapRad& t) { return t.ShowUnactivated<TfIndLon>(cKindLonIndk, 1); },
       {"GoderBtn", "OplSeddelBtn"}},
      {"Aktier", [](KnapRad& t) { return t.ShowUnactivated<TfVAktie>(cKindAktie); }, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TfTqPrInd* f = c.Show(*this);
    ASSERT_TRUE(f);
    QApplication::processEvents();
    std::vector<QPushButton*> right;
    for (const char* name : c.Right) right.push_back(f->Panel3->findChild<QPushButton*>(name));
    // The securities form's own row: its movements button and the ABL button.
    if (right.empty())
      for (QPushButton* b : f->Panel3->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(f) && b->x() > f->Panel3->width() / 2) right.push_back(b);
    ASSERT_FALSE(right.empty());
    for (QPushButton* b : right) ASSERT_TRUE(b);
    {
      SCOPED_TRACE("first shown");
      ExpectApart(*f, right);
    }
    {
      SCOPED_TRACE("the smallest size");
      f->resize(100, 100);
      QApplication::processEvents();
      ExpectApart(*f, right);
    }
    {
      SCOPED_TRACE("wide again");
      f->resize(1200, 600);
      QApplication::processEvents();
      ExpectApart(*f, right);
    }
  }
}

}  // namespace
