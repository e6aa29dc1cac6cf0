// The decision quest's window on the screen: over the farm and the park it stands over the
// scene, over the wedding party and the sleep screen on the cleared picture.
#include <optional>
#include <string>

#include "foundation/gfx/switch2d.h"
#include "foundation/places/places.h"
#include "foundation/tsc/tsc_api.h"
#include "notice_fixture.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"
#include "world/questy.h"

namespace questy_gltest {

namespace {

// Fills the whole picture with one colour.
void paint(std::uint32_t rgb) {
  // Blend, alpha and colour stay set between draw calls, so each is given here instead of being
  // taken over from the last drawing. White goes back in at the end so that what is drawn next is
  // not tinted.
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setAlpha(1);
  // The channels come out of 0xRRGGBB from the top byte down: 0x20A040 gives 32, 160, 64.
  plat::setColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
}

// One colour for each scene, and none of them is the black of a cleared picture or the white left
// by the test as an old frame, so a sampled pixel tells which of these it came from.
constexpr std::uint32_t kFarm = 0x20A040, kPark = 0x2040C0, kParty = 0xC04080, kSleep = 0xC0A020;

class PaintedFarm : public TFarma {
 public:
  int rysuj(int) override {
    paint(kFarm);
    return 0;
  }
};
class PaintedPark : public TPark {
 public:
  int rysuj(int) override {
    paint(kPark);
    return 0;
  }
};
class PaintedParty : public TWesele {
 public:
  int rysuj(int) override {
    paint(kParty);
    return 0;
  }
};

// Notes the picture's corners once the window has drawn itself, outside its frame.
class ProbedQuests : public TWyswietlaczQuestowD {
 public:
  // The base window draws first; sampling before it would read the picture without the window's
  // own frame. Each draw overwrites both samples, so after the loop they hold the last frame.
  int draw() override {
    const int r = TWyswietlaczQuestowD::draw();
    topLeft = GLTest::pixel(20, 20);
    bottomRight = GLTest::pixel(780, 580);
    ++draws;
    return r;
  }
  std::uint32_t topLeft = 0, bottomRight = 0;
  int draws = 0;
};

class QuestPictureTest : public noticetest::NoticeTest {
 protected:
  void SetUp() override {
    NoticeTest::SetUp();
    oldLang = lang;
    lang = "eng";
    ASSERT_TRUE(plat::createDirs(dir.file("gfx/gui")));
    button("gfx/gui/radio.png", 0xFF808080u);
    ASSERT_TRUE(plat::createDirs(dir.file("dane/lang/eng")));
    // With ilosc=0 the file brings in no quests, and the list holds just the two built below.
    testutil::writeFile(dir.file("dane/lang/eng/questyd.tsc"), "questy{\n\tilosc=0\n}\n");
    farma = std::make_shared<PaintedFarm>();
    park = std::make_shared<PaintedPark>();
    wesele = std::make_shared<PaintedParty>();
    const auto* sleep = places::find("SEN");
    // The scene is copied because the entry it points at is replaced a few lines down. An empty
    // optional records that there was none, and TearDown then removes the painted one.
    keptSleep = sleep ? std::optional<places::Scene>(*sleep) : std::nullopt;
    places::Scene painted;
    painted.draw = [](places::Window) { paint(kSleep); };
    places::add("SEN", painted);
    quests = std::make_shared<ProbedQuests>();
    questyD = quests;
    testing::internal::CaptureStdout();
    quests->setup();
    testing::internal::GetCapturedStdout();
    // Two types are needed because a quest of the type shown last is refused: four windows open in
    // a row, and the types take turns.
    for (int typ : {1, 2}) {
      auto q = std::make_shared<TQuestDecyzyjny>();
      q->name = "Quest " + std::to_string(typ);
      q->tekst = "Question";
      q->odpowiedzi = {"Answer"};
      q->opcje = {"1"};
      q->polecenia = {""};
      q->rezultaty = {"Result"};
      q->typ = typ;
      listaQuestowD.push_back(q);
    }
  }
  void TearDown() override {
    listaQuestowD.clear();
    questyD.reset();
    wesele.reset();
    if (keptSleep)
      places::add("SEN", *keptSleep);
    else
      places::remove("SEN");
    lang = oldLang;
    NoticeTest::TearDown();
  }

  std::shared_ptr<ProbedQuests> quests;
  std::optional<places::Scene> keptSleep;
  std::string oldLang;
};

TEST_F(QuestPictureTest, OnlyTheFarmAndTheParkStandBehindTheWindow) {
  const struct {
    const char* place;
    std::uint32_t behind;
  } cases[] = {{"FARMA", kFarm}, {"PARK", kPark}, {"WESELE", 0x000000}, {"SEN", 0x000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    frames = 0;
    script.clear();
    // Escape goes down on frame 20, which leaves time for more than ten draws before the window
    // closes.
    script[20] = [] { plat::test::keyEvent(27, true); };
    script[21] = [] { plat::test::keyEvent(27, false); };
    quests->draws = 0;
    // What an earlier frame left on the screen must not show either.
    paint(0xFFFFFF);
    testing::internal::CaptureStdout();
    quests->start(c.place);
    testing::internal::GetCapturedStdout();
    // Had the window not opened, the samples would still be those of the case before, so the count
    // is checked first.
    ASSERT_GT(quests->draws, 10);
    EXPECT_TRUE(near(quests->topLeft, c.behind)) << std::hex << quests->topLeft;
    EXPECT_TRUE(near(quests->bottomRight, c.behind)) << std::hex << quests->bottomRight;
  }
}

}  // namespace

}  // namespace questy_gltest
