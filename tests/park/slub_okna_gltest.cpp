// The wedding notice and the organiser's loop: texts, fades, OK answered once, Escape,
// the scene behind each and the ponies queued for it; the organiser's guest list scrolled
// to its ends.
#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/slider/suwak.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/window_fixture.h"
#include "park/info_slubu.h"
#include "park/organizuj_slub.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/profile.h"
#include "profiles/save_blocks.h"
#include "shell/fonts.h"
#include "support/list_scroll_input.h"
#include "town/znajomosc.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace slub_okna_gltest {

namespace {

class RecordingNotice : public TInfoSlubu {
 public:
  int draw() override {
    levels.push_back(b);
    return TInfoSlubu::draw();
  }
  std::vector<float> levels;
};

class CountingOrganiser : public TOrganizujSlub {
 public:
  int draw() override {
    ++draws;
    return TOrganizujSlub::draw();
  }
  int draws = 0;
};

class WeddingWindowsTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Teksty = CreateTSCFile();
    SetTSCStringKey(Teksty, "teksty::slub", "no", " needs rings.", 0, 0);
    SetTSCStringKey(Teksty, "teksty::slub", "yes", "Arranged.", 0, 0);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        SetTSCNumberKey(Teksty, "teksty::slub::a" + std::to_string(r) + std::to_string(c), "cena",
                        100.0f * static_cast<float>(c + 1), 0, 0);
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 5000;
    WorldTime = std::make_shared<TWorldTime>();
    organiser = std::make_shared<CountingOrganiser>();
    organizowanieSlubu = organiser;
    saved = TOrganizujSlub::ogloszenie;
  }
  void TearDown() override {
    TOrganizujSlub::ogloszenie = saved;
    for (const auto& k : listaKucykow) k->listaZnajomych.clear();
    listaSlubow.clear();
    organizowanieSlubu.reset();
    Teksty.reset();
    KasaGracza.reset();
    WorldTime.reset();
    WindowTest::TearDown();
  }
  std::shared_ptr<CountingOrganiser> organiser;
  decltype(TOrganizujSlub::ogloszenie) saved;
};

TEST_F(WeddingWindowsTest, NotPossibleYetStartsWithTheNameAndAnEarlyOkReversesTheFade) {
  auto mia = pony("FARMA", 300, 300);
  mia->imie = "Mia";
  auto other = pony("FARMA", 340, 300);
  clickAt(3, 200, 380);
  RecordingNotice n;
  n.start(mia, other, 0);
  EXPECT_EQ(n.tekst, "Mia needs rings.");
  ASSERT_GE(n.levels.size(), 4u);
  float top = 0;
  for (float l : n.levels) top = std::max(top, l);
  EXPECT_LT(top, 0.5f) << "never reached full opacity";
  EXPECT_EQ(n.b, 0.0f);
  EXPECT_EQ(organiser->draws, 0) << "kind 0 draws no organiser";
  EXPECT_GT(farm->draws, 0);
  // The farm's ponies were queued for the farm drawn behind.
  EXPECT_NE(std::find(farm->queued.begin(), farm->queued.end(), mia), farm->queued.end());
}

TEST_F(WeddingWindowsTest, ANoticeWithNoSceneQueuesNoPonies) {
  auto away = pony("NIGDZIE", 300, 300);
  clickAt(30, 200, 380);
  TInfoSlubu n;
  n.start(away, away, 0);
  EXPECT_EQ(farm->draws, 0);
  EXPECT_TRUE(zBuffer->layers[2]->empty());
}

TEST_F(WeddingWindowsTest, ArrangedNoticeStandsOverTheOrganiserAndClosesIt) {
  auto a = pony("FARMA", 300, 300);
  organiser->otworz(a, pony("FARMA", 340, 300));
  organiser->fade = 1;
  clickAt(30, 200, 380);
  RecordingNotice n;
  n.start(a, organiser->kuc2, 1);
  EXPECT_EQ(n.tekst, "Arranged.");
  EXPECT_EQ(organiser->draws, static_cast<int>(n.levels.size()));
  EXPECT_EQ(organiser->zabronKlikania, 1);
  EXPECT_EQ(organiser->dFade, 0.0f);
}

TEST_F(WeddingWindowsTest, EscapeClosesTheOrganiserAtOnceBookingNothing) {
  auto a = pony("FARMA", 300, 300);
  script[3] = [] { plat::test::keyEvent(27, true); };
  script[4] = [] { plat::test::keyEvent(27, false); };
  organiser->start(a, pony("FARMA", 340, 300));
  EXPECT_LE(frames, 5);
  EXPECT_GT(organiser->fade, 0.0f) << "no fade-out";
  EXPECT_TRUE(listaSlubow.empty());
  EXPECT_EQ(KasaGracza->cash, 5000);
}

TEST_F(WeddingWindowsTest, OkBooksOnceThoughClickedAgainWhileTheWindowFades) {
  auto a = pony("FARMA", 300, 300);
  int shown = 0;
  TOrganizujSlub::ogloszenie = [&](const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&) {
    ++shown;
    organiser->zabronKlikania = 1;
    organiser->dFade = 0;
  };
  clickAt(25, 740, 535);
  clickAt(28, 740, 535);
  clickAt(31, 740, 535);
  organiser->start(a, pony("FARMA", 340, 300));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(listaSlubow.size(), 1u);
  EXPECT_EQ(KasaGracza->cash, 5000 - 300);
  EXPECT_EQ(organiser->fade, 0.0f);
}

// The title is centred on x 400 just under the top of the window, so its strip stands
// centred there too (the strip is 360 pixels wide, as the title strip of every window).
TEST_F(WeddingWindowsTest, TheTitleStripStandsCentredUnderTheTitle) {
  ASSERT_TRUE(plat::createDirs(dir.file("gfx/gui")));
  auto strip = plat::createPixmap(360, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 360; ++x) strip->writePixel(x, y, 0xFFFFFF00u);
  ASSERT_TRUE(plat::savePixmapPNG(*strip, dir.file("gfx/gui/panel01.png")));
  organiser = std::make_shared<CountingOrganiser>();
  organizowanieSlubu = organiser;
  std::shared_ptr<plat::Pixmap> shot;
  script[3] = [&] {
    const float open = organiser->fade;
    organiser->fade = 1;
    plat::cls();
    organiser->draw();
    organiser->fade = open;
    shot = plat::grabPixmap(0, 0, 800, 600);
    plat::test::keyEvent(27, true);
  };
  script[4] = [] { plat::test::keyEvent(27, false); };
  organiser->start(pony("FARMA", 300, 300), pony("FARMA", 340, 300));
  ASSERT_TRUE(shot);
  const auto yellow = [&](int x, int y) {
    return (shot->readPixel(x, y) & 0xFFFFFFu) == 0xFFFF00u;
  };
  // Left and right of the title's middle, and past the strip's ends.
  EXPECT_TRUE(yellow(250, 30));
  EXPECT_TRUE(yellow(550, 30));
  EXPECT_FALSE(yellow(200, 30));
  EXPECT_FALSE(yellow(700, 60));
}

// The organiser over a pony of n acquaintances, its fiance third among them, with the game's
// own fonts and scroll bar pictures; the names each frame draws in the five guest panels
// are recorded top down.
class GuestScrollTest : public WeddingWindowsTest {
 protected:
  static constexpr int kPanels = TOrganizujSlub::kPanele;
  using Rows = std::array<std::string, kPanels>;

  void SetUp() override {
    WeddingWindowsTest::SetUp();
    pictures.emplace();
    ASSERT_TRUE(pictures->loaded());
    // A name stands 100 pixels right of and 8 below its panel's corner at (80, 100 + 81k).
    plat::setDrawRecorder([this](const plat::DrawRecord& d) {
      const int top = static_cast<int>(d.y) - 108;
      if (d.kind == plat::DrawRecord::kText && d.x == 180 && top >= 0 && top % 81 == 0 &&
          top / 81 < kPanels)
        seen.drawn[static_cast<std::size_t>(top / 81)] = d.text;
    });
  }
  void TearDown() override {
    plat::setDrawRecorder({});
    pictures.reset();
    WeddingWindowsTest::TearDown();
  }

  // The bride on the farm, her fiance and n - 1 more acquaintances: every third one of
  // the farm's own ponies, the others strangers in the park. Past the first twenty the
  // farm's own stand in the park too, so the farm behind the window draws few ponies.
  void acquaint(int n) {
    listaSlubow.clear();
    guests.clear();
    bride = pony("FARMA", 300, 300);
    bride->imie = "Bride";
    groom = pony("FARMA", 340, 300);
    groom->imie = "Groom";
    for (int i = 1; i < n; ++i) {
      auto k = pony(i % 3 == 0 && i < 20 ? "FARMA" : "PARK", 100 + i, 200);
      k->obcy = i % 3 == 0 ? 0 : 1;
      k->imie = "G" + std::to_string(i);
      k->x = static_cast<float>(i);
      guests.push_back(k);
    }
    bride->listaZnajomych.clear();
    for (int i = 0; i < n; ++i) {
      auto z = std::make_shared<TZnajomosc>();
      z->kucyk = i == 2 ? groom : guests[static_cast<std::size_t>(i < 2 ? i : i - 1)];
      z->stan = i % 11;
      bride->listaZnajomych.push_back(z);
    }
  }
  // The panels when candidates first to first + 4 (from 0) fill them.
  Rows rowsFrom(int first) const {
    Rows rows;
    for (int r = 0; r < kPanels; ++r) rows[r] = guests[static_cast<std::size_t>(first + r)]->imie;
    return rows;
  }

  // The candidate (from 0) whose name the top panel shows, or -1.
  int firstOf(const Rows& rows) const {
    for (std::size_t i = 0; i < guests.size(); ++i)
      if (guests[i]->imie == rows[0]) return static_cast<int>(i);
    return -1;
  }

  static std::vector<std::string> names(const std::list<std::shared_ptr<TKucyk>>& ponies) {
    std::vector<std::string> out;
    for (const auto& k : ponies) out.push_back(k ? k->imie : "none");
    return out;
  }

  void also(int frame, std::function<void()> f) { testutil::alsoAt(script, frame, std::move(f)); }
  void press(int frame, int x, int y) { testutil::pressAt(script, frame, x, y); }
  void look(int frame, const std::string& what) { seen.look(script, frame, what); }
  void drag(int frame, int from, int to) { kBar.drag(script, frame, from, to); }
  void wheel(int frame, int notches, int dz) { testutil::wheelAt(script, frame, notches, dz); }

  // The first candidate the top panel drew ("G1" is the first), and the thumb.
  testutil::BarWatch barWatch() {
    return testutil::watchRows(seen, 'G', 1, [this] { return organiser->suwaczek.get(); });
  }
  void escape(int frame) {
    also(frame, [] { plat::test::keyEvent(27, true); });
    also(frame + 1, [] { plat::test::keyEvent(27, false); });
  }
  // A fresh run of the organiser's loop.
  void fresh() {
    frames = 0;
    script.clear();
    seen.views.clear();
  }

  // The bar: x 50 to 70, the up arrow from y 100, the down arrow from y 490.
  const testutil::BarInput kBar{50, 100, 390};
  std::optional<testutil::GameListPictures> pictures;
  testutil::RowsSeen<kPanels> seen;
  std::shared_ptr<TKucyk> bride, groom;
  std::vector<std::shared_ptr<TKucyk>> guests;
};

// With the thumb at the bottom of its travel the last potential guest is in the bottom
// panel, where a click invites it, and the wedding booked with OK keeps and saves it as
// its guest; the thumb at the top shows the first one again. An arrow held and wheel
// notches from near either end reach that end.
TEST_F(GuestScrollTest, TheBottomOfTheBarShowsTheLastPotentialGuest) {
  for (const int n : {7, 11, 20, 100}) {
    SCOPED_TRACE(n);
    acquaint(n);
    const int last = n - 1 - kPanels;  // the first candidate shown at the bottom
    const Rows top = rowsFrom(0), bottom = rowsFrom(last);
    // The thumb's travel, as on the window's own bar.
    const int end = stworzSuwak(50, 100, 390, 1)->maxOffset();
    fresh();
    // An arrow held as long as the thumb takes to cross its travel, and held long enough
    // to move it by one candidate's share of the travel.
    const int across = end / kBar.arrowStep(1) + 2;
    const int share = end / (2 * kBar.arrowStep(1) * last) + 1;
    const int nearEnd = end - share * kBar.arrowStep(1), nearTop = share * kBar.arrowStep(1);
    // Down, the bottom panel invited; two notches up and the arrow held down; held up for
    // a candidate's share and six notches down.
    drag(5, 0, end + 100);
    look(9, "dragged down");
    press(11, 225, 464);
    std::vector<std::string> invited;
    also(14, [this, &invited] { invited = names(*organiser->wybraneKucyki); });
    wheel(15, 2, 1);
    look(18, "two notches up");
    int f = 20;
    kBar.holdArrowDown(script, f, across);
    look(f += across + 2, "arrows down");
    kBar.holdArrowUp(script, f += 2, share);
    look(f += share + 2, "near the bottom");
    wheel(f += 2, 6, -1);
    look(f += 7, "wheel down");
    // The same from the top.
    drag(f += 2, end, -100);
    look(f += 4, "dragged up");
    wheel(f += 2, 2, -1);
    look(f += 3, "two notches down");
    kBar.holdArrowUp(script, f += 2, across);
    look(f += across + 2, "arrows up");
    kBar.holdArrowDown(script, f += 2, share);
    look(f += share + 2, "near the top");
    wheel(f += 2, 6, 1);
    look(f += 7, "wheel up");
    // OK, and OK of the notice it opens.
    press(f += 2, 740, 535);
    press(f += 9, 200, 380);
    bound = f + 100;
    ASSERT_NO_THROW(organiser->start(bride, groom));
    EXPECT_TRUE(organiser->suwaczek);
    EXPECT_EQ(organiser->fade, 0.0f) << "the window closed by itself";

    EXPECT_EQ(seen.views["dragged down"], bottom);
    const std::vector<std::string> lastGuest = {guests.back()->imie};
    EXPECT_EQ(invited, lastGuest);
    EXPECT_EQ(seen.views["arrows down"], bottom);
    EXPECT_EQ(seen.views["wheel down"], bottom);
    EXPECT_EQ(seen.views["dragged up"], top);
    EXPECT_EQ(seen.views["arrows up"], top);
    EXPECT_EQ(seen.views["wheel up"], top);
    // An arrow held for a candidate's share of the travel moves the list off its end, to
    // the candidate whose share holds the thumb.
    for (const auto& [what, thumb] :
         {std::pair{"near the bottom", nearEnd}, {"near the top", nearTop}}) {
      SCOPED_TRACE(what);
      const Rows& rows = seen.views[what];
      const int first = firstOf(rows);
      EXPECT_EQ(rows, rowsFrom(std::max(first, 0)));
      EXPECT_TRUE(testutil::showsAt(first, thumb, end, last))
          << "candidate " << first << " of " << last << " for the thumb at " << thumb;
    }
    EXPECT_NE(seen.views["near the bottom"], bottom);
    EXPECT_NE(seen.views["near the top"], top);
    // Lists that stop short of their ends: a notch is a guest.
    if (last > 2) {
      EXPECT_EQ(seen.views["two notches up"], rowsFrom(last - 2));
      EXPECT_EQ(seen.views["two notches down"], rowsFrom(2));
    }

    ASSERT_EQ(listaSlubow.size(), 1u);
    const TSlub& w = *listaSlubow.front();
    EXPECT_EQ(w.kuc1, bride);
    EXPECT_EQ(w.kuc2, groom);
    EXPECT_EQ(names(w.listaZaproszonych), lastGuest);
    EXPECT_TRUE(!w.listaZaproszonych.empty() && w.listaZaproszonych.front() == guests.back());
    EXPECT_EQ(KasaGracza->cash, 5000 - 300);
    KasaGracza->cash = 5000;
    // The wedding block of the save names it.
    auto file = CreateTSCFile();
    TProfile profile;
    SaveState block{saveio::Writer(file), profile};
    block.out.group("", "Profile");
    zapiszSluby(block);
    const std::string text = file->saveToText();
    EXPECT_NE(text.find("goscie=1.0"), std::string::npos) << text;
    EXPECT_NE(text.find("g1=\"" + guests.back()->stworzId() + "\""), std::string::npos) << text;
  }
}

// The button held on the track moves the thumb toward the pointer until it lies under it,
// and there the list stands still: a press every 10 pixels down the track, with 6, 11 and
// 99 candidates (94 first entries on a travel of 344 pixels).
TEST_F(GuestScrollTest, APressHeldOnTheTrackSettlesUnderThePointer) {
  for (const int n : {7, 12, 100}) {
    SCOPED_TRACE(n);
    acquaint(n);
    fresh();
    testutil::TrackHolds holds(kBar, 10);
    auto watch = barWatch();
    const int end = holds.schedule(script, 5, watch);
    escape(end + 1);
    bound = end + 30;
    ASSERT_NO_THROW(organiser->start(bride, groom));
    holds.check(watch, n - 1 - kPanels);
  }
}

// A held arrow moves the thumb a fifth of its height a frame, twice that at half the frame
// rate, and the list follows the thumb.
TEST_F(GuestScrollTest, TheArrowsKeepTheSlidersPace) {
  for (const int n : {11, 100}) {
    SCOPED_TRACE(n);
    acquaint(n);
    fresh();
    testutil::ArrowHolds holds(kBar);
    auto watch = barWatch();
    const int end = holds.schedule(script, 5, watch, [this](int f) { frameMs = 20 * f; });
    escape(end + 1);
    bound = end + 30;
    ASSERT_NO_THROW(organiser->start(bride, groom));
    holds.check(watch, n - 1 - kPanels);
  }
}

}  // namespace

}  // namespace slub_okna_gltest
