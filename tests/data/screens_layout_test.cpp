// Screens on the starter pictures, as their code lays them out: the calendar inside the
// screen beside its days, the word search's page over the paper's own buttons and its
// buttons apart, and the talk ring's icons within the ring's hit box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/budowanie.h"
#include "foundation/gfx/dim.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "ponies/starter_screen.h"
#include "shell/user_folders.h"
#include "world/gazeta.h"
#include "world/kalendarz.h"
#include "world/krzyzowka.h"
#include "world/world_time.h"
#include "world/zestaw.h"

namespace screens_layout_test {

namespace {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool inside(const Rect& o) const {
    return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h;
  }
  bool apart(const Rect& o) const {
    return x + w <= o.x || o.x + o.w <= x || y + h <= o.y || o.y + o.h <= y;
  }
};

const Rect kScreen{0, 0, 800, 600};

// Where an image draw lands: its point less its handle, at its scale.
Rect placed(const plat::DrawRecord& d) {
  return {d.x - d.img->handleX() * d.sx, d.y - d.img->handleY() * d.sy,
          float(d.img->width()) * d.sx, float(d.img->height()) * d.sy};
}

Rect rectOf(const TButton& b) { return {b.dim->x, b.dim->y, b.dim->width, b.dim->height}; }

class ScreensLayout : public StarterScreenTest {
 protected:
  void SetUp() override {
    StarterScreenTest::SetUp();
    lang = "eng";
    plat::setDrawRecorder([this](const plat::DrawRecord& d) {
      if (d.kind == plat::DrawRecord::kImage && d.img) draws.push_back(d);
    });
  }
  void TearDown() override {
    plat::setDrawRecorder({});
    kalendarz.reset();
    krzyzowka.reset();
    gazeta.reset();
    budowanie.reset();
    WorldTime.reset();
    TZestaw::tlo.reset();
    StarterScreenTest::TearDown();
  }
  std::vector<plat::DrawRecord> draws;
};

TEST_F(ScreensLayout, CalendarStandsInsideTheScreenBesideItsDays) {
  WorldTime = std::make_shared<TWorldTime>();
  WorldTime->setup();
  WorldTime->oczyscDni();
  WorldTime->ustawDate(1, 1, 1, 10, 0);
  budowanie = std::make_shared<TBudowanie>();
  budowanie->pole[1] = plat::loadImage("gfx/sklep/pole2.png");
  kalendarz = std::make_shared<TKalendarz>();
  kalendarz->setup();
  ASSERT_TRUE(kalendarz->ramka && kalendarz->pole[0]);
  kalendarz->draw();
  kalendarz->butt->Draw(1);
  Rect frame;
  std::vector<Rect> days;
  for (const auto& d : draws) {
    EXPECT_TRUE(placed(d).inside(kScreen)) << d.x << "," << d.y;
    if (d.img == kalendarz->ramka.get()) frame = placed(d);
    if (d.img == kalendarz->pole[0].get()) days.push_back(placed(d));
  }
  ASSERT_GT(frame.w, 0);
  ASSERT_EQ(days.size(), 30u);
  for (const Rect& day : days) EXPECT_TRUE(day.apart(frame));
  // The column's texts are centred on x 680 and wrapped from 587 within 193 pixels.
  EXPECT_LE(frame.x, 587);
  EXPECT_GE(frame.x + frame.w, 587 + 193);
}

TEST_F(ScreensLayout, WordSearchPageHidesThePapersButtonsAndKeepsItsOwnApart) {
  WorldTime = std::make_shared<TWorldTime>();
  testing::internal::CaptureStdout();
  gazeta = std::make_shared<TGazeta>();
  gazeta->setup();
  krzyzowka = std::make_shared<TKrzyzowka>();
  krzyzowka->setup();
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(TZestaw::tlo);
  // The paper open at its jobs page, as the puzzle opens over it.
  gazeta->miejsce.clear();
  gazeta->s = gazeta->dScale = 1;
  gazeta->y = gazeta->dy = 310;
  gazeta->stronaA = gazeta->stronadA = 1;
  gazeta->update();
  krzyzowka->strona = -1;
  krzyzowka->numer = 0;
  krzyzowka->zestawy[0]->fade = krzyzowka->zestawy[0]->dFade = 1;
  krzyzowka->update();
  krzyzowka->draw();
  Rect page;
  for (const auto& d : draws)
    if (d.img == TZestaw::tlo.get()) page = placed(d);
  ASSERT_GT(page.w, 0);
  for (const auto& b : gazeta->butt->items) {
    if (b->visible && b->alpha > 0) {
      EXPECT_TRUE(rectOf(*b).inside(page)) << "the paper's button " << b->id << " shows";
    }
  }
  std::vector<std::shared_ptr<TButton>> own;
  for (const auto& b : krzyzowka->butt->items)
    if (b->visible && b->alpha > 0) own.push_back(b);
  ASSERT_EQ(own.size(), 4u);
  for (std::size_t i = 0; i < own.size(); ++i) {
    EXPECT_TRUE(rectOf(*own[i]).inside(kScreen)) << own[i]->id;
    for (std::size_t j = i + 1; j < own.size(); ++j)
      EXPECT_TRUE(rectOf(*own[i]).apart(rectOf(*own[j])))
          << own[i]->id << " covers " << own[j]->id;
  }
}

// A hovered option's title starts 15 pixels right (or ends 15 left) of the option's point,
// the edge of the box that takes its clicks: an icon no wider keeps clear of its title.
TEST_F(ScreensLayout, TalkIconsStayWithinTheRingsHitBox) {
  for (int nr = 0; nr <= 23; ++nr) {
    const std::string file = "gfx/rozmowy/" + std::to_string(nr) + ".png";
    auto img = plat::loadImage(file);
    ASSERT_TRUE(img) << file;
    EXPECT_LE(img->width(), 30) << file;
    EXPECT_LE(img->height(), 30) << file;
  }
}

}  // namespace

}  // namespace screens_layout_test
