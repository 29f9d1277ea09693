// The postcode completion of the address fields: no table, so the typed text stands.
#include <gtest/gtest.h>

#include "business/core/postnr.h"

TEST(PostNr, CompletionWithoutTableLeavesTheText) {
  const char* const rows[] = {"8000", "8000 Aarhus C", "abcd", "", "800", "80000", "æøå1", "-800", " 800"};
  for (const char* text : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(AddBynavn(text), text);
  }
  EXPECT_EQ(GetBynavn(8000), "");
}
