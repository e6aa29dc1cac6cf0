// The start-up stages: the order of each stage's steps and the state each leaves.
#include "shell/startup_objects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "contests/lista_kucykow.h"
#include "contests/memory_game.h"
#include "contests/wyscigi.h"
#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/plotek.h"
#include "economy/sklep.h"
#include "economy/stajnia.h"
#include "engine3d/light.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/console/konsola.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/panel/panel.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/slider/suwak.h"
#include "foundation/sound/music.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/info_slubu.h"
#include "park/organizuj_slub.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "ponies/pilka.h"
#include "profiles/profile_manager.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "shell/zachcianka.h"
#include "support/temp_dir.h"
#include "town/lista_kontaktow.h"
#include "town/panel_rozmowy.h"
#include "town/plac_zabaw.h"
#include "world/deszcz.h"
#include "world/world_time.h"

namespace {

// Reduces a step table to its names, keeping table order and repeats, so it can be compared
// directly with what record() collects.
std::vector<std::string> namesOf(const std::vector<StartupStep>& steps) {
  std::vector<std::string> names;
  for (const auto& s : steps) names.push_back(s.name);
  return names;
}

// Runs the stages in a fresh application folder, with message boxes caught and the
// random generator restored afterwards.
class StartupObjectsTest : public ::testing::Test {
 protected:
  // Everything global that a stage or test may disturb is saved before it is replaced, because
  // TearDown can only put back what was read here.
  void SetUp() override {
    oldDir = std::filesystem::current_path();
    // The stages look for pictures by relative path, so moving into the empty temporary folder
    // lets each test decide which pictures exist.
    std::filesystem::current_path(dir.path());
    oldRandom = plat::randState();
    // The handler keeps a pointer to this fixture, so it must not outlive the test; TearDown
    // removes it.
    plat::setMessageBoxHandler([this](const std::string& text, bool) { boxes.push_back(text); });
  }
  void TearDown() override {
    // Tests after this one find the screen objects as a fresh process has them.
    releaseMadeObjects();
    // The observer set by record() refers to a local vector there. Clearing it again here covers a
    // stage that throws before record() reaches its own reset.
    setStartupStepObserver(nullptr);
    plat::setMessageBoxHandler(nullptr);
    plat::setRandState(oldRandom);
    // Members are destroyed after TearDown returns, so the process has already left the temporary
    // folder by the time `dir` goes away.
    std::filesystem::current_path(oldDir);
  }

  // A w x h picture at `path` under the application folder.
  void picture(const std::string& path, int w, int h) {
    // Only the size of the picture matters to the tests: they read back widths and handles, not
    // pixels.
    auto pm = plat::createPixmap(w, h);
    // The file can only be written into an existing folder. Folders that are already there are
    // accepted, so several pictures may share one.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but
    // carries on with its next line.
    ASSERT_TRUE(plat::savePixmapPNG(*pm, path));
  }

  // Runs one stage and returns the step names in the order they were reported. Comparing this with
  // the stage's table catches a step that is listed but not run, or run in another place.
  std::vector<std::string> record(void (*stage)()) {
    std::vector<std::string> seen;
    // The lambda holds `seen` by reference, so the observer has to be removed before this function
    // returns, otherwise the next reported step would write into a dead vector.
    setStartupStepObserver([&](const std::string& name) { seen.push_back(name); });
    stage();
    setStartupStepObserver(nullptr);
    return seen;
  }

  // The application folder for one test. It starts without pictures, so a test that calls
  // picture() for nothing sees the missing-file behaviour.
  testutil::TempDir dir;
  std::filesystem::path oldDir;
  // Generator state at the start of the test. It is restored in TearDown and also serves as a
  // fixed starting point when a test needs two runs with equal draws.
  std::uint64_t oldRandom = 0;
  // Texts of the message boxes in the order they were raised. An empty vector is how the tests
  // state that nothing was reported to the player.
  std::vector<std::string> boxes;
};

// Expected order for createClassLevelState. The whole vector is compared, so adding, removing or
// moving a step in the stage means making the same change here.
const std::vector<std::string> kClassLevelOrder = {"TEntity.entity_list",
                                                   "TCamera.cam_list",
                                                   "TLight.gl_light",
                                                   "TLight.light_list",
                                                   "TTexture.tex_list",
                                                   "TTextureFilter.filter_list",
                                                   "TKucykManager.cien",
                                                   "TKucykManager.kolko",
                                                   "TKucyk.czas",
                                                   "TProfileManager.listaProfili",
                                                   "TZachcianka.images",
                                                   "TZachcianka.ikonki",
                                                   "TZachcianka.frames",
                                                   "TZachcianka.gadka",
                                                   "TZachcianka.trescZachcianki",
                                                   "TPanel.pGFX",
                                                   "TPilka.cien",
                                                   "TSuwak.gornyWskaznikSuwaka",
                                                   "TSuwak.dolnyWskaznikSuwaka",
                                                   "TSuwak.poleSuwaka",
                                                   "TSuwak.suwak",
                                                   "TInfoSlubu.obraczka",
                                                   "TInfoSlubu.pierscionek",
                                                   "TNutka.img",
                                                   "TZzz.img",
                                                   "TRakieta.listaWyrzutni",
                                                   "TWyrzutnia.img1",
                                                   "TWyrzutnia.img2",
                                                   "TKonfetti.img",
                                                   "TChmura.img",
                                                   "TKarta.img",
                                                   "TKarta.kartaGfx"};

// Expected order for createSharedObjects. Not each name is an object: ShowMousePointer is a
// function call that takes its turn between creating songManager and SparkList.
const std::vector<std::string> kSharedOrder = {"songManager",
                                               "ShowMousePointer",
                                               "SparkList",
                                               "sparkImages",
                                               "listaDekorow",
                                               "listaRoslin",
                                               "listaPlam",
                                               "listaTraw",
                                               "listaKonstrukcji",
                                               "listaPodlog",
                                               "listaPlotkow",
                                               "listaZbieractwa",
                                               "listaSpecjalnych",
                                               "listaScenerii",
                                               "listaStajni",
                                               "listaChodnikow",
                                               "c3d",
                                               "listaKucykow",
                                               "listaZywnosci",
                                               "listaRzeczyOsobistych",
                                               "listaZabawek",
                                               "listaInnychArtykulow",
                                               "listaUpominkow",
                                               "listaLecacychZakupow",
                                               "listaSlubow",
                                               "listaOdwiedzin",
                                               "listaFarm",
                                               "listaLTekstow",
                                               "listaKropli",
                                               "listaRozpryskow",
                                               "listaBelek",
                                               "listaLog",
                                               "listaDan",
                                               "listaSerduszek",
                                               "listaKonfetti",
                                               "listaRakiet",
                                               "listaDymkow",
                                               "listaFirekow",
                                               "listaSwiatelek",
                                               "listaNutek",
                                               "listaZebranych",
                                               "listaZzz",
                                               "listaTeksciorow",
                                               "cel",
                                               "listaZawodow",
                                               "listaNewsow",
                                               "listaDzisiajKonkurs",
                                               "listaDzisiajWyscigi",
                                               "listaDzisiajKarty",
                                               "listaWynikowKonkurs",
                                               "listaWynikowWyscigi",
                                               "listaTekstowWeselnych",
                                               "listaZakladow",
                                               "listaImion",
                                               "spektakleRodzinne",
                                               "sztukiTeatralne",
                                               "komedie",
                                               "dramaty",
                                               "listaWody",
                                               "listaNawozu",
                                               "listaKaw",
                                               "listaLekarstw",
                                               "listaScenariuszy",
                                               "listaPorad",
                                               "listaHintow",
                                               "listaStrzalek",
                                               "creditTeksty",
                                               "listaAnimacji",
                                               "listaSlow",
                                               "listaQuestowD",
                                               "listaZdazen",
                                               "listaTrofeow",
                                               "listaSmakolykow"};

// Expected order for createFirstScreenObjects, read row by row. A new entry also changes the count
// of 22 checked in the order test.
const std::vector<std::string> kFirstScreenOrder = {
    "maingui",      "zBuffer",         "mouse",  "farma",     "kucykManager", "garderoba",
    "gornegui",     "deltatime",       "Sklep",  "WorldTime", "Wyjscie",      "odwiedziny",
    "budowanie",    "konstrukt",       "Teksty", "kalendarz", "KasaGracza",   "PanelKonkursu",
    "panelKucykow", "wybierzJedzenie", "Deszcz", "konsola"};

// Expected order for createRemainingScreenObjects, read row by row: 16 rows of three and one last
// name make the 49 checked in the order test.
const std::vector<std::string> kRemainingOrder = {
    "parkGui",         "panelRozmowy",    "przedmioty",
    "restauracja",     "ofiarowanie",     "organizowanieSlubu",
    "zaslubiny",       "wesele",          "weseleGui",
    "statystyki",      "ciaza",           "gazeta",
    "placZabaw",       "skatepark",       "biblioteka",
    "kawiarnia",       "dyskoteka",       "teatr",
    "zaproszenie",     "zatrudnijKucyka", "apteka",
    "narodzinyKucyka", "profileManager",  "konkursPieknosci",
    "scenariusze",     "podreczneMenu",   "mainMenu",
    "globalSnd",       "loadScreen",      "gameMenu",
    "ekranSnu",        "pasek",           "magazyn",
    "memoryGame",      "nowyItem",        "tutorial",
    "miniMap",         "stawiacz",        "credits",
    "krzyzowka",       "tworzenie",       "wynikiKonkursu",
    "questyD",         "dancing",         "zdazenia",
    "rzucanie",        "trofea",          "kupnoKiosk",
    "dajTrofeum"};

// Checks each stage twice: once through its published table and once through the steps it reports
// while running, so the two can't drift apart unnoticed.
TEST_F(StartupObjectsTest, EachStageRunsItsStepsInOrder) {
  // Ties a stage function to its table and its expected names. `expected` is a reference to a
  // namespace-level constant, which outlives the test, so nothing is copied.
  struct Stage {
    const char* name;
    void (*run)();
    const std::vector<StartupStep>& (*table)();
    const std::vector<std::string>& expected;
  };
  // The rows are in start-up order and the loop really runs them, so each later stage finds the
  // objects made by the earlier ones.
  const Stage stages[] = {
      {"class level", createClassLevelState, classLevelStateSteps, kClassLevelOrder},
      {"shared", createSharedObjects, sharedObjectSteps, kSharedOrder},
      {"first screens", createFirstScreenObjects, firstScreenObjectSteps, kFirstScreenOrder},
      {"remaining screens", createRemainingScreenObjects, remainingScreenObjectSteps,
       kRemainingOrder},
  };
  for (const auto& stage : stages) {
    // Both comparisons look the same for each stage, so the trace adds the stage name to a failure
    // message.
    SCOPED_TRACE(stage.name);
    EXPECT_EQ(namesOf(stage.table()), stage.expected);
    EXPECT_EQ(record(stage.run), stage.expected);
  }
  // Fixed counts guard the expected lists themselves: deleting the same name from a stage and from
  // its list would satisfy the loop above but fail here.
  EXPECT_EQ(kFirstScreenOrder.size(), 22u);
  EXPECT_EQ(kRemainingOrder.size(), 49u);
}

// Fills slots with left-over values first and then runs the stage. Without that, the checks would
// also pass if the stage left the tables untouched in a process where they had never been used.
TEST_F(StartupObjectsTest, ClassLevelStateStartsEmptyAndMissingPicturesGiveNone) {
  // Two of the nine pictures exist; the other seven are missing.
  picture("gfx/cien.png", 64, 32);
  // The two pictures have different sizes and belong to different classes, which shows that
  // loading one does not depend on the other or on the seven missing ones.
  picture("gfx/gui/z.png", 16, 16);
  // One small image is shared by all the planted slots. What it shows is irrelevant; a slot only
  // has to be non-null before the stage runs.
  auto dummy = plat::loadImage(*plat::createPixmap(2, 2));
  TZachcianka::images[5] = dummy;
  TZachcianka::frames[3][2] = dummy;
  TZachcianka::trescZachcianki[7] = "left over";
  TPanel::pGFX[4] = dummy;
  TSuwak::poleSuwaka[2] = dummy;
  TKarta::img[14] = dummy;
  TChmura::img[0] = dummy;
  // Slots in the middle or at the end of a table are planted as well as first ones, so a reset
  // that only reaches the start of a table is caught.
  TKucyk::czas[9] = 123;
  TRakieta::listaWyrzutni.push_back(std::make_shared<TWyrzutnia>());
  TProfileManager::listaProfili.push_back(std::make_shared<TProfile>());

  createClassLevelState();

  // Seven pictures are missing and yet no box appears: at this stage an absent picture just means
  // an empty pointer.
  EXPECT_TRUE(boxes.empty());
  ASSERT_TRUE(TKucykManager::cien);
  // The width of 64 matches the file written above, so the pointer holds that picture and not the
  // planted 2 x 2 image.
  EXPECT_EQ(TKucykManager::cien->width(), 64);
  // Loaded pictures keep their handle at the top-left until their set-up moves it.
  EXPECT_EQ(TKucykManager::cien->handleX(), 0);
  ASSERT_TRUE(TZzz::img);
  EXPECT_EQ(TZzz::img->flags(), 6);
  // Each of these pointers belongs to one of the seven files that were not written, so all must be
  // empty after the stage.
  for (const auto& missing :
       {TKucykManager::kolko, TPilka::cien, TInfoSlubu::obraczka, TInfoSlubu::pierscionek,
        TNutka::img, TWyrzutnia::img1, TWyrzutnia::img2})
    EXPECT_FALSE(missing);

  // The values are consecutive from 0x4000, so slot 0 holds 0x4000 and slot 7 holds 0x4007.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(TLight::gl_light[i], 0x4000 + i);
  for (int v : TKucyk::czas) EXPECT_EQ(v, 0);
  for (const auto& img : TZachcianka::images) EXPECT_FALSE(img);
  for (const auto& row : TZachcianka::frames)
    for (const auto& img : row) EXPECT_FALSE(img);
  for (const auto& text : TZachcianka::trescZachcianki) EXPECT_EQ(text, "");
  // The texts are blanked but the slots remain. Code that indexes this table relies on its 41
  // entries, so a reset must not shrink it.
  EXPECT_EQ(TZachcianka::trescZachcianki.size(), 41u);
  for (const auto& img : TPanel::pGFX) EXPECT_FALSE(img);
  for (const auto& img : TSuwak::poleSuwaka) EXPECT_FALSE(img);
  for (const auto& img : TKarta::img) EXPECT_FALSE(img);
  for (const auto& img : TChmura::img) EXPECT_FALSE(img);
  EXPECT_TRUE(TRakieta::listaWyrzutni.empty());
  EXPECT_TRUE(TProfileManager::listaProfili.empty());
}

// Puts an entry into several of the global lists and then runs the stage, to show that it discards
// old contents and doesn't merely create what is absent.
TEST_F(StartupObjectsTest, SharedObjectsStartEmpty) {
  listaKucykow.push_back(std::make_shared<TKucyk>());
  listaDekorow.push_back(std::make_shared<TDekor>());
  listaZywnosci.push_back(std::make_shared<TZywnosc>());
  listaStrzalek.push_back(std::make_shared<TStrzalka>());
  listaLog.push_back("old");
  sparkImages[1] = plat::loadImage(*plat::createPixmap(2, 2));
  // The old manager is remembered so that the test can tell a newly made one from the same object
  // with its contents cleared.
  auto oldSongs = songManager;

  createSharedObjects();

  EXPECT_TRUE(listaKucykow.empty());
  EXPECT_TRUE(listaDekorow.empty());
  EXPECT_TRUE(listaZywnosci.empty());
  EXPECT_TRUE(listaStrzalek.empty());
  EXPECT_TRUE(listaLog.empty());
  for (const auto& img : sparkImages) EXPECT_FALSE(img);
  ASSERT_TRUE(songManager);
  // A different pointer proves replacement. Code that kept the manager from before this stage
  // would go on using the old one.
  EXPECT_NE(songManager, oldSongs);
  EXPECT_TRUE(songManager->songsList.empty());
  EXPECT_EQ(songManager->musicnum, 1);
  ASSERT_TRUE(c3d);
  // The c3d object itself exists after this stage, but the pony and other entries it refers to are
  // still empty, so users must test them before use.
  EXPECT_FALSE(c3d->kucyk);
  EXPECT_FALSE(c3d->dj);
  for (const auto& e : c3d->wlosy) EXPECT_FALSE(e);
  for (const auto& f : c3d->bodyTexFile) EXPECT_EQ(f, "");
  // The file names start out blank, yet the table for the scarves already has its nine slots.
  EXPECT_EQ(c3d->chustyTexFile.size(), 9u);
  ASSERT_TRUE(cel);
  // The frame starts at -1 and not at 0, which keeps the starting state distinct from showing the
  // first frame.
  EXPECT_EQ(cel->frame, -1);
  EXPECT_EQ(cel->t, 1.0f);
  EXPECT_EQ(cel->x, 0);
  EXPECT_EQ(noMusic, 0);
  EXPECT_EQ(wSklepie, 0);
  // The first music start after start-up plays the second song of the rotation.
  EXPECT_EQ(nextRotationSong(), "sfx/ponys-song6.ogg");
}

// The pointer is hidden first, so finding it visible afterwards can only come from the call. This
// is the function that runs as a step of the shared stage.
TEST_F(StartupObjectsTest, ShowMousePointerShowsThePointer) {
  plat::hidePointer();
  EXPECT_EQ(ShowMousePointer(), 0);
  EXPECT_TRUE(plat::pointerVisible());
}

// Walks through the objects of the first-screen stage and pins their starting values. Many use -1
// for "nothing chosen", where 0 would already be a valid index or position.
TEST_F(StartupObjectsTest, FirstScreenObjectsHoldTheirStartingState) {
  // Fixes the generator before the first run. The same state is set again before the second run
  // further down, which is what makes the two farms comparable.
  plat::setRandState(oldRandom);
  createFirstScreenObjects();

  EXPECT_TRUE(maingui->belkaDolna->items.empty());
  EXPECT_EQ(maingui->maxy, 600);
  EXPECT_EQ(zBuffer->ileWarstw, 0);
  // The layer count is zero and the slots are empty too, so neither the count nor the slots carry
  // anything over.
  for (const auto& layer : zBuffer->layers) EXPECT_FALSE(layer);
  EXPECT_EQ(zBuffer->SCREEN_WIDTH, 800);
  EXPECT_FALSE(mouse->normalCursor);
  EXPECT_EQ(mouse->AktAnim, -1);
  EXPECT_EQ(mouse->kier, -1);
  EXPECT_TRUE(gornegui->gorneMenu->items.empty());
  EXPECT_EQ(deltatime->dFps, 0);
  // With no frame measured yet, the elapsed time has to be 0, so nothing that is scaled by it
  // moves before the first frame.
  EXPECT_EQ(deltatime->CurrDelta(), 0);
  EXPECT_EQ(WorldTime->licznikCzasu, 0);
  for (const auto& d : WorldTime->dni) EXPECT_EQ(d, "");
  EXPECT_TRUE(Teksty->GroupList.empty());
  EXPECT_EQ(Teksty->GetKeyList("").size(), 0u);
  EXPECT_EQ(KasaGracza->cash, 0);
  EXPECT_EQ(budowanie->wybranyArt, -1);
  EXPECT_EQ(konstrukt->Kat, -1);
  EXPECT_EQ(konstrukt->xPlotka, -1);
  EXPECT_EQ(konstrukt->aa, -1);
  EXPECT_EQ(konstrukt->skala, 1.0f);
  // The f suffix matters: 0.6 has no exact binary form, so the float value and the double literal
  // 0.6 are not equal.
  EXPECT_EQ(konstrukt->blend, 0.6f);
  EXPECT_FALSE(konstrukt->obiekt);
  EXPECT_EQ(Deszcz->gestosc, 0);
  EXPECT_EQ(konsola->pokazuj, 0);
  EXPECT_EQ(konsola->wpis, "");

  // The farm: empty lists, zero grids, and the 20 draws of the swing tables.
  EXPECT_TRUE(farma->rosliny.empty());
  EXPECT_TRUE(farma->listaChmur.empty());
  EXPECT_FALSE(farma->kucyk);
  EXPECT_EQ(farma->rz, 15);
  ASSERT_EQ(farma->trawa.size(), 41u);
  // With 301 rows of 301 cells the highest valid index is 300 in both directions, and the corner
  // cell [300][300] is read to prove it.
  ASSERT_EQ(farma->VA.size(), 301u);
  EXPECT_EQ(farma->VA[300].size(), 301u);
  EXPECT_EQ(farma->VA[300][300], 0);
  // Each of the ten slots takes two draws, one for the strength and one for the direction, which
  // gives the 20 in total.
  for (int i = 0; i < 10; ++i) {
    float a = farma->nurtKropli[i];
    EXPECT_GE(a, -3);
    EXPECT_LE(a, 3);
    // The cast drops any fraction, so 2.5 would become 2 and fail. Together with the limits above
    // this allows only the whole numbers from -3 to 3.
    EXPECT_EQ(a, static_cast<float>(static_cast<int>(a)));
    EXPECT_TRUE(farma->adNK[i] == 1.0f || farma->adNK[i] == -1.0f) << farma->adNK[i];
  }
  // Before seeding the draws are the same on every run.
  auto firstFarm = farma;
  plat::setRandState(oldRandom);
  createFirstScreenObjects();
  // Shows that the second run built another farm. Otherwise the two comparisons after it would
  // compare an object with itself.
  EXPECT_NE(farma, firstFarm);
  EXPECT_EQ(farma->nurtKropli, firstFarm->nurtKropli);
  EXPECT_EQ(farma->adNK, firstFarm->adNK);
}

// Supplies all four pictures of the chooser so that nothing is reported, and then checks
// positions, sizes and flags derived from those pictures.
TEST_F(StartupObjectsTest, PonyChooserIsBuiltWhole) {
  picture("gfx/budowanie/cancel-s.png", 128, 32);
  picture("gfx/gui/lokalizuj.png", 40, 40);
  picture("gfx/budowanie/but-ok-s.png", 128, 32);
  // The strip is 360 x 40, so its centred handle is expected at 180 and 20 below.
  picture("gfx/gui/panel01.png", 360, 40);
  createFirstScreenObjects();

  EXPECT_TRUE(boxes.empty());
  const auto& p = *panelKucykow;
  EXPECT_EQ(p.xp, 100);
  EXPECT_EQ(p.yp, 100);
  EXPECT_EQ(p.visible, 0);
  std::vector<int> ids;
  for (const auto& b : p.but->items) ids.push_back(b->id);
  // The ids are compared in menu order. Other code finds the buttons by id through GetItem, so
  // both the numbers and their uniqueness matter.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  auto locate = p.but->GetItem(2);
  auto ok = p.but->GetItem(3);
  // Buttons 2 and 3 stand at the same x of 240. The first starts disabled and hidden while the
  // second is active.
  EXPECT_EQ(locate->enabled, 0);
  EXPECT_EQ(locate->visible, 0);
  EXPECT_EQ(ok->enabled, 1);
  EXPECT_EQ(ok->visible, 1);
  EXPECT_EQ(locate->dim->x, 240);
  EXPECT_EQ(ok->dim->x, 240);
  EXPECT_EQ(ok->dim->y, 435);
  EXPECT_EQ(p.but->GetItem(1)->dim->x, 115);
  // Two frames side by side: half the strip wide.
  EXPECT_EQ(ok->dim->width, 64);
  EXPECT_EQ(locate->enlarge, 1);
  EXPECT_EQ(locate->smoothZooming, 1);
  ASSERT_TRUE(p.panelix);
  EXPECT_EQ(p.panelix->xp, 70);
  EXPECT_EQ(p.panelix->yp, 70);
  EXPECT_EQ(p.panelix->w, 620);
  EXPECT_EQ(p.panelix->h, 400);
  EXPECT_EQ(p.panelix->visible, 1);
  EXPECT_EQ(p.panelix->ownAlpha, 1);
  ASSERT_TRUE(p.listwa);
  // Half of the 360 x 40 picture: 180 across and 20 down, so the strip is drawn around its
  // position and not from its corner.
  EXPECT_EQ(p.listwa->handleX(), 180);
  EXPECT_EQ(p.listwa->handleY(), 20);
}

// Runs the stage in an empty folder. The boxes are compared as a whole vector, so the order
// follows the creation of the buttons and any further report from this stage would fail the test.
TEST_F(StartupObjectsTest, MissingChooserButtonsAreReportedAndTitleStripIsNot) {
  createFirstScreenObjects();
  EXPECT_EQ(boxes, (std::vector<std::string>{"Image does not exists: gfx/budowanie/cancel-s.png",
                                             "Image does not exists: gfx/gui/lokalizuj.png",
                                             "Image does not exists: gfx/budowanie/but-ok-s.png"}));
  // The strip may be missing without a message, so drawing code has to expect an empty pointer
  // here.
  EXPECT_FALSE(panelKucykow->listwa);
  // A button without its picture is still added, so looking up ids 1 to 3 keeps working.
  EXPECT_EQ(panelKucykow->but->items.size(), 3u);
}

// Runs the stage without the font and then with it. That the missing font raises no box follows
// from the test above, whose exact list has only the three button pictures.
TEST_F(StartupObjectsTest, ConsoleFontLoadsWhenPresentAndIsEmptySilentlyWhenNot) {
  createFirstScreenObjects();
  EXPECT_FALSE(konsola->konsolaFont);
  const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  // The font comes from the host system. Where it isn't installed the test is reported as skipped,
  // after the missing-font half has already been checked.
  if (!std::filesystem::exists(dejavu)) GTEST_SKIP() << "no DejaVu font";
  std::filesystem::create_directories("gfx/fonts");
  std::filesystem::copy_file(dejavu, "gfx/fonts/bluehigh.ttf");
  // The stage is run a second time on purpose: the font is looked for when the console is created,
  // so copying the file alone changes nothing.
  createFirstScreenObjects();
  EXPECT_TRUE(konsola->konsolaFont);
  EXPECT_EQ(konsola->pokazuj, 0);
}

TEST_F(StartupObjectsTest, ConsoleLogKeepsTheNewest18Lines) {
  // The log is a global list, so lines written by earlier tests have to go before counting.
  listaLog.clear();
  for (int i = 1; i <= 19; ++i) TKonsola::dopiszWpis("line " + std::to_string(i));
  ASSERT_EQ(listaLog.size(), 18u);
  EXPECT_EQ(listaLog.front(), "line 19");
  EXPECT_EQ(listaLog.back(), "line 2");
}

// Runs the last two stages in start-up order and checks samples of the screens they build, as well
// as three objects they must leave alone.
TEST_F(StartupObjectsTest, RemainingObjectsExistAndLaterOnesStayNull) {
  // These are emptied first, so that finding them null afterwards shows that neither stage created
  // them, whatever an earlier test left behind.
  park.reset();
  wyscigi.reset();
  listaKontaktow.reset();
  picture("gfx/gui/wyjscia/plac.png", 300, 200);
  createFirstScreenObjects();
  createRemainingScreenObjects();

  EXPECT_FALSE(park);
  EXPECT_FALSE(wyscigi);
  EXPECT_FALSE(listaKontaktow);

  EXPECT_EQ(panelRozmowy->wybor, -1);
  ASSERT_TRUE(placZabaw->obr);
  // The picture is 300 wide, so a centred handle has x = 150.
  EXPECT_EQ(placZabaw->obr->handleX(), 150);
  EXPECT_EQ(placZabaw->Panelix->xp, 155);
  EXPECT_EQ(placZabaw->Panelix->yp, 102);
  auto ok = placZabaw->butt->GetItem(2);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->dim->x, 580);
  EXPECT_EQ(ok->dim->y, 390);

  const auto& w = *organizowanieSlubu;
  EXPECT_EQ(w.panelix->xp, 10);
  EXPECT_EQ(w.panelix->yp, 30);
  EXPECT_EQ(w.panel4->h, 105);
  std::vector<int> ids;
  for (const auto& b : w.butt->items) ids.push_back(b->id);
  // The vector shows the order in which the buttons were added, while the lookups below go by id
  // and don't depend on that order.
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
  EXPECT_EQ(w.butt->GetItem(2)->dim->x, 730);
  EXPECT_EQ(w.butt->GetItem(1)->dim->y, 527);
  // Three choices, all at 0: a wedding starts with nothing carried over from an earlier one.
  EXPECT_EQ(w.wybrane, (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
