// Reading the municipality and postcode reference file, its lookups, and the start-up load.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "common/tempenv.h"
#include "data/kommunedata.h"
#include "data/postbykomlink.h"

namespace {

const std::string Fixture = std::string(KV_FIXTURES) + "/pbk/pbkmini.xml";
const std::string Shipped = std::string(KV_RESOURCES) + "/pbk2007.xml";

std::unique_ptr<TPostByKomLink> Load(const std::string& file, uint16_t year) {
  auto link = std::make_unique<TPostByKomLink>();
  link->SetXMLFile(file);
  link->SetAppYear(year);
  link->ActivateLink();
  return link;
}

std::vector<uint16_t> KomNumreOf(const TPostByKomLink& link, uint16_t postNr) {
  const TPostNrByNavnObj key(TListSortType::lstPost, postNr, "");
  const int32_t at = link.PostList().IndexOfEqual(&key);
  std::vector<uint16_t> out;
  if (at < 0) return out;
  const auto* e = static_cast<const TPostNrByNavnObj*>(link.PostList().GetItem(at));
  for (int32_t i = 0; i < e->KomNumre->GetCount(); ++i)
    out.push_back(static_cast<const TKomNrObj*>(e->KomNumre->GetItem(i))->KomNr);
  return out;
}

std::vector<std::pair<uint16_t, uint16_t>> Pairs(const TSortedObjList& list) {
  std::vector<std::pair<uint16_t, uint16_t>> out;
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    const auto* s = static_cast<const TKomSkiftObj*>(list.GetItem(i));
    out.emplace_back(s->KomNr, s->NytNr);
  }
  return out;
}

}  // namespace

TEST(PostByKomLink, PostcodesAndTowns) {
  const auto link = Load(Fixture, 2009);
  EXPECT_FALSE(link->ParseNeeded());
  EXPECT_EQ(link->GetDataVersion(), "2009.1");
  // "0800" reads as 800; the name is trimmed; a second entry for 2100 is dropped.
  EXPECT_EQ(link->GetByNavn(800), "Høje Taastrup");
  EXPECT_EQ(link->GetByNavn(2100), "København Ø");
  EXPECT_EQ(link->GetByNavn(9999), "");
  EXPECT_EQ(link->PostList().GetCount(), 5);
  // A town shared by two postcodes stands once, with the first postcode read.
  EXPECT_EQ(link->GetPostNr("odense c"), 5000);
  EXPECT_EQ(link->GetPostNr("KØBENHAVN Ø"), 2100);
  EXPECT_EQ(link->GetPostNr("Nowhere"), 65535);
  EXPECT_EQ(link->CityList().GetCount(), 5);
  // Municipality numbers at any depth, ascending.
  EXPECT_EQ(KomNumreOf(*link, 4000), (std::vector<uint16_t>{253, 265}));
  EXPECT_EQ(FormatPostNr(800), "0800");
  EXPECT_EQ(FormatPostNr(2100), "2100");
}

TEST(PostByKomLink, MunicipalitiesFollowChanges) {
  const auto link = Load(Fixture, 2009);
  const auto early = Load(Fixture, 2007);
  struct Row {
    uint16_t komNr;
    std::string navn;
    const TPostByKomLink* in;
    std::string expectNavn;
    int16_t expectNr;
  } rows[] = {
      {101, "København", link.get(), "København", 101},
      {169, "høje-taastrup", link.get(), "Høje-Taastrup", 169},
      // Replaced municipalities have no entries of their own.
      {263, "Gundsø", link.get(), "", -1},
      {250, "Gammel", link.get(), "", -1},
      // Replaced from 2008 by a number that does not exist.
      {300, "Forsvundet", link.get(), "", -1},
      {300, "Forsvundet", early.get(), "Forsvundet", 300},
      {999, "Ingen", link.get(), "", -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.komNr) + " in " + std::to_string(r.in->GetAppYear()));
    EXPECT_EQ(r.in->GetKommuneNavn(r.komNr), r.expectNavn);
    EXPECT_EQ(r.in->GetKommuneNr(r.navn), r.expectNr);
  }
  EXPECT_EQ(link->NoList().GetCount(), 5);
  EXPECT_EQ(link->NameList().GetCount(), 5);
}

TEST(PostByKomLink, ChangeEntries) {
  const auto link = Load(Fixture, 2009);
  // Every municipality that still exists is its own successor.
  EXPECT_EQ(Pairs(*link->GetKomSkiftFra(101)), (std::vector<std::pair<uint16_t, uint16_t>>{{101, 101}}));
  EXPECT_EQ(Pairs(*link->GetKomSkiftFra(250)),
            (std::vector<std::pair<uint16_t, uint16_t>>{{250, 253}, {250, 265}}));
  EXPECT_EQ(Pairs(*link->GetKomSkiftTil(265)),
            (std::vector<std::pair<uint16_t, uint16_t>>{{250, 265}, {263, 265}, {265, 265}}));
  // The entries stay the component's after the borrowed list is gone.
  { auto borrowed = link->GetKomSkiftFra(263); }
  EXPECT_EQ(Pairs(*link->GetKomSkiftFra(263)), (std::vector<std::pair<uint16_t, uint16_t>>{{263, 265}}));
}

TEST(PostByKomLink, RatesOfTheYearOrTheLatestBefore) {
  const auto link = Load(Fixture, 2009);
  // Only 2007 rates: asked for 2009 they answer.
  const TSatserObj* s = link->GetSatser(169, 2009);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Aar, 2007);
  EXPECT_DOUBLE_EQ(s->KomPct, 24.5);
  EXPECT_DOUBLE_EQ(s->KirkePct, 0.8);
  EXPECT_DOUBLE_EQ(s->AmtPct, 1.5);
  // Two entries for one year: the first counts.
  s = link->GetSatser(101, 2009);
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->KomPct, 23.8);
  EXPECT_DOUBLE_EQ(s->GrundskyldPr, 34);
  EXPECT_EQ(link->GetSatser(999, 2009), nullptr);
  EXPECT_EQ(link->FindSatser(461, 2009), nullptr);
  struct Row {
    uint16_t komNr, aar;
    std::string message;
  } failing[] = {
      {461, 2009, "Der eksisterer ingen skattesatser for kommunenr. 461 for år 2000"},
      {101, 2008, "Der eksisterer ingen skattesatser for kommunenr. 101 for år 2000"},
      {101, 2000, "Der eksisterer ingen skattesatser for kommunenr. 101 for år 2000"},
      {999, 1999, "Der eksisterer ingen skattesatser for kommunenr. 999 for år 1999"},
      // The successor's number is looked for in vain, down to the error.
      {300, 2009, "Der eksisterer ingen skattesatser for kommunenr. 300 for år 2000"},
  };
  for (const Row& r : failing) {
    SCOPED_TRACE(std::to_string(r.komNr) + "/" + std::to_string(r.aar));
    try {
      link->GetSatser(r.komNr, r.aar);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), r.message);
    }
  }
}

TEST(PostByKomLink, PropertiesAndParseTypes) {
  TPostByKomLink link;
  link.SetAppYear(2009);
  link.SetAppYear(1999);
  EXPECT_EQ(link.GetAppYear(), 2009);
  link.SetXMLFile("  " + Fixture + " ");
  EXPECT_EQ(link.GetXMLFile(), Fixture);
  try {
    link.SetXMLFile("/nonexistent/pbk.xml");
    ADD_FAILURE() << "no error";
  } catch (const EPostByKomLinkError& e) {
    EXPECT_EQ(e.Message(),
              "TPostByKomLink.SetXMLFile: XML file not found. Filename = '/nonexistent/pbk.xml'.");
  }
  EXPECT_EQ(link.GetXMLFile(), Fixture);

  link.XMLParseType = TXMLParseType::xmlptPostCity;
  link.ActivateLink();
  EXPECT_EQ(link.PostList().GetCount(), 5);
  EXPECT_EQ(link.NoList().GetCount(), 0);
  TPostByKomLink kommuner;
  kommuner.XMLParseType = TXMLParseType::xmlptMunicipality;
  kommuner.SetXMLFile(Fixture);
  kommuner.ActivateLink();
  EXPECT_EQ(kommuner.PostList().GetCount(), 0);
  EXPECT_EQ(kommuner.NoList().GetCount(), 5);
}

TEST(PostByKomLink, MissingFileAtActivation) {
  TTempDir dir;
  const std::string file = dir.File("pbk2007.xml");
  std::ofstream(file) << "<x/>";
  TPostByKomLink link;
  link.SetXMLFile(file);
  std::filesystem::remove(file);
  try {
    link.ActivateLink();
    ADD_FAILURE() << "no error";
  } catch (const EPostByKomLinkError& e) {
    EXPECT_EQ(e.Message(), "TPostByKomLink.ActivateLink: XML file not found. Filename = '" + file + "'.");
  }
  EXPECT_TRUE(link.ParseNeeded());
}

TEST(PostByKomLink, EntriesRefuseAForeignSortKey) {
  struct Row {
    std::function<void()> make;
    std::string message;
  } rows[] = {
      {[] { TPostNrByNavnObj(TListSortType::lstName, 1, ""); },
       "TPostNrByNavnObj.Create: Value of \"SortBy\" is invalid. \"SortBy\" = lstName."},
      {[] { TKomObj(TListSortType::lstCity, "", 1); },
       "TKomObj.AssignFields: Value of \"SortBy\" is invalid. \"SortBy\" = lstCity."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    try {
      r.make();
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), r.message);
    }
  }
}

TEST(PostByKomLink, DanishTextOrder) {
  // Names sort without regard to case, with æ, ø and å after z.
  EXPECT_EQ(CompareTextDa("aabenraa", "AABENRAA"), 0);
  EXPECT_EQ(CompareTextDa("Ærø", "ærø"), 0);
  EXPECT_LT(CompareTextDa("Zealand", "Ærø"), 0);
  EXPECT_LT(CompareTextDa("Ærø", "Ølstykke"), 0);
  EXPECT_LT(CompareTextDa("Ølstykke", "Århus"), 0);
  EXPECT_LT(CompareTextDa("Odense", "Odense C"), 0);
}

TEST(PostByKomLink, AssignMakesAnIndependentCopy) {
  TPostByKomLink copy;
  {
    const auto link = Load(Fixture, 2009);
    copy.Assign(*link);
  }
  EXPECT_FALSE(copy.ParseNeeded());
  EXPECT_EQ(copy.GetAppYear(), 2009);
  EXPECT_EQ(copy.GetDataVersion(), "2009.1");
  EXPECT_EQ(copy.GetByNavn(2100), "København Ø");
  EXPECT_EQ(KomNumreOf(copy, 4000), (std::vector<uint16_t>{253, 265}));
  ASSERT_NE(copy.GetSatser(169, 2009), nullptr);
  EXPECT_DOUBLE_EQ(copy.GetSatser(169, 2009)->KomPct, 24.5);
  EXPECT_EQ(Pairs(*copy.GetKomSkiftTil(265)).size(), 3u);
}

// A file that is not well-formed or holds a bad value stops the load with a message naming the
// file and line, and none of the entries read before the fault is kept.
TEST(PostByKomLink, FaultyFilesStopTheLoad) {
  struct Row {
    const char* name;
    std::string xml;
    bool range;
    std::string messagePart;
  } rows[] = {
      {"postcode above four digits",
       "<P>\n<Postnummer postnr=\"2100\"><ByNavn>A</ByNavn></Postnummer>\n"
       "<Postnummer postnr=\"70000\"><ByNavn>B</ByNavn></Postnummer></P>",
       true, "linje 3: \"postnr\" = 70000 ligger uden for 0..9999"},
      {"municipality number above 65535",
       "<P><Kommune komnr=\"65536\"/></P>", true, "linje 1: \"komnr\" = 65536 ligger uden for 0..65535"},
      {"negative year", "<P>\n<Kommune komnr=\"1\" startAar=\"-1\"/></P>", true,
       "linje 2: \"startAar\" = -1 ligger uden for"},
      {"rate that is not a number",
       "<P>\n<Kommune komnr=\"1\">\n<KomPct aarstal=\"2009\" kommunePct=\"24,5\"/></Kommune></P>",
       false, "linje 3: \"kommunePct\" = '24,5' er ikke et tal"},
      {"rate that is not finite",
       "<P><Kommune komnr=\"1\"><KomPct aarstal=\"2009\" kirkePct=\"inf\"/></Kommune></P>", false,
       "\"kirkePct\" = 'inf' er ikke et tal"},
      {"number with letters", "<P><Postnummer postnr=\"21OO\"/></P>", false,
       "\"postnr\" = '21OO' er ikke et tal"},
      {"element not closed",
       "<P>\n<Postnummer postnr=\"2100\"><ByNavn>A</ByNavn></Postnummer>\n<Kommune komnr=\"1\">\n</P>",
       false, "linje 4: et element er ikke afsluttet rigtigt"},
      {"no document element", "", false, "'mini.xml' er beskadiget i linje 1: filen har intet dokumentelement"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TPostByKomLink link;
    try {
      link.ActivateFromBuffer(r.xml, "mini.xml");
      ADD_FAILURE() << "no error";
    } catch (const ERangeError& e) {
      EXPECT_TRUE(r.range) << e.what();
      EXPECT_NE(e.Message().find("'mini.xml' er beskadiget i " + r.messagePart), std::string::npos) << e.what();
    } catch (const EPostByKomLinkError& e) {
      EXPECT_FALSE(r.range) << e.what();
      EXPECT_NE(e.Message().find(r.messagePart), std::string::npos) << e.what();
      EXPECT_NE(e.Message().find("'mini.xml'"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(link.ParseNeeded());
    EXPECT_EQ(link.PostList().GetCount(), 0);
    EXPECT_EQ(link.GetByNavn(2100), "");
  }
}

// The user is told in Danish which file is damaged, not which routine read it.
TEST(PostByKomLink, ADamagedFileIsToldInDanish) {
  for (const std::string xml : {std::string("<P><Kommune komnr=\"65536\"/></P>"), std::string("<P>"),
                                std::string("<P><Postnummer postnr=\"x\"/></P>")}) {
    SCOPED_TRACE(xml);
    TPostByKomLink link;
    try {
      link.ActivateFromBuffer(xml, "/data/pbk2007.xml");
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      const std::string m = e.Message();
      EXPECT_TRUE(m.starts_with("Filen '/data/pbk2007.xml' er beskadiget i linje 1: ")) << m;
      for (const char* word : {"TPostByKomLink", "ActivateLink", "line ", "file '"})
        EXPECT_EQ(m.find(word), std::string::npos) << word << " in " << m;
    }
  }
}

TEST(PostByKomLink, WindowsCodePageFile) {
  TPostByKomLink link;
  link.ActivateFromBuffer(
      "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<P><Postnummer postnr=\"2100\">"
      "<ByNavn>K\xF8" "benhavn \xD8</ByNavn></Postnummer></P>",
      "cp.xml");
  EXPECT_EQ(link.GetByNavn(2100), "København Ø");
}

namespace {

// The run's data put aside for a test and restored afterwards.
struct KommuneDataScope : ::testing::Test {
  TKommuneDataOverride Saved{nullptr};
};

std::unique_ptr<TKommuneLinks> LinksFrom(const std::string& file, uint16_t year) {
  auto links = std::make_unique<TKommuneLinks>();
  links->KomLinkAar = Load(file, year);
  return links;
}

}  // namespace

using KommuneSatser = KommuneDataScope;

TEST_F(KommuneSatser, NameNumberAndRatesOfTheIncomeYear) {
  TKommuneDataOverride data(LinksFrom(Fixture, 2009));
  struct Row {
    uint16_t komNr;
    std::string navn;
    uint16_t nytNr;
    double kom, kirke, amt;
  } rows[] = {
      {101, "København", 101, 23.8, 0.876, 0},
      {169, "Høje-Taastrup", 169, 24.5, 0.8, 1.5},
      // Unknown number: the default rates.
      {999, "", 65535, 24.58, 0.74, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.komNr);
    uint16_t nytNr = 0;
    std::string navn = "x";
    double kom = -1, kirke = -1, amt = -1;
    GetKommuneSatser(r.komNr, nytNr, navn, kom, kirke, amt);
    EXPECT_EQ(navn, r.navn);
    EXPECT_EQ(nytNr, r.nytNr);
    EXPECT_DOUBLE_EQ(kom, r.kom);
    EXPECT_DOUBLE_EQ(kirke, r.kirke);
    EXPECT_DOUBLE_EQ(amt, r.amt);
  }
  // A municipality the data know without any rates is told, not computed with average rates.
  uint16_t nytNr = 0;
  std::string navn;
  double kom = -1, kirke = -1, amt = -1;
  try {
    GetKommuneSatser(461, nytNr, navn, kom, kirke, amt);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Der eksisterer ingen skattesatser for kommunenr. 461 for år 2000");
  }
}

using KommuneLoad = KommuneDataScope;

TEST_F(KommuneLoad, BackgroundLoadIsUsedOnlyAfterWait) {
  TTempDir dir;
  std::filesystem::copy_file(Fixture, dir.File("pbk2007.xml"));
  EXPECT_FALSE(KommuneDataLoaded());
  std::atomic<bool> cameBack{false};
  TKommuneDataLoader loader;
  loader.Start(dir.Path.string() + "/", 2009, [&] { cameBack = true; });
  EXPECT_FALSE(KommuneDataLoaded());
  loader.Wait();
  EXPECT_TRUE(cameBack);
  ASSERT_TRUE(KommuneDataLoaded());
  EXPECT_EQ(KomLinkAar().GetAppYear(), 2009);
  EXPECT_EQ(KomLinkAar2().GetAppYear(), 2009);
  EXPECT_EQ(KomLinkForrigeAar().GetAppYear(), 2008);
  EXPECT_FALSE(KomLinkAar().GetKomLinkToPostBy());
  EXPECT_FALSE(KomLinkForrigeAar().GetKomLinkToPostBy());
  EXPECT_EQ(KomLinkAar2().GetByNavn(2100), "København Ø");
  EXPECT_NE(&KomLinkAar2().PostList(), &KomLinkAar().PostList());
  // Municipality 300 is replaced from 2008, so the year before still knows it only in 2007.
  EXPECT_EQ(KomLinkForrigeAar().GetKommuneNavn(300), "");
}

TEST_F(KommuneLoad, FailedLoadKeepsNothing) {
  TTempDir dir;
  std::ofstream(dir.File("pbk2007.xml")) << "<P>\n<Postnummer postnr=\"70000\"/></P>";
  TKommuneDataLoader loader;
  loader.Start(dir.Path.string() + "/", 2009);
  EXPECT_THROW(loader.Wait(), ERangeError);
  EXPECT_FALSE(KommuneDataLoaded());
  EXPECT_THROW(KomLinkAar(), Exception);
  // On the main thread the error reaches the caller the same way.
  EXPECT_THROW(LoadKommuneData(dir.Path.string() + "/", 2009), ERangeError);
  EXPECT_FALSE(KommuneDataLoaded());
}

TEST_F(KommuneLoad, TheYear2007ReadsTheOlderFileForTheYearBefore) {
  TTempDir dir;
  std::filesystem::copy_file(Fixture, dir.File("pbk2007.xml"));
  std::ofstream(dir.File("pbkdata.xml"))
      << "<P><Postnummer postnr=\"1234\"><ByNavn>Gammelby</ByNavn></Postnummer></P>";
  LoadKommuneData(dir.Path.string() + "/", 2007);
  EXPECT_EQ(KomLinkForrigeAar().GetAppYear(), 2006);
  EXPECT_EQ(KomLinkForrigeAar().GetByNavn(1234), "Gammelby");
  EXPECT_EQ(KomLinkAar().GetByNavn(1234), "");
}

TEST(ShippedReferenceData, KnownPostcodesAndMunicipalities) {
  const auto link = Load(Shipped, 2009);
  EXPECT_EQ(link->GetByNavn(2100), "København Ø");
  EXPECT_EQ(KomNumreOf(*link, 2100), (std::vector<uint16_t>{101}));
  EXPECT_EQ(link->GetKommuneNavn(101), "København");
  EXPECT_EQ(link->GetKommuneNr("København"), 101);
  EXPECT_EQ(link->GetByNavn(800), "Høje Taastrup");
  EXPECT_EQ(link->NoList().GetCount(), 98);
  // Every municipality has rates for the income year and the year before.
  for (int32_t i = 0; i < link->NoList().GetCount(); ++i) {
    const auto* kom = static_cast<const TKomObj*>(link->NoList().GetItem(i));
    SCOPED_TRACE(kom->ObjToStr());
    for (uint16_t year : {2008, 2009}) {
      const TSatserObj* s = link->GetSatser(kom->KomNr, year);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->Aar, year);
      EXPECT_GT(s->KomPct, 15);
      EXPECT_LT(s->KomPct, 35);
    }
  }
  // Every postcode's municipalities are known, but Christiansø (411), which belongs to none.
  for (int32_t i = 0; i < link->PostList().GetCount(); ++i) {
    const auto* p = static_cast<const TPostNrByNavnObj*>(link->PostList().GetItem(i));
    SCOPED_TRACE(p->ObjToStr());
    EXPECT_GT(p->KomNumre->GetCount(), 0);
    for (uint16_t nr : KomNumreOf(*link, p->PostNr))
      if (nr != 411) { EXPECT_NE(link->GetKommuneNavn(nr), ""); }
  }
}

// The lookups by number and by name find what a walk of the lists finds, for every entry, for
// the numbers between and around them, and for a name given with blanks or in other case.
TEST(ShippedReferenceData, LookupsAgreeWithAWalkOfTheLists) {
  const auto link = Load(Shipped, 2009);
  auto walkNr = [&](uint16_t nr) -> const TKomObj* {
    for (int32_t i = 0; i < link->NoList().GetCount(); ++i)
      if (const auto* k = static_cast<const TKomObj*>(link->NoList().GetItem(i)); k->KomNr == nr) return k;
    return nullptr;
  };
  for (int nr = 0; nr <= 1000; ++nr) {
    SCOPED_TRACE(nr);
    const TKomObj* k = walkNr(static_cast<uint16_t>(nr));
    const TKomObj* efter = k && k->ReplacedIn(2009) ? walkNr(k->NytNr) : k;
    EXPECT_EQ(link->GetKommuneNavn(static_cast<uint16_t>(nr)), efter ? efter->KomNavn : "");
    const TSatserObj* s = link->FindSatser(static_cast<uint16_t>(nr), 2009);
    EXPECT_EQ(s != nullptr, efter != nullptr);
    if (s) EXPECT_EQ(s->Aar, 2009);
  }
  for (int32_t i = 0; i < link->NameList().GetCount(); ++i) {
    const auto* k = static_cast<const TKomObj*>(link->NameList().GetItem(i));
    SCOPED_TRACE(k->KomNavn);
    const int16_t vent = k->ReplacedIn(2009) ? (walkNr(k->NytNr) ? static_cast<int16_t>(k->NytNr) : -1)
                                             : static_cast<int16_t>(k->KomNr);
    EXPECT_EQ(link->GetKommuneNr(k->KomNavn), vent);
    EXPECT_EQ(link->GetKommuneNr("  " + k->KomNavn + " "), vent);
  }
  EXPECT_EQ(link->GetKommuneNr("KØBENHAVN"), 101);
  EXPECT_EQ(link->GetKommuneNr(""), -1);
  EXPECT_EQ(link->GetKommuneNr("Åååå"), -1);
}

TEST(ShippedReferenceData, GeneratedFileMatchesTheTables) {
  // The XML is generated from resources/refdata; a table edited without regenerating shows here.
  const std::string csv = ReadFileBytes(std::string(KV_RESOURCES) + "/refdata/kommuner.csv");
  const auto link = Load(Shipped, 2009);
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  int rows = 0;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string c; std::getline(ss, c, ',');) f.push_back(c);
    ASSERT_GE(f.size(), 5u) << line;
    const TSatserObj* s = link->FindSatser(static_cast<uint16_t>(std::stoi(f[0])),
                                           static_cast<uint16_t>(std::stoi(f[2])));
    ASSERT_NE(s, nullptr) << line;
    EXPECT_DOUBLE_EQ(s->KomPct, std::stod(f[3])) << line;
    EXPECT_DOUBLE_EQ(s->KirkePct, std::stod(f[4])) << line;
    ++rows;
  }
  EXPECT_EQ(rows, 196);
}
