// The pony chooser, its refusals and the card and portrait of the selected pony.
#include <gtest/gtest.h>

#include "contest_fixture.h"
#include "contests/info_udzialu.h"
#include "engine3d/procedural.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "ponies/manager_3d.h"
#include "world/kariera.h"

namespace contests {
namespace {

// Builds a pony's own parts as bare pivots and remembers each call.
class FakeManager : public TKucykManager {
 public:
  int init3d(const std::shared_ptr<TKucyk>& pony, float scale) override {
    calls.push_back({pony, scale});
    // The mane and glasses are children of the mesh, so the portrait test can check that the
    // copied mane hangs from the copied mesh and not from the pony's own.
    pony->mesh = CreatePivot();
    pony->grzywa = CreatePivot(pony->mesh);
    if (glasses) pony->okulary = CreatePivot(pony->mesh);
    return 0;
  }
  struct Call {
    std::shared_ptr<TKucyk> pony;
    float scale;
  };
  std::vector<Call> calls;
  // Read when a model is built, so switching it later leaves ponies built before with what they
  // had.
  bool glasses = false;
};

class ListaKucykowTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    manager = std::make_shared<FakeManager>();
    kucykManager = manager;
    c3d = std::make_shared<T3DManager>();
    c3d->kucyk = CreatePivot();
    chooser = std::make_shared<TListaKucykow>();
    panelKucykow = chooser;
  }
  void TearDown() override {
    // The manager holds a pivot made after the base SetUp, so it is let go before the base
    // TearDown, in reverse order.
    c3d.reset();
    ContestTest::TearDown();
  }
  // Row n's centre (the rows are 51 pixels apart from y 115).
  static int rowY(int n) { return 140 + 51 * n; }
  void cancelAt(int f) { clickWhen(atFrame(f), 150, 445); }
  // The names of one frame's rows, top to bottom.
  std::vector<std::string> listedNames() const {
    std::vector<std::string> out;
    for (const auto& d : draws) {
      // Names stand at x 160 and y 118, 169, 220 and so on. A text at y 169 gives 51 % 51 = 0 and
      // is kept; one at y 200 gives 82 % 51 = 31 and is skipped.
      if (d.kind != plat::DrawRecord::kText || d.x != 160 || (static_cast<int>(d.y) - 118) % 51)
        continue;
      // The record runs over several frames, so meeting the first name again means that the next
      // frame has begun. This needs a first name that no other listed row shares.
      if (!out.empty() && d.text == out.front()) break;
      out.push_back(d.text);
    }
    return out;
  }

  std::shared_ptr<FakeManager> manager;
  std::shared_ptr<TListaKucykow> chooser;
};

TEST_F(ListaKucykowTest, TheRefusalNamesThePonyFollowedByItsReason) {
  auto ann = own("Ann");
  TInfoUdzialu refusal;
  // The click is queued before start, because start runs its own frames until the window closes.
  clickWhen(atFrame(2), 215, 370);
  refusal.start(ann, 1);
  // Nothing is put between the two parts: any space after the name has to come from the text
  // itself.
  EXPECT_EQ(refusal.tresc, "Ann" + tekst("teksty::konkursy", "txt1"));
  EXPECT_TRUE(scriptDone());
}

TEST_F(ListaKucykowTest, IllnessComesBeforeTirednessAndEnergyFiftyIsEnough) {
  struct Case {
    int zdrowie;
    float energy;
    int reason;
  };
  // The pony with zdrowie 2 and energy 10 has both faults and gets reason 1, the illness. 49.9 is
  // too tired, while 50 gives 0, no refusal.
  for (const Case c : {Case{1, 80, 1}, Case{2, 10, 1}, Case{0, 49.9f, 2}, Case{0, 50, 0}}) {
    TKucyk k;
    k.zdrowie = c.zdrowie;
    k.Cechy[2] = c.energy;
    EXPECT_EQ(TListaKucykow::powodOdmowy(k), c.reason) << c.zdrowie << " " << c.energy;
  }
}

TEST_F(ListaKucykowTest, HappinessWordsByLevel) {
  struct Case {
    float h;
    const char* key;
    int r, g, b;
  };
  // A level's upper bound belongs to it: 10 is still critical and 10.5 is low, 80 is normal and
  // 80.1 is high. Values below 0 or above 100 give an empty key.
  const Case cases[] = {{10, "krytyczny", 255, 0, 0},   {10.5f, "niski", 255, 128, 0},
                        {50, "sredni", 255, 255, 0},    {80, "normalny", 0, 255, 0},
                        {80.1f, "wysoki", 255, 0, 255}, {-1, "", 0, 0, 0},
                        {100.5f, "", 0, 0, 0}};
  for (const Case& c : cases) {
    TKucyk k;
    k.Cechy[4] = c.h;
    int r = 0, g = 0, b = 0;
    EXPECT_EQ(TListaKucykow::kluczSzczescia(k, r, g, b), c.key) << c.h;
    // With an empty key there is no word to colour, so the colours are not compared.
    if (*c.key) {
      EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{c.r, c.g, c.b}));
    }
  }
}

TEST_F(ListaKucykowTest, TheFirstFourOwnPoniesOnTheFarmShowAtOpening) {
  for (const char* n : {"Ann", "Bea", "Cid"}) own(n);
  auto s = own("Stranger");
  // She is made like the others and then flagged, so obcy alone keeps her off the list.
  s->obcy = 1;
  own("Dot");
  own("Eve");
  // Five ponies qualify without her and the Stranger, and four rows show, so Eve waits below the
  // visible part.
  own("Away", "PRACA");
  cancelAt(3);
  EXPECT_EQ(chooser->start("naKonkurs"), nullptr);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"Ann", "Bea", "Cid", "Dot"}));
  EXPECT_EQ(chooser->visible, 0);
}

TEST_F(ListaKucykowTest, TheTutorialOpensNoChooser) {
  own("Ann");
  // The refusal must come before the first frame is drawn, hence the zero frames expected below.
  WorldTime->warunek = 4;
  EXPECT_EQ(chooser->start("FARMA"), nullptr);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(chooser->visible, 0);
}

TEST_F(ListaKucykowTest, ARowsEdgesDoNotSelect) {
  own("Ann");
  struct Case {
    int x, y;
    bool selects;
  };
  // The first row selects strictly between x 110 and 310, and stops before y 165. With rows 51
  // apart from 115, the next one begins at 166, so y 165 belongs to neither.
  for (const Case c : {Case{110, 140, false}, Case{310, 140, false}, Case{111, 140, true},
                       Case{309, 164, true}, Case{200, 165, false}}) {
    std::shared_ptr<TKucyk> seen;
    script.clear();
    next = 0;
    clickWhen(atFrame(frames + 2), c.x, c.y);
    // The selection is read while the chooser is open: the cancel that follows makes start return
    // null whether or not a row was hit.
    then(atFrame(frames + 5), [&] { seen = chooser->wybrany; });
    cancelAt(frames + 6);
    chooser->start("FARMA");
    EXPECT_EQ(seen != nullptr, c.selects) << c.x << "," << c.y;
  }
}

TEST_F(ListaKucykowTest, ADoubleClickChoosesWithOneClickSoundEach) {
  own("Ann");
  auto bea = own("Bea");
  for (const std::string mode : {"naKonkurs", "FARMA"}) {
    script.clear();
    next = 0;
    clicks = 0;
    // Row 1 is the second row, at y 191, so the chosen pony cannot be a default first one. The
    // second click on the same row ends the chooser, with no OK needed.
    clickWhen(atFrame(frames + 2), 200, rowY(1));
    clickWhen(atFrame(frames + 4), 200, rowY(1));
    EXPECT_EQ(chooser->start(mode), bea) << mode;
    EXPECT_EQ(clicks, 2) << mode;
  }
}

TEST_F(ListaKucykowTest, OkOrLocateShowsOnlyOnceAPonyIsSelected) {
  own("Ann");
  auto bea = own("Bea");
  // Each flag starts opposite to what is expected, so a scripted step that did not run would fail
  // the test.
  bool before = true, okAfter = false, locateAfter = true;
  // Item 2 is the locate button and item 3 is OK. A button that does not exist counts as not
  // shown.
  auto shown = [this](int id) {
    auto b = chooser->but->GetItem(id);
    return b && b->visible;
  };
  then(atFrame(2), [&] { before = shown(2) || shown(3); });
  clickWhen(atFrame(3), 200, rowY(1));
  then(atFrame(6), [&] {
    okAfter = shown(3);
    locateAfter = shown(2);
  });
  clickWhen(atFrame(7), 260, 445);
  EXPECT_EQ(chooser->start("naKonkurs"), bea);
  EXPECT_FALSE(before);
  EXPECT_TRUE(okAfter);
  EXPECT_FALSE(locateAfter);
}

TEST_F(ListaKucykowTest, AnIllPonyIsRefusedInContestModeAndTakenInPlaceMode) {
  auto ann = own("Ann");
  ann->zdrowie = 3;
  // Starts as Ann, so the null found later proves both that the step ran and that the refusal
  // dropped the selection.
  std::shared_ptr<TKucyk> seen = ann;
  clickWhen(atFrame(2), 200, rowY(0));
  clickWhen(atFrame(5), 215, 370);  // the refusal's OK
  then(atFrame(8), [&] { seen = chooser->wybrany; });
  cancelAt(9);
  EXPECT_EQ(chooser->start("naKonkurs"), nullptr);
  EXPECT_EQ(seen, nullptr);
  EXPECT_TRUE(drawnLine("Ann" + tekst("teksty::konkursy", "txt1")));

  // The same ill pony again: with a place as the mode, her health is not asked about and a double
  // click takes her.
  script.clear();
  next = 0;
  clickWhen(atFrame(frames + 2), 200, rowY(0));
  clickWhen(atFrame(frames + 4), 200, rowY(0));
  EXPECT_EQ(chooser->start("FARMA"), ann);
}

TEST_F(ListaKucykowTest, TheCardsJobLineFollowsAgeSexAndWork) {
  auto job = std::make_shared<TZawod>();
  job->tytulK = "Baker";
  job->tytulM = "Miller";
  struct Case {
    int wiek;
    const char* plec;
    int pracuje;
    std::string line;
  };
  // Work begins at 26, so 25 gives the too-young text even with a job. Sex picks the title, a pony
  // without work gets the unemployed word appended, and an unknown sex leaves the line empty.
  const Case cases[] = {
      {25, "K", 1, tekst("Teksty", "zaMlody")},
      {26, "K", 1, "Baker"},
      {30, "K", 0, "Baker" + tekst("Teksty", "bezrobotnyK")},
      {30, "M", 1, "Miller"},
      {30, "X", 0, ""},
  };
  for (const Case& c : cases) {
    TKucyk k;
    k.wiek = c.wiek;
    k.plec = c.plec;
    k.pracuje = c.pracuje;
    k.zawod = job;
    EXPECT_EQ(TListaKucykow::wartosciKarty(k)[4], c.line) << c.wiek << c.plec << c.pracuje;
  }
  TKucyk k;
  k.plec = "K";
  k.wiek = 12;
  k.aspiracje = 2;
  k.status = 3;
  // Numbers become text keys by their value: aspiracje 2 reads a2 and status 3 reads s3.
  const auto v = TListaKucykow::wartosciKarty(k);
  EXPECT_EQ(v[0], tekst("Teksty", "kobieta"));
  EXPECT_EQ(v[1], "12 " + tekst("Teksty::Kucyk", "dni"));
  EXPECT_EQ(v[2], tekst("Teksty::aspiracje", "a2"));
  EXPECT_EQ(v[3], tekst("Teksty::Statusy", "s3"));
}

TEST_F(ListaKucykowTest, APonyWithoutAModelGetsOneAtAThirdOfItsSizeBeforeItsPortrait) {
  auto ann = own("Ann");
  chooser->wybrany = ann;
  // The pony's own model is built first, at scale 0.3, because the portrait is copied from it.
  chooser->przygotujAvatar();
  ASSERT_EQ(manager->calls.size(), 1u);
  EXPECT_EQ(manager->calls[0].pony, ann);
  EXPECT_FLOAT_EQ(manager->calls[0].scale, 0.3f);
  ASSERT_TRUE(chooser->mesh);
  ASSERT_TRUE(chooser->wlosy);
  EXPECT_EQ(chooser->wlosy->GetParent(), chooser->mesh);
  EXPECT_FLOAT_EQ(EntityX(chooser->mesh), 600);
  EXPECT_FLOAT_EQ(EntityY(chooser->mesh), 400);
}

TEST_F(ListaKucykowTest, ARebuiltPortraitFreesTheOldCopiesAndDropsGlasses) {
  manager->glasses = true;
  auto ann = own("Ann");
  auto bea = own("Bea");
  chooser->wybrany = ann;
  chooser->przygotujAvatar();
  EXPECT_TRUE(chooser->okulary);
  manager->glasses = false;
  chooser->wybrany = bea;
  chooser->przygotujAvatar();
  // Counted once both ponies have their models, so the two further rebuilds may only swap copies:
  // one left behind would raise the count.
  const auto count = TEntity::entity_list.size();
  // Bea has none, so glasses still here would be left over from Ann's portrait.
  EXPECT_FALSE(chooser->okulary);
  chooser->przygotujAvatar();
  chooser->przygotujAvatar();
  EXPECT_EQ(TEntity::entity_list.size(), count);
  // Four portraits but two models: a pony that already has a model is not built again.
  EXPECT_EQ(manager->calls.size(), 2u);
}

}  // namespace
}  // namespace contests
