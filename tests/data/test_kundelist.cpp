#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "base/sysmulti.h"
#include "data/kundelist.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "datatestutil.h"

namespace {

std::unique_ptr<TPrvdKundeBlockObj> Entry(const std::string& id, int16_t loebeNr = 1,
                                          const std::string& navn = "", int16_t year = 2009) {
  auto e = std::make_unique<TPrvdKundeBlockObj>();
  e->SetKundeId(id);
  e->LoebeNr = loebeNr;
  e->SetNavn(navn);
  e->Year = year;
  return e;
}

std::vector<std::string> Ids(const TPrvdKundeListObj& list) {
  std::vector<std::string> ids;
  for (int32_t i = 0; i < list.GetCount(); ++i) ids.push_back(list.GetEntry(i)->GetKundeId());
  return ids;
}

}  // namespace

TEST(KundeList, EntryRecordLayout) {
  TTempDir dir;
  const std::string file = dir.File("KUNDELST.LST");
  TPrvdKundeListObj list;
  auto e = Entry("1234", 2, "Åse", 2009);
  e->SetOprOpr("AB");
  e->OprDato = 40000;
  e->SetRetOpr("C");
  list.AddEntry(std::move(e));
  auto zero = Entry("55");
  zero->OptDato = 0.0;
  list.AddEntry(std::move(zero));
  ASSERT_TRUE(list.SaveAllToFile(file, true));
  const std::string bytes = ReadFileBytes(file);
  const std::string expected = LE<uint16_t>(8060) + PStr("1234") + LE<int16_t>(2) + PStr("\xC5se") +
                               PStr("AB") + LE<uint16_t>(40000) + PStr("C") + LE<uint16_t>(0xFFFF) +
                               PStr("") + LE<double>(65535.0 + 693594.0) + LE<int16_t>(2009);
  EXPECT_EQ(bytes.substr(268, expected.size()), expected);
  EXPECT_NE(bytes.find(PStr("") + LE<double>(0.0) + LE<int16_t>(2009)), std::string::npos);

  TPrvdKundeListObj back;
  ASSERT_TRUE(back.LoadAllFromFile(file));
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back.GetEntry(0)->GetNavn(), "Åse");
  EXPECT_EQ(back.GetEntry(0)->OptDato, 65535.0);
  EXPECT_EQ(back.GetEntry(0)->RetDato, 0xFFFF);
  EXPECT_EQ(back.GetEntry(1)->OptDato, 0.0);
  EXPECT_EQ(back.IndexOfKundeId("55"), 1);
}

TEST(KundeList, SortKeys) {
  auto e = Entry("A7", 3, "Navn", 2008);
  e->OprDato = 123;
  e->OptDato = 4.75;
  struct Row { uint8_t column; const char* key; };
  const Row rows[] = {{0, "A7"}, {1, "03"}, {2, "Navn"}, {4, "000000000000123"},
                      {6, "000000000065535"}, {8, "000000000000004"}, {9, "A7"}, {10, "2008"},
                      {11, "A7032008"}, {12, ""}};
  for (const auto& r : rows) EXPECT_EQ(e->GetSortKey(r.column), r.key) << int(r.column);
}

TEST(KundeList, SortingIsStableAndCaseBlind) {
  TPrvdKundeListObj list;
  list.AddEntry(Entry("1", 9, "bent"));
  list.AddEntry(Entry("2", 10, "Åse"));
  list.AddEntry(Entry("3", 9, "Anna"));
  list.AddEntry(Entry("4", 1, "Ærø"));
  list.AddEntry(Entry("5", 1, "Zorro"));
  list.AddEntry(Entry("6", 1, "øster"));

  list.Sort(1, false);  // equal serial numbers keep the order of the ids, descending
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"6", "5", "4", "3", "1", "2"}));
  list.Sort(1, true);
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"2", "1", "3", "4", "5", "6"}));
  list.Sort(2, false);
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"3", "1", "5", "4", "6", "2"}));
  list.Sort(0, false);
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));

  TPrvdKundeListObj years;
  years.AddEntry(Entry("A", 1, "", 9));
  years.AddEntry(Entry("B", 1, "", 10));
  years.Sort(10, false);  // the year key is not padded: textual order
  EXPECT_EQ(Ids(years), (std::vector<std::string>{"B", "A"}));
}

TEST(KundeList, ExtractAndClear) {
  TPrvdKundeListObj list;
  list.AddEntry(Entry("1"));
  list.AddEntry(Entry("2"));
  auto taken = list.ExtractEntry(0);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->GetKundeId(), "1");
  EXPECT_EQ(list.ExtractEntry(5), nullptr);
  EXPECT_EQ(list.IndexOfEntry(taken.get()), -1);
  EXPECT_EQ(list.IndexOfEntry(list.GetEntry(0)), 0);
  EXPECT_EQ(list.IndexOfKundeId("2"), 0);
  list.Clear(true);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(KundeList, SaveEntryReplacesOnlyThatEntry) {
  TTempDir dir;
  const std::string file = dir.File("KUNDELST.LST");
  TPrvdKundeListObj list;
  auto a = Entry("100", 1, "Første");
  ASSERT_TRUE(list.SaveEntry(file, true, *a, false));
  auto b = Entry("200", 1, "Anden");
  ASSERT_TRUE(list.SaveEntry(file, false, *b, true));
  a->SetNavn("Første, rettet");
  ASSERT_TRUE(list.SaveEntry(file, false, *a, true));
  TPrvdKundeListObj back;
  ASSERT_TRUE(back.LoadAllFromFile(file));
  EXPECT_EQ(Ids(back), (std::vector<std::string>{"200", "100"}));
  EXPECT_EQ(back.GetEntry(1)->GetNavn(), "Første, rettet");
  auto one = back.LoadEntry(file, "200");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->GetNavn(), "Anden");
  EXPECT_EQ(back.LoadEntry(file, "300"), nullptr);
  EXPECT_EQ(back.IndexOfKundeId("100"), 1);
  TPrvdKundeListObj filtered;
  ASSERT_TRUE(filtered.LoadAllFromFile(file, [](const TPrvdKundeBlockObj& e) { return e.GetKundeId() == "100"; }));
  EXPECT_EQ(Ids(filtered), (std::vector<std::string>{"100"}));
}

// A list file that is a link is never updated through it: the refusal names the link, and the
// file it points to stays as it was.
TEST(KundeList, AListThatIsALinkIsNotUpdatedThroughIt) {
  TTempDir dir, ude;
  const std::string file = dir.File("KUNDELST.LST"), target = ude.File("KUNDELST.LST");
  TPrvdKundeListObj list;
  auto a = Entry("100", 1, "Første");
  ASSERT_TRUE(list.SaveEntry(target, true, *a, false));
  const std::string foer = ReadFileBytes(target);
  std::filesystem::create_symlink(target, file);
  a->SetNavn("Gennem linket");
  EXPECT_FALSE(list.SaveEntry(file, false, *a, true));
  EXPECT_EQ(list.ErrorText, LinkRefusedText(file));
  EXPECT_EQ(ReadFileBytes(target), foer);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
}

TEST(KundeList, IdsAreCaseSensitive) {
  TPrvdKundeListObj list;
  list.AddEntry(Entry("AB12"));
  EXPECT_EQ(list.IndexOfKundeId("ab12"), -1);
  EXPECT_EQ(list.IndexOfKundeId("AB12"), 0);
}

TEST(KundeList, SaveAllOnlyCreates) {
  TTempDir dir;
  const std::string file = dir.File("ARKIVLST.LST");
  WriteFileBytes(file, "old");
  TPrvdKundeListObj list;
  list.AddEntry(Entry("1"));
  try {
    list.SaveAllToFile(file, false);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "TPrvdKundeListObj.SaveAllToFile (1)");
  }
  EXPECT_EQ(ReadFileBytes(file), "old");
}

// A damaged list file is reported, and an update never overwrites what is left of it.
TEST(KundeList, DamagedListIsReportedAndKept) {
  TTempDir dir;
  const std::string file = dir.File("KUNDELST.LST");
  TPrvdKundeListObj list;
  list.AddEntry(Entry("1", 1, "En"));
  list.AddEntry(Entry("2", 1, "To"));
  ASSERT_TRUE(list.SaveAllToFile(file, true));
  std::string bytes = ReadFileBytes(file);
  bytes[bytes.size() - 8] = 'X';  // the trailer's mark
  WriteFileBytes(file, bytes);

  TPrvdKundeListObj back;
  back.AddEntry(Entry("keep"));
  EXPECT_THROW(back.LoadAllFromFile(file), EStrmDskError);
  EXPECT_EQ(Ids(back), (std::vector<std::string>{"keep"}));
  auto e = Entry("3");
  EXPECT_FALSE(back.SaveEntry(file, false, *e, true));
  EXPECT_EQ(back.ErrorText, "Kundelisten er beskadiget og bliver ikke opdateret. Genopbyg kundelisten.");
  EXPECT_EQ(ReadFileBytes(file), bytes);

  // An entry of another class under a list bookmark is damage too.
  const std::string body = LE<uint16_t>(8010);
  WriteFileBytes(file, HeadBytes(BuildHeaderStr("")) + body + TailBytes({{268, "X"}}, 270));
  EXPECT_THROW(back.LoadAllFromFile(file), EStrmDskError);
}

TEST(KundeList, RefusedVersionAndReadErrors) {
  TTempDir dir;
  const std::string file = dir.File("KUNDELST.LST");
  TPrvdKundeListObj list;
  auto a = Entry("1");
  ASSERT_TRUE(list.SaveEntry(file, true, *a, false));
  TPrvdStrmObj s;
  s.RewriteHeaderStr(file, SetHeaderKindVersion(BuildHeaderStr(""), 2, 101));
  const std::string before = ReadFileBytes(file);
  auto b = Entry("2");
  EXPECT_FALSE(list.SaveEntry(file, false, *b, true));
  EXPECT_FALSE(list.ErrorText.empty());
  EXPECT_EQ(ReadFileBytes(file), before);

  EXPECT_FALSE(list.SaveEntry(dir.File("missing.LST"), false, *b, true));
  EXPECT_EQ(list.ErrorText, "Der er opstået en læse/skrive fejl.");
}

// A hostile tail whose first entry lies before the file's start: updating or deleting that entry
// is refused, and the file stays as it was.
TEST(KundeList, AnEntryBeforeTheFileIsNeitherUpdatedNorDeleted) {
  TTempDir dir;
  const std::string file = dir.File("KUNDELST.LST");
  TPrvdKundeListObj list;
  for (const char* id : {"1", "2"}) list.AddEntry(Entry(id));
  ASSERT_TRUE(list.SaveAllToFile(file, true));
  std::string bytes = ReadFileBytes(file);
  int32_t tailPos = 0;
  std::memcpy(&tailPos, bytes.data() + bytes.size() - 4, 4);
  ASSERT_EQ(bytes.substr(tailPos + 16, 2), PStr("1"));
  const std::string position = LE<int32_t>(-2147483647);
  bytes.replace(tailPos + 10, 4, position);
  WriteFileBytes(file, bytes);
  auto e = Entry("1", 1, "Ny");
  EXPECT_FALSE(list.SaveEntry(file, false, *e, true));
  EXPECT_EQ(list.ErrorText, "Der er opstået en læse/skrive fejl.");
  EXPECT_EQ(ReadFileBytes(file), bytes);
  EXPECT_FALSE(list.DeleteEntry(file, "1"));
  EXPECT_EQ(ReadFileBytes(file), bytes);
}

TEST(KundeList, DeleteEntry) {
  TTempDir dir;
  const std::string file = dir.File("KUNDELST.LST");
  TPrvdKundeListObj list;
  for (const char* id : {"1", "2", "3"}) list.AddEntry(Entry(id));
  ASSERT_TRUE(list.SaveAllToFile(file, true));
  const std::string before = ReadFileBytes(file);
  EXPECT_FALSE(list.DeleteEntry(file, "9"));
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_TRUE(list.DeleteEntry(file, "2"));
  TPrvdKundeListObj back;
  ASSERT_TRUE(back.LoadAllFromFile(file));
  EXPECT_EQ(Ids(back), (std::vector<std::string>{"1", "3"}));
  EXPECT_FALSE(list.DeleteEntry(dir.File("none.LST"), "1"));
  // Another user holding the file makes the delete fail, not wait.
  TUntypedFile held(file);
  ASSERT_TRUE(ResetShared(held, 1, 11, 0));
  EXPECT_FALSE(list.DeleteEntry(file, "1"));
}
