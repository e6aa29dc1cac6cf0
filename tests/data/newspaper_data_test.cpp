// The shipped newspaper texts: every group and key the paper, the application window and
// the word search read is there, and each text fits where it is drawn in the starter fonts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "shell/user_folders.h"
#include "world/gazeta.h"
#include "world/info_krzyzowki.h"
#include "world/kariera.h"

namespace newspaper_data_test {

namespace {

const std::string kDane = std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/";
const std::string kFonts = std::string(GAME_BUILD_DIR) + "/gfx/fonts/";

class NewspaperData : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::internal::CaptureStdout();
    paper.Load(kDane + "gazeta.tsc");
    texts.Load(kDane + "teksty.tsc");
    names.Load(kDane + "imiona.tsc");
    testing::internal::GetCapturedStdout();
    large = plat::loadImageFont(kFonts + "aklatan.ttf", 30, plat::kFontSmooth);
    body = plat::loadImageFont(kFonts + "aklatan.ttf", 16, plat::kFontSmooth);
    small = plat::loadImageFont(kFonts + "bluebold.ttf", 14, plat::kFontSmooth);
    ASSERT_TRUE(large && body && small);
  }
  std::string key(const TTSCFile& f, const std::string& group, const std::string& name) {
    EXPECT_TRUE(f.ResolveKey(group, name)) << group << "::" << name;
    return f.GetStringKey(group, name, 0);
  }
  // Lines of the text wrapped to the width in the font.
  static int lines(const std::shared_ptr<plat::ImageFont>& f, const std::string& text, int width) {
    const auto measure = [&](const std::string& s) { return plat::textWidth(f.get(), s); };
    return static_cast<int>(layoutScaledText(text, 0, 0, width, 1, measure, 1).size());
  }
  static int wrapped(const std::shared_ptr<plat::ImageFont>& f, const std::string& text, int width) {
    const auto measure = [&](const std::string& s) { return plat::textWidth(f.get(), s); };
    return static_cast<int>(layoutText(text, 0, 0, width, 0, measure, 1).size());
  }

  TTSCFile paper, texts, names;
  std::shared_ptr<plat::ImageFont> large, body, small;
};

TEST_F(NewspaperData, EveryTemplateGroupHasItsItemsAndTheyFitThePage) {
  const std::pair<const char*, int> groups[] = {
      {"gazeta::newsy", 8},          {"gazeta::konkursy::dzisiaj", 2},
      {"gazeta::konkursy::wyniki", 2}, {"gazeta::karty::dzisiaj", 2},
      {"gazeta::karty::wyniki", 1},    {"gazeta::wyscigi::dzisiaj", 2},
      {"gazeta::wyscigi::wyniki", 2},  {"gazeta::wesele", 2}};
  for (const auto& [group, n] : groups) {
    EXPECT_EQ(paper.GetNumberKey(group, "ilosc", 0), n) << group;
    for (int i = 1; i <= n; ++i) {
      const std::string title = key(paper, group, "t" + std::to_string(i));
      std::string text = key(paper, group, "n" + std::to_string(i));
      EXPECT_FALSE(title.empty());
      EXPECT_LE(plat::textWidth(large.get(), title), 350) << title;
      if (std::string(group) == "gazeta::wesele") {
        // Each couple's name stands alone; the report adds the longest verdict.
        const std::string spaced = " " + text + " ";
        EXPECT_NE(spaced.find(" #1 "), std::string::npos) << text;
        EXPECT_NE(spaced.find(" #2 "), std::string::npos) << text;
        for (const char* p : {"#1", "#2"})
          if (text.find(p) != std::string::npos) text.replace(text.find(p), 2, "Apple Bloom");
        text += " bardzo udane.";
      }
      EXPECT_LE(lines(small, text, 340), 2) << text;
    }
  }
}

TEST_F(NewspaperData, TheWordSearchTextsFitTheirWindows) {
  const std::string g = "gazeta::krzyzowka";
  EXPECT_LE(plat::textWidth(large.get(), key(paper, g, "rozwiazane")), 300);
  std::vector<std::pair<std::string, std::string>> windows = {
      {"wyniki", "wygrana"}, {"wyniki", "przegrana"}, {"tutorialTytul", "tutorialTip"}};
  for (int m = 1; m <= 3; ++m)
    windows.push_back({"t" + std::to_string(m), "tekst" + std::to_string(m)});
  for (const auto& [title, text] : windows) {
    EXPECT_LE(plat::textWidth(body.get(), key(paper, g, title)), 340) << title;
    // Wrapped to 400 from y 230, above the buttons at y 355.
    EXPECT_LE(wrapped(body, key(paper, g, text), 400) * plat::textHeight(body.get()), 120) << text;
  }
}

// The draw's win says what the window pays, written as the game writes money.
TEST_F(NewspaperData, TheDrawsWinNamesThePrizeInMoney) {
  const std::string win = key(paper, "gazeta::krzyzowka", "wygrana");
  EXPECT_NE((" " + win).find(" " + std::to_string(TInfoKrzyzowki::kNagroda) + " $"),
            std::string::npos)
      << win;
}

TEST_F(NewspaperData, TheApplicationAndNoticeTextsFitWithALongName) {
  const std::string name = "Apple Bloom";
  const std::string g = "teksty::oferty";
  for (const char* k : {"nietagalaz", "zaDobry", "nieTenStopien", "juzWykonuje", "zlaOpinia"})
    // From y 300 above the buttons at y 375.
    EXPECT_LE(wrapped(body, name + key(texts, g, k), 340) * plat::textHeight(body.get()), 75) << k;
  EXPECT_LE(wrapped(body, key(texts, g, "ok"), 340), 2);
  for (const char* k : {"wynagrodzenie", "czasPracy"})
    EXPECT_LE(plat::textWidth(body.get(), key(texts, g, k) + "1200$"), 300) << k;
  const std::string notice = key(texts, "Teksty::kucyk", "gratulacje") + name +
                             key(texts, "Teksty::kucyk", "zmianaPracy") + "Senior Saleswoman";
  // From y 235 above the OK button at y 310.
  EXPECT_LE(wrapped(body, notice, 300) * plat::textHeight(body.get()), 75) << notice;
  for (const char* k : {"repertuar", "pogoda", "cena"}) EXPECT_FALSE(key(texts, "teksty", k).empty());
  EXPECT_EQ(key(texts, "Teksty", "Cena"), "Price: ");
}

// A job row of the paper's second page: the title from x 320 in the 18-point title font up
// to the Call button at x 630, the advertisement wrapped to 300 below it, four lines before
// the next row; every placeholder a word of its own, so that the paper fills it in.
TEST_F(NewspaperData, EveryJobAdvertFillsItsPlaceholdersAndFitsItsRow) {
  TTSCFile jobs;
  testing::internal::CaptureStdout();
  jobs.Load(kDane + "kariera.tsc");
  testing::internal::GetCapturedStdout();
  const auto title = plat::loadImageFont(kFonts + "aklatan.ttf", 18, plat::kFontSmooth);
  ASSERT_TRUE(title);
  const int trees = static_cast<int>(jobs.GetNumberKey("kariera", "ilosc", 0));
  ASSERT_GE(trees, 3);
  int adverts = 0;
  for (int t = 1; t <= trees; ++t) {
    const std::string g = "kariera::zawod" + std::to_string(t);
    const int places = static_cast<int>(jobs.GetNumberKey(g, "iloscZakladow", 0));
    const int texts = static_cast<int>(jobs.GetNumberKey(g + "::teksty", "ilosc", 0));
    for (int s = 1; s <= 5; ++s) {
      const std::string lv = std::to_string(s);
      const std::string both = key(jobs, g, "stopien" + lv + "K") + "/" + key(jobs, g, "stopien" + lv + "M");
      EXPECT_LE(plat::textWidth(title.get(), both), 300) << both;
      for (int w = 1; w <= places; ++w)
        for (int k = 1; k <= texts; ++k) {
          std::string advert = key(jobs, g, "zaklad" + std::to_string(w));
          const std::string text = key(jobs, g + "::teksty", "t" + std::to_string(k));
          std::size_t from = 0;
          for (;;) {
            const std::size_t end = text.find(' ', from);
            const std::string word = text.substr(from, end == std::string::npos ? end : end - from);
            if (word == "#ST#")
              advert += both + " ";
            else if (word == "#PE#")
              advert += std::to_string(static_cast<int>(jobs.GetNumberKey(g, "pensja" + lv, 0))) + "$ ";
            else if (word == "#CZ#")
              advert += std::to_string(static_cast<int>(jobs.GetNumberKey(g, "czas" + lv, 0) * 60) / 60) + " ";
            else
              advert += word + " ";
            if (end == std::string::npos) break;
            from = end + 1;
          }
          EXPECT_EQ(advert.find('#'), std::string::npos) << advert;
          EXPECT_LE(lines(small, advert, 300), 4) << advert;
          ++adverts;
        }
    }
  }
  EXPECT_GT(adverts, 50);
}

// Every advertisement the paper can print from the shipped catalogue: each workplace at each
// level with each text of its tree, as the paper builds it.
class ShippedAdverts : public NewspaperData {
 protected:
  void SetUp() override {
    NewspaperData::SetUp();
    cwd = plat::currentDir();
    oldLang = lang;
    ASSERT_TRUE(plat::changeDir(std::string(TEST_SOURCE_DIR) + "/../data"));
    lang = "eng";
    testing::internal::CaptureStdout();
    TOferta::loadAll();
    TZawod::load();
    testing::internal::GetCapturedStdout();
  }
  void TearDown() override {
    listaZakladow.clear();
    listaZawodow.clear();
    TZawod::maxDrzew = 0;
    TOferta::file.reset();
    lang = oldLang;
    plat::changeDir(cwd);
  }
  template <class F>
  int eachAdvert(F&& check) {
    TGazeta paper;
    int adverts = 0;
    for (const auto& offer : listaZakladow) {
      const std::string group = "Kariera::zawod" + std::to_string(offer->galaz) + "::teksty";
      const int texts = static_cast<int>(GetTSCNumberKey(TOferta::file, group, "ilosc", 0));
      for (int k = 1; k <= texts; ++k) {
        offer->tytul.clear();
        const std::string raw = GetTSCStringKey(TOferta::file, group, "t" + std::to_string(k), 0);
        check(*offer, paper.przetworzTekst(raw, offer));
        ++adverts;
      }
    }
    return adverts;
  }
  std::string cwd, oldLang;
};

// An article before a word agrees with the word's first letter (the shipped words have no
// silent h and no vowel sounding like a consonant).
TEST_F(ShippedAdverts, EveryJobAdvertReadsRightWithEachOfItsTitles) {
  const int adverts = eachAdvert([](const TOferta&, const std::string& advert) {
    std::istringstream words(advert);
    std::string before, word;
    while (words >> word) {
      const bool vowel = std::string("AEIOUaeiou").find(word[0]) != std::string::npos;
      EXPECT_FALSE(before == "a" && vowel) << advert;
      EXPECT_FALSE(before == "an" && !vowel) << advert;
      before = word;
    }
  });
  EXPECT_GT(adverts, 50);
}

// Every advert and offer title names the mare's title, "/" and the stallion's, and no
// shipped job gives both the same word, so no advert reads "Groom/Groom".
TEST_F(ShippedAdverts, EveryAdvertNamesTwoDifferentTitles) {
  const int adverts = eachAdvert([&](const TOferta& offer, const std::string& advert) {
    const auto job = TZawod::getByStopien(offer.galaz, offer.stopien);
    ASSERT_TRUE(job);
    EXPECT_NE(job->tytulK, job->tytulM) << job->tytulK;
    EXPECT_EQ(offer.tytul, job->tytulK + "/" + job->tytulM);
    EXPECT_NE(advert.find(" " + offer.tytul + " "), std::string::npos) << advert;
  });
  EXPECT_GT(adverts, 50);
}

TEST_F(NewspaperData, TwentyNamesForTheResultTables) {
  ASSERT_EQ(names.GetNumberKey("imiona", "ilosc", 0), 20);
  for (int i = 1; i <= 20; ++i) {
    const std::string n = key(names, "imiona", "i" + std::to_string(i));
    EXPECT_FALSE(n.empty());
    // A result line: place number, full stop and name from x 340 on a page ending at 700.
    EXPECT_LE(plat::textWidth(body.get(), "4." + n), 300) << n;
  }
}

}  // namespace

}  // namespace newspaper_data_test
