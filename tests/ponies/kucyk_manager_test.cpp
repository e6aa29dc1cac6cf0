// The pony factory and the models it builds: copies of the shared templates, restyles,
// age scale, and the numbers that reach the template tables.
#include "ponies/kucyk_manager.h"

#include <gtest/gtest.h>

#include "engine3d/procedural.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "pony_fixture.h"

namespace {

// Fills the shared template manager with empty named meshes, so that a model part can be traced to
// its template by name. Each test gets a fresh factory and fresh templates.
class ManagerTest : public PonyTest {
 protected:
  void SetUp() override {
    PonyTest::SetUp();
    // Named stand-ins for the fifteen meshes; the file tables stay empty.
    c3d = std::make_shared<T3DManager>();
    c3d->kucyk = named("body");
    for (int i = 0; i < 5; ++i) {
      c3d->wlosy[i] = named("mane" + std::to_string(i));
      c3d->ogony[i] = named("tail" + std::to_string(i));
    }
    // The names count from 1 while the array counts from 0, because number 0 on a pony means no
    // glasses. Number 3 therefore takes okulary[2], named "glasses3".
    for (int i = 0; i < 3; ++i) c3d->okulary[i] = named("glasses" + std::to_string(i + 1));
    kucykManager = std::make_shared<TKucykManager>();
  }
  void TearDown() override {
    c3d.reset();
    kucykManager.reset();
    PonyTest::TearDown();
  }
  static std::shared_ptr<TEntity> named(const std::string& name) {
    auto m = CreateMesh();
    NameEntity(m, name);
    return m;
  }
  // Gives "-" for a missing part, so that the tables can expect no model in the same column as a
  // name.
  static std::string nameOf(const std::shared_ptr<TEntity>& e) { return e ? EntityName(e) : "-"; }
};

TEST_F(ManagerTest, FarmPonyGetsItsModelAtTheEndOfTheList) {
  WorldTime->m = 30;
  auto first = kucykManager->dodajKucyka(0.28f, 5, 5, "PARK");
  auto k = kucykManager->dodajKucyka(0.3f, -750, 484, "FARMA");
  ASSERT_EQ(listaKucykow.size(), 2u);
  EXPECT_EQ(listaKucykow.back(), k);
  EXPECT_EQ(k->imie, "KONSTANTYNOPOLITANCZYKOWANECZKA");
  EXPECT_EQ(k->lokalizacja, "FARMA");
  // The new pony's own time is set one minute ahead of the clock: 30 + 1.
  EXPECT_EQ(k->czasKucyka, 31);
  EXPECT_EQ(k->obcy, 0);
  EXPECT_EQ(k->dX, -750);
  EXPECT_EQ(k->dZ, 484);
  EXPECT_EQ(k->screenx, 100);
  EXPECT_EQ(k->screeny, 200);
  // Map cells are 15 points wide and whole numbers, so 100 gives cell 6 and 200 gives cell 13.
  EXPECT_EQ(k->xva, 100 / 15);
  EXPECT_EQ(k->yva, 200 / 15);
  ASSERT_TRUE(k->mesh);
  EXPECT_EQ(nameOf(k->mesh), "body");
  // Restyles and scaling change a pony's mesh, so it must not be the template that all other
  // ponies are copied from.
  EXPECT_NE(k->mesh, c3d->kucyk);  // a copy
  EXPECT_EQ(nameOf(k->ogon), "tail4");
  EXPECT_EQ(nameOf(k->grzywa), "mane2");
  EXPECT_EQ(k->okulary, nullptr);
  EXPECT_EQ(GetParent(k->ogon), k->mesh);
  EXPECT_EQ(GetParent(k->grzywa), k->mesh);
  // Elsewhere a pony has no model until a screen needs one.
  EXPECT_EQ(first->mesh, nullptr);
  // The look numbers are set even without a model, so one can be built from them later.
  EXPECT_EQ(first->aktywnyOgon, 4);
  EXPECT_EQ(first->aktywneWlosy, 2);
}

TEST_F(ManagerTest, AgeAloneSetsTheSize) {
  struct Case {
    int age;
    float scale;
  } cases[] = {{9, 0.18f}, {10, 0.25f}, {25, 0.25f}, {26, 0.3f}};
  // The ages sit on both sides of each step: 9 still gets 0.18, 10 and 25 get 0.25, and 26 gets
  // 0.3.
  for (const Case& c : cases) {
    auto k = std::make_shared<TKucyk>();
    k->wiek = c.age;
    // The 0.65 passed in must have no effect on the size; the age decides alone.
    kucykManager->init3d(k, 0.65f);
    ASSERT_TRUE(k->mesh);
    EXPECT_FLOAT_EQ(k->mesh->sx, c.scale) << c.age;
    EXPECT_FLOAT_EQ(k->mesh->sz, c.scale) << c.age;
    // Scaling a second time sets the size and does not multiply it, so 0.25 stays 0.25.
    k->skalujKucykaZgodnieZWiekiem();
    EXPECT_FLOAT_EQ(k->mesh->sy, c.scale) << c.age;
  }
}

TEST_F(ManagerTest, GlassesNumbersReachTheirTemplates) {
  struct Case {
    const char* name;
    // A number comes in either through the stored field and init3d or as an argument of
    // zmienModele, and the two treat large values differently. init3d turns 7 into 2 but passes 4
    // on, and the later limit makes that 3. zmienModele limits 4 and 5 alike to 3.
    bool viaInit;
    int given, stored;
    const char* model;
  } cases[] = {
      {"glasses 5 taken as the last", false, 5, 3, "glasses3"},
      {"glasses 4 taken as the last", false, 4, 3, "glasses3"},
      {"glasses 3", false, 3, 3, "glasses3"},
      {"glasses 1", false, 1, 1, "glasses1"},
      {"no glasses", false, 0, 0, "-"},
      {"minus one is none and kept", false, -1, -1, "-"},
      {"negative is none and kept", false, -2, -2, "-"},
      {"init: 7 falls back to 2", true, 7, 2, "glasses2"},
      {"init: 4 is left to the limit", true, 4, 3, "glasses3"},
  };
  for (const Case& c : cases) {
    auto k = std::make_shared<TKucyk>();
    if (c.viaInit) {
      k->aktywneOkulary = c.given;
      kucykManager->init3d(k, 0.3f);
    } else {
      k->zmienModele(2, 0, c.given);
    }
    EXPECT_EQ(k->aktywneOkulary, c.stored) << c.name;
    EXPECT_EQ(nameOf(k->okulary), c.model) << c.name;
    if (k->okulary) {
      EXPECT_EQ(GetParent(k->okulary), k->mesh) << c.name;
    }
    // The tail and the mane must be there in every case, whatever happened to the glasses.
    EXPECT_TRUE(k->ogon && k->grzywa) << c.name;
  }
}

TEST_F(ManagerTest, LookNumbersOutOfRangeAreBroughtIntoIt) {
  struct Case {
    const char* name;
    // Starting values for eight look fields, followed below by the values expected in the same
    // order. Numbers too high go to the last valid one, as 12 becomes 8, and negative ones go to
    // 0, as -3 becomes 0. The tail ends at 4 because there are five templates.
    int tail, mane, tailColour, maneColour, body, tattoo, socks, scarf;
    int wantTail, wantMane, wantTailColour, wantManeColour, wantBody, wantTattoo, wantSocks,
        wantScarf;
  } cases[] = {
      {"in range untouched", 4, 0, 8, 0, 8, 8, 8, 8, 4, 0, 8, 0, 8, 8, 8, 8},
      {"from a bad file", 9, -1, 12, -3, 9, 10, -1, 99, 4, 0, 8, 0, 8, 8, 0, 8},
  };
  for (const Case& c : cases) {
    auto k = std::make_shared<TKucyk>();
    k->aktywnyOgon = c.tail;
    k->aktywneWlosy = c.mane;
    k->aktywnaTexturaOgona = c.tailColour;
    k->aktywnaTexturaWlosow = c.maneColour;
    k->aktywnaTexturaBody = c.body;
    k->aktywnyTatuaz = c.tattoo;
    k->aktywneSkarpety = c.socks;
    k->aktywnaChusta = c.scarf;
    testing::internal::CaptureStdout();
    k->zmienModeleITekstury();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(k->aktywnyOgon, c.wantTail) << c.name;
    EXPECT_EQ(k->aktywneWlosy, c.wantMane) << c.name;
    EXPECT_EQ(k->aktywnaTexturaOgona, c.wantTailColour) << c.name;
    EXPECT_EQ(k->aktywnaTexturaWlosow, c.wantManeColour) << c.name;
    EXPECT_EQ(k->aktywnaTexturaBody, c.wantBody) << c.name;
    EXPECT_EQ(k->aktywnyTatuaz, c.wantTattoo) << c.name;
    EXPECT_EQ(k->aktywneSkarpety, c.wantSocks) << c.name;
    EXPECT_EQ(k->aktywnaChusta, c.wantScarf) << c.name;
    EXPECT_EQ(nameOf(k->ogon), "tail" + std::to_string(c.wantTail)) << c.name;
    // The message must appear exactly when a number was changed. The tail stands for the whole
    // row, as it is out of range only in the bad one.
    EXPECT_EQ(out.find("out of range") != std::string::npos, c.tail != c.wantTail) << c.name;
  }
}

// A loader rebuilds the model from the stored number: none stays as given, a number past the
// three pairs is stored as the last, and neither says a word.
TEST_F(ManagerTest, RebuiltGlassesKeepNoneAsGivenAndTakeTheLastPairQuietly) {
  struct Case {
    int given, stored;
    const char* model;
  } cases[] = {{-7, -7, "-"}, {-1, -1, "-"}, {0, 0, "-"}, {4, 3, "glasses3"}, {5, 3, "glasses3"}};
  for (const Case& c : cases) {
    auto k = std::make_shared<TKucyk>();
    k->aktywneOkulary = c.given;
    testing::internal::CaptureStdout();
    k->zmienModeleITekstury();
    // The second rebuild starts from the number the first one stored, so it shows that the result
    // is stable: 4 becomes 3 and stays 3, and -7 stays -7.
    k->zmienModeleITekstury();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(k->aktywneOkulary, c.stored) << c.given;
    EXPECT_EQ(nameOf(k->okulary), c.model) << c.given;
    // Looks only for the name of the glasses field, so messages about other things do not fail the
    // test.
    EXPECT_EQ(out.find("aktywneOkulary"), std::string::npos) << c.given << ": " << out;
  }
}

TEST_F(ManagerTest, RestylesAndReloadsLeaveNoEntitiesBehind) {
  auto k = kucykManager->dodajKucyka(0.28f, 0, 0, "FARMA");
  k->aktywneOkulary = 1;
  // The glasses must be in place before counting. The loop below always ends with a pair on, since
  // 1 + i % 3 is 1 to 3, and a count taken without them would be one short.
  k->zmienModeleITekstury();  // as a loader does after init3d
  const std::size_t count = TEntity::entity_list.size();
  testing::internal::CaptureStdout();
  for (int i = 0; i < 100; ++i) {
    k->zmienModele(i % 5, (i + 1) % 5, 1 + i % 3);
    k->zmienModeleITekstury();
  }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(TEntity::entity_list.size(), count);
  k->usunModel();
  EXPECT_EQ(k->mesh, nullptr);
  EXPECT_EQ(k->okulary, nullptr);
  // The four entities are the body, the tail, the mane and the glasses.
  EXPECT_EQ(TEntity::entity_list.size(), count - 4);
}

TEST_F(ManagerTest, ASharedBodyIsNotFreedByTheOtherPonysRestyle) {
  auto b = kucykManager->dodajKucyka(0.3f, 0, 0, "FARMA");
  auto a = std::make_shared<TKucyk>();
  listaKucykow.push_back(a);
  // From here both ponies point at one body, and the restyle of one must not take it from the
  // other.
  a->pobierzWygladZ(*b);
  // This extra pointer keeps the object alive for the checks, so linked can be read even if the
  // entity had been freed from the scene.
  const auto shared = b->mesh;
  a->zmienModele(1, 1, 0);
  EXPECT_NE(a->mesh, shared);
  EXPECT_EQ(b->mesh, shared);
  EXPECT_TRUE(shared->linked);  // still in the scene
  EXPECT_EQ(GetParent(b->ogon), shared);
}

TEST_F(ManagerTest, StrangersAndThePlayersPonies) {
  // With no pony in the list there is nobody to draw, and the result is null.
  EXPECT_EQ(kucykManager->dajLosowegoKuca(), nullptr);
  auto own = kucykManager->dodajKucyka(0.28f, 0, 0, "PARK");
  auto stranger = kucykManager->dodajKucyka(0.28f, 0, 0, "NIGDZIE");
  stranger->obcy = 1;
  auto working = kucykManager->dodajKucyka(0.28f, 0, 0, "PRACA");
  // Only one pony has obcy set so far, so each draw must return it; the other two must never come
  // up.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(kucykManager->dajLosowegoKuca(), stranger);
  // The player's ponies are counted wherever they are: the one in "PARK" and the one in "PRACA",
  // but not the stranger.
  EXPECT_EQ(kucykManager->liczbaKucykowGracza(), 2);
  auto other = kucykManager->dodajKucyka(0.28f, 0, 0, "RESTAURACJA");
  other->obcy = 1;
  bool seen[2] = {false, false};
  // With two strangers, fifty draws make it practically certain that both turn up if the draw is
  // even, so this check hardly depends on chance.
  for (int i = 0; i < 50; ++i) {
    auto s = kucykManager->dajLosowegoKuca();
    seen[s == stranger ? 0 : 1] = true;
    EXPECT_TRUE(s == stranger || s == other);
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(ManagerTest, HidingAndShowingEveryBodySkipsPoniesWithoutOne) {
  auto farmPony = kucykManager->dodajKucyka(0.3f, 0, 0, "FARMA");
  // This pony has no mesh, so hiding and showing would fail here if they did not test for one.
  kucykManager->dodajKucyka(0.3f, 0, 0, "PARK");
  kucykManager->ukryjWszystkie();
  EXPECT_EQ(farmPony->mesh->hidden, 1);
  kucykManager->pokazWszystkie();
  EXPECT_EQ(farmPony->mesh->hidden, 0);
}

TEST_F(ManagerTest, WithoutTemplatesAPonyStaysWithoutAModel) {
  // Only the body template is taken away; without it no part of the model can be built.
  c3d->kucyk.reset();
  testing::internal::CaptureStdout();
  auto k = kucykManager->dodajKucyka(0.3f, 0, 0, "FARMA");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("not loaded"), std::string::npos);
  EXPECT_EQ(k->mesh, nullptr);
  // The pony still joins the list, so code that walks listaKucykow must expect a null mesh.
  EXPECT_EQ(listaKucykow.size(), 1u);
}

}  // namespace
