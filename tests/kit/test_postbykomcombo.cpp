// The four postcode and municipality selectors on one component: filling, keeping each other
// in step, setting stored values and leaving a box.
#include <gtest/gtest.h>

#include "common/qtapp.h"
#include "kit/controls/postbykomcombo.h"

namespace {

// Three municipalities for 5000 (one not yet started, one replaced before 2009), two towns for
// one municipality, and a town whose municipalities are all outside 2009.
const char* Xml = R"(<PBK>
  <Postnummer postnr="5000"><ByNavn>Odense C</ByNavn>
    <KommuneNr komnr="461"/><KommuneNr komnr="410"/><KommuneNr komnr="480"/><KommuneNr komnr="440"/>
  </Postnummer>
  <Postnummer postnr="5200"><ByNavn>Odense V</ByNavn><KommuneNr komnr="461"/></Postnummer>
  <Postnummer postnr="5800"><ByNavn>Nyborg</ByNavn><KommuneNr komnr="450"/></Postnummer>
  <Postnummer postnr="9999"><ByNavn>Ingensteds</ByNavn><KommuneNr komnr="480"/></Postnummer>
  <Kommune komnr="461" startAar="2007"><KommuneNavn>Odense</KommuneNavn></Kommune>
  <Kommune komnr="410" startAar="2007"><KommuneNavn>Faaborg-Midtfyn</KommuneNavn></Kommune>
  <Kommune komnr="440" startAar="2007"><KommuneNavn>Kerteminde</KommuneNavn></Kommune>
  <Kommune komnr="450" startAar="2007"><KommuneNavn>Nyborg</KommuneNavn></Kommune>
  <Kommune komnr="480" startAar="2010"><KommuneNavn>Fremtid</KommuneNavn></Kommune>
  <Kommune komnr="490" startAar="2000"><KommuneNavn>Gammel</KommuneNavn></Kommune>
  <Kommune komnr="495" startAar="2007" foersteAar="2008"><KommuneNavn>Opslugt</KommuneNavn></Kommune>
</PBK>)";

std::vector<std::string> Items(const TBaseComboBox& box) {
  std::vector<std::string> out;
  for (int i = 0; i < box.ItemCount(); ++i) out.push_back(box.ItemText(i));
  return out;
}

class Selectors : public ::testing::Test {
protected:
  void SetUp() override {
    Link.SetAppYear(2009);
    Link.ActivateFromBuffer(Xml, "pbk.xml");
    Post.SetLink(&Link);
    By.SetLink(&Link);
    Navn.SetLink(&Link);
    Nr.SetLink(&Link);
    Link.FillControls();
  }
  void TearDown() override { Link.UnlinkControls(); }

  struct TQtFirst {
    TQtFirst() { EnsureQtApp(); }
  } QtFirst;
  TPostByKomLink Link;
  TPostNrComboBox Post;
  TByNavnComboBox By;
  TKomNavnComboBox Navn;
  TKomNrComboBox Nr;
};

}  // namespace

TEST_F(Selectors, FilledFromTheListsWithTheYearRule) {
  EXPECT_EQ(Items(Post), (std::vector<std::string>{"5000", "5200", "5800", "9999"}));
  EXPECT_EQ(Items(By), (std::vector<std::string>{"Ingensteds", "Nyborg", "Odense C", "Odense V"}));
  // Not started by 2009, started in 2000 or before, replaced before 2009: not offered.
  EXPECT_EQ(Items(Navn), (std::vector<std::string>{"Faaborg-Midtfyn", "Kerteminde", "Nyborg", "Odense"}));
  EXPECT_EQ(Items(Nr), (std::vector<std::string>{"410", "440", "450", "461"}));
  EXPECT_EQ(Post.GetText(), "");
}

TEST_F(Selectors, PostcodeOffersItsMunicipalitiesAndPicksTheTownsOne) {
  ASSERT_TRUE(Link.GetKomLinkToPostBy());
  int formChanges = 0;
  Post.OnChange = [&] { ++formChanges; };
  EXPECT_TRUE(Post.SelectValue("5000"));
  EXPECT_EQ(formChanges, 1);
  EXPECT_EQ(By.GetText(), "Odense C");
  EXPECT_EQ(Items(Navn), (std::vector<std::string>{"Faaborg-Midtfyn", "Kerteminde", "Odense"}));
  EXPECT_EQ(Items(Nr), (std::vector<std::string>{"410", "440", "461"}));
  EXPECT_EQ(Navn.GetText(), "Odense");
  EXPECT_EQ(Nr.GetText(), "461");
  // A postcode whose municipalities are all outside the year leaves both boxes empty.
  EXPECT_TRUE(Post.SelectValue("9999"));
  EXPECT_EQ(By.GetText(), "Ingensteds");
  EXPECT_EQ(Navn.ItemCount(), 0);
  EXPECT_EQ(Nr.ItemCount(), 0);
  EXPECT_EQ(Navn.GetText(), "");
}

TEST_F(Selectors, PartnersFollowEachOther) {
  EXPECT_TRUE(By.SelectValue("odense v"));
  EXPECT_EQ(Post.GetText(), "5200");
  EXPECT_EQ(Navn.GetText(), "Odense");
  EXPECT_EQ(Nr.GetText(), "461");
  Link.SetKomLinkToPostBy(false);
  EXPECT_EQ(Navn.ItemCount(), 4);
  EXPECT_TRUE(Navn.SelectValue("Nyborg"));
  EXPECT_EQ(Nr.GetText(), "450");
  EXPECT_TRUE(Nr.SelectValue("440"));
  EXPECT_EQ(Navn.GetText(), "Kerteminde");
  // With the municipalities not tied to the postcode, a chosen one stays through a postcode change.
  EXPECT_TRUE(Post.SelectValue("5800"));
  EXPECT_EQ(By.GetText(), "Nyborg");
  EXPECT_EQ(Navn.GetText(), "Kerteminde");
  EXPECT_EQ(Nr.GetText(), "440");
  // A typed text that is not an item takes the partner's selection away.
  Post.SetText("12");
  EXPECT_EQ(By.GetText(), "");
}

TEST_F(Selectors, InitControlsAndSetControlValue) {
  // An unknown postcode with a known town selects the town and, through it, its postcode.
  EXPECT_TRUE(Link.InitControls(1234, "Nyborg", "", 461));
  EXPECT_EQ(By.GetText(), "Nyborg");
  EXPECT_EQ(Post.GetText(), "5800");
  Link.SetKomLinkToPostBy(false);
  EXPECT_TRUE(Link.InitControls(5000, "", "odense", 0));
  EXPECT_EQ(Post.GetText(), "5000");
  EXPECT_EQ(Navn.GetText(), "Odense");
  EXPECT_EQ(Nr.GetText(), "461");
  // A number that is no longer offered is not selected.
  EXPECT_FALSE(Link.SetControlValue(selKomNr, "495"));
  EXPECT_EQ(Nr.GetText(), "");
  EXPECT_THROW(Link.SetControlValue(selPostNr, "abc"), Exception);
  EXPECT_FALSE(Link.InitControls(1234, "Nowhere", "Nothing", 1));
  TPostByKomLink alone;
  EXPECT_FALSE(alone.SetControlValue(selPostNr, "5000"));
}

TEST_F(Selectors, LeavingATextThatIsNoItem) {
  By.DefaultValue = "Odense C";
  By.SetText("Odense X");
  By.DoExit();
  EXPECT_EQ(By.GetText(), "Odense C");
  EXPECT_EQ(Post.GetText(), "5000");
  Nr.SetText("999");
  Nr.DoExit();
  EXPECT_EQ(Nr.GetText(), "");
}

TEST_F(Selectors, LinkingAndNumbers) {
  // A second postcode box takes the first one's place.
  TPostNrComboBox second;
  second.SetLink(&Link);
  EXPECT_EQ(Post.GetLink(), nullptr);
  EXPECT_EQ(Link.GetSelector(selPostNr), &second);
  {
    TByNavnComboBox gone;
    gone.SetLink(&Link);
  }
  EXPECT_EQ(Link.GetSelector(selByNavn), nullptr);

  class TOtherBox : public TPostNrComboBox {};
  TOtherBox other;
  try {
    other.SetLink(&Link);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("TBaseComboBox.SetLink: Wrong combobox type. Type = ", 0), 0u)
        << e.what();
  }

  struct Row {
    std::string text;
    uint16_t number;
  } rows[] = {{"5000", 5000}, {" 800 ", 800}, {"", 65535}, {"abc", 65535}, {"65535", 65535}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    By.SetText(r.text);
    EXPECT_EQ(By.GetNumber(), r.number);
  }
  By.SetText("65536");
  EXPECT_THROW(By.GetNumber(), ERangeError);
  // The boxes keep to the lengths of their numbers.
  Nr.SetText("4610");
  EXPECT_EQ(Nr.GetText(), "461");
}
