// The pony block of a saved game: the writer's layout, the first reading pass that
// recreates the ponies and the second that links them to their targets and partners.
#include <algorithm>
#include <climits>
#include <cmath>

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "engine3d/entity.h"
#include "engine3d/procedural.h"
#include "platform/textfile.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "ponies/pilka.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "shell/zachcianka.h"
#include "support/temp_dir.h"

namespace save_ponies_test {

namespace {

using profiletest::ProfileTest;

// The tests that read this file set it against the ponies fixturePonies() builds, byte for byte,
// and also cut it short and load it back. A change to a value here or there has to be made in both
// places.
const std::string kFixture = std::string(TEST_SOURCE_DIR) + "/data/saves/pony-a.prof";

// The factory, counting the models it builds.
class CountingManager : public TKucykManager {
 public:
  int init3d(const std::shared_ptr<TKucyk>& pony, float scale) override {
    // The pointer is kept for counting and for comparing identity and does not keep the pony
    // alive. pass1() clears the list before it loads, so the entries left after it come from that
    // load.
    builds.push_back(pony.get());
    // The call still goes to the real factory, so tests that call meshes() first get true models
    // as well as the count.
    return TKucykManager::init3d(pony, scale);
  }
  std::vector<const TKucyk*> builds;
};

// Holds the globals that the writer and the two reading passes share: listaKucykow, kucykManager,
// c3d and the printed lines. A test adds ponies with pony(), turns them into text with save(), may
// change the text with edit(), and reads it back with pass1(), or with load() when references
// matter. Since the passes go through the same global list that save() reads, loading replaces the
// ponies that were saved; pointers a test still holds refer to the old ones.
class PonyBlockTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // The entity list is global and LoadingTwiceLeavesNoModelBehind compares its size, so a
    // leftover entity from an earlier test is reported here and not as a wrong count later.
    ASSERT_TRUE(TEntity::entity_list.empty());
    manager3d = std::make_shared<CountingManager>();
    // Both pointers share one object. A test can reset kucykManager to stop the game code from
    // building models and put manager3d back afterwards with its count intact.
    kucykManager = manager3d;
  }
  void TearDown() override {
    ProfileTest::TearDown();
    kucykManager.reset();
    // Freeing an entity changes the list, so the loop below takes the front one again and again
    // instead of walking with an iterator. It ends because a freed entity leaves the list.
    c3d.reset();
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  }

  // Named meshes in place of the pony templates, so models can be built without files.
  void meshes() {
    // Call this before any load or save whose models are looked at. Without it c3d is unset, and
    // the tests then look at the number of builds and not at the mesh.
    c3d = std::make_shared<T3DManager>();
    c3d->kucyk = CreateMesh();
    for (int i = 0; i < 5; ++i) {
      c3d->wlosy[i] = CreateMesh();
      c3d->ogony[i] = CreateMesh();
    }
    for (int i = 0; i < 3; ++i) c3d->okulary[i] = CreateMesh();
  }

  // A file with the header of a full save at goal 2 on the farm, as the frame writes it
  // before the pony block.
  static TSCFilePtr header() {
    auto f = CreateTSCFile();
    saveio::Writer w(f);
    w.group("", "Profile");
    w.text("Profile", "rodzaj", "pelny");
    w.text("Profile", "Warunek", "2 0 0");
    w.number("Profile", "Konto", 1500);
    // The count is taken from listaKucykow at the moment of the call, so the ponies have to be in
    // the list before save() runs.
    w.number("Profile", "LiczbaKucykow", static_cast<float>(listaKucykow.size()));
    const float date[] = {3, 2, 1, 8, 30};
    for (int i = 0; i < 5; ++i) w.number("Profile", "Data", date[i], i);
    w.number("Profile", "licznikTygodnia", 2);
    w.number("Profile", "licznikTygodnia", 2);
    w.text("Profile", "miejsce", "FARMA");
    w.text("Profile", "questyD", "0 ");
    // Opens the group the pony writer fills. This is why a save without ponies still holds an
    // empty Kucyki block.
    w.group("Profile", "Kucyki");
    return f;
  }

  // The text of a full save's file after the pony block.
  std::string save() {
    // The switch is static and outlives this call. It is down while the file is being written and
    // is set to 1 again before the text is taken, whatever it held before.
    TTSCFile::_Testing = 0;
    auto f = header();
    SaveState st{saveio::Writer(f), profileRecord};
    zapiszKucyki(st);
    TTSCFile::_Testing = 1;
    return f->saveToText();
  }

  // Pass 1 over a file's text, `count` ponies asked for, into an emptied pony list.
  LoadState pass1(const std::string& text, int count) {
    // Emptying comes first, so the ponies found afterwards are the ones read from the text. In a
    // call such as pass1(save(), 1) the argument is worked out before the body runs, so the save
    // still sees the old list. The builds are cleared next, and count this load alone.
    wyczyscKucyki();
    manager3d->builds.clear();
    auto f = CreateTSCFile();
    f->loadFromText(text);
    // Every missing key's line, not only a load's first.
    LoadState s(saveio::Reader(f, "pony.prof", INT_MAX));
    // The step that reads LiczbaKucykow is not run here. The count is handed in, and may differ on
    // purpose from the one in the file's header.
    s.liczbaKucykow = count;
    // Cleared right before the pass so that problems() tells of this load and not of the save or
    // an earlier case.
    printed.clear();
    wczytajKucyki(s);
    return s;
  }
  // Both passes; the names the first pass read back from the file are checked between them.
  LoadState load(const std::string& text, int count, std::initializer_list<const char*> names) {
    // The state goes from the first pass into the second, because wczytajRelacje() reads the
    // references through the same reader. The printed lines are not cleared in between, so
    // problems() after load() covers both passes.
    LoadState s = pass1(text, count);
    std::vector<std::string> read;
    for (const auto& k : listaKucykow) read.push_back(k->imie);
    EXPECT_EQ(read, std::vector<std::string>(names.begin(), names.end()));
    wczytajRelacje(s);
    return s;
  }
  // Lines that report the pony block's file.
  // The reader's lines about the file, without its name; a missing key's line as
  // "<group>::<key> does not exist".
  std::vector<std::string> problems() const {
    // The name has to match the one pass1() gives its reader. "pony.prof: " is 11 characters and
    // "The key " is 8, hence the two cuts below: "The key Profile::A does not exist in pony.prof"
    // becomes "Profile::A does not exist". Printed lines of any other form are dropped.
    const std::string missing = " does not exist in pony.prof";
    std::vector<std::string> out;
    for (const auto& l : printed)
      if (l.rfind("pony.prof: ", 0) == 0)
        out.push_back(l.substr(11));
      else if (l.rfind("The key ", 0) == 0 && l.size() > missing.size() &&
               l.compare(l.size() - missing.size(), missing.size(), missing) == 0)
        out.push_back(l.substr(8, l.size() - 8 - missing.size()) + " does not exist");
    return out;
  }


  // There is no bounds check: i has to be below listaKucykow.size(), so tests assert the size or
  // compare the names first.
  std::shared_ptr<TKucyk> at(std::size_t i) const {
    auto it = listaKucykow.begin();
    std::advance(it, i);
    return *it;
  }

  // The three ponies of the fixture file, built in code.
  void fixturePonies() {
    // The order of the three pony() calls decides the groups: Mira is written as Kucyk_0, Tosia as
    // Kucyk_1 and Iskra as Kucyk_2. The second argument becomes obcy, and 0 makes a pony of the
    // player's own.
    auto mira = pony("Mira", 0);
    mira->lokalizacja = "FARMA";
    mira->x = 412;
    mira->z = 230;
    mira->yr = 135;
    mira->screenx = 564;
    mira->screeny = 253;
    mira->numerFarmy = -1;
    mira->akcja = "noaction";
    mira->akcja2 = "rozmawia";
    mira->aktywnaTexturaWlosow = 2;
    mira->aktywnaTexturaOgona = 2;
    mira->aktywnaTexturaBody = 5;
    mira->aktywneOkulary = 1;
    mira->aktywnyOgon = 3;
    mira->aktywneWlosy = 1;
    mira->aktywneSkarpety = 4;
    mira->aktywnaChusta = 0;
    mira->aktywnyTatuaz = 2;
    mira->Cechy = {37.25f, 80.5f, 62, 55.75f, 90, 45.125f};
    mira->dodajGotowa(3);
    mira->dodajGotowa(19);
    auto bubble = std::make_shared<TZachcianka>();
    bubble->typ = 3;
    // The bubble is at rest: brightness, size and height already equal their targets. Loading
    // moves a bubble one step on, so one still in motion would not save back to the same bytes in
    // the round trip test.
    bubble->b = bubble->db = 1;
    bubble->scale = bubble->dscale = 1;
    bubble->y = bubble->dy = 30;
    bubble->nad_glowa = 1;
    bubble->emot = 1;
    mira->emotRozmowy = bubble;

    auto tosia = pony("Tosia", 0);
    tosia->lokalizacja = "FARMA";
    tosia->x = -300;
    tosia->z = 120;
    tosia->yr = 270;
    tosia->screenx = 280;
    tosia->screeny = 276;
    tosia->numerFarmy = -1;
    tosia->akcja = "noaction";
    tosia->akcja2 = "czekaNaRozmowe";
    tosia->aktywnaTexturaWlosow = 7;
    tosia->aktywnaTexturaOgona = 6;
    tosia->aktywnaTexturaBody = 1;
    tosia->aktywnyOgon = 0;
    tosia->aktywneWlosy = 4;
    tosia->aktywnaChusta = 8;
    tosia->Cechy = {12.5f, 100, 0, 71, 33.75f, 64};
    tosia->dodajGotowa(21);
    tosia->dodajGotowa(25);

    auto iskra = pony("Iskra", 0);
    iskra->lokalizacja = "PARK";
    iskra->numerMiejsca = 1;
    iskra->x = 150;
    iskra->y = 0.5f;
    iskra->z = -600;
    iskra->yr = 45;
    iskra->screenx = 460;
    iskra->screeny = 425;
    iskra->numerFarmy = -1;
    iskra->akcja = "noaction";
    iskra->akcja2 = "noaction";
    iskra->aktywnaTexturaBody = 8;
    iskra->aktywneOkulary = 3;
    iskra->aktywnyOgon = 4;
    iskra->aktywneWlosy = 2;
    iskra->aktywneSkarpety = 8;
    iskra->aktywnyTatuaz = 8;
    iskra->Cechy = {50, 50, 50, 50, 50, 50};

    // Mira and Tosia point at each other. When Mira's group is read Tosia does not exist yet,
    // which is why the links need a second pass once the ponies are there.
    mira->dPrzedmiot = tosia;
    tosia->dPrzedmiot = mira;
    tosia->oswiadczyny = mira;
  }

  std::shared_ptr<CountingManager> manager3d;
  TProfile profileRecord;
};

// The block of the group `name` (its opening line to its closing brace), "" when absent.
std::string block(const std::string& text, const std::string& name, std::size_t from = 0) {
  // Goes line by line and compares a whole line without its leading tabs, so "Kucyk_1" does not
  // match "Kucyk_10{". The letters' case counts. The tabs are counted on the line found, so the
  // function works on a whole file and on a block cut out earlier, which keeps its indentation.
  for (std::size_t at = from; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    const std::size_t tabs = line.find_first_not_of('\t');
    if (tabs != std::string::npos && line.substr(tabs) == name + "{") {
      // The closing brace has to stand at the same depth as the opening line. For Kucyki at one
      // tab the search is for "\n\t}\n", which a subgroup's brace at two tabs does not match. A
      // group that is never closed gives "".
      const std::string close = "\n" + std::string(tabs, '\t') + "}\n";
      const std::size_t stop = text.find(close, at);
      return stop == std::string::npos ? "" : text.substr(at, stop + close.size() - at);
    }
    // Has to come before the step to the next line: npos + 1 is 0, and the search would start over
    // from the beginning without end.
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return "";
}

// Key names of a block's own lines (not those of its subgroups), in file order.
std::vector<std::string> keysOf(const std::string& groupText) {
  std::vector<std::string> keys;
  // The block's own opening line raises the depth to 1, so keys at depth 1 belong to the block
  // itself and those at 2 or more to subgroups.
  std::size_t depth = 0;
  std::size_t at = 0;
  while (at < groupText.size()) {
    const std::size_t end = groupText.find('\n', at);
    std::string line = groupText.substr(at, end - at);
    at = end == std::string::npos ? groupText.size() : end + 1;
    // On a line that is empty or holds tabs alone the search gives npos, and erase then removes
    // the whole line, so it is skipped below.
    line.erase(0, line.find_first_not_of('\t'));
    if (!line.empty() && line.back() == '{') {
      ++depth;
    } else if (line == "}") {
      --depth;
    } else if (depth == 1 && line.find('=') != std::string::npos) {
      keys.push_back(line.substr(0, line.find('=')));
    }
  }
  return keys;
}

// The value text of a key line directly in the block.
std::string valueOf(const std::string& groupText, const std::string& key) {
  // The tab in front and the "=" behind pin the key down, so "akcja" does not find "akcja2". The
  // first match wins at any depth, subgroups included, so pass the narrowest block that holds the
  // key.
  const std::string want = "\t" + key + "=";
  const std::size_t at = groupText.find(want);
  if (at == std::string::npos) return "<missing>";
  const std::size_t start = at + want.size();
  return groupText.substr(start, groupText.find('\n', start) - start);
}

// The text with the first `from` replaced by `to`; the test fails when `from` is absent.
std::string edit(std::string text, const std::string& from, const std::string& to) {
  // Changes the first match alone, which with several ponies is a key of the earliest group that
  // has it. A missing text fails the test without stopping it, and the text goes on unchanged.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// ---- the writer ----

TEST_F(PonyBlockTest, WithoutPoniesTheBlockIsEmptyAndNoTurnIsTraced) {
  const std::string text = save();
  EXPECT_EQ(block(text, "Kucyki"), "\tKucyki{\n\t}\n");
  EXPECT_FALSE(printedStart("start petli zapis kucykow: "));
  EXPECT_FALSE(printedStart("koniec petli: "));
}

TEST_F(PonyBlockTest, EachPonyHasItsGroupInListOrderBetweenOneStartAndOneEndLine) {
  auto a = pony("Ala", 0);
  auto b = pony("Bea", 1);
  auto c = pony("Cyna", 0);
  // The first pony's wishes must not leak into the next pony's flags.
  a->dodajGotowa(0);
  // Kinds 0, 7 and 29 take in both ends of the thirty flags. The second pony has no wish and the
  // third has 29 alone, so a flag carried over from Ala would show up in Bea's group or as Zlosc
  // in Cyna's.
  a->dodajGotowa(7);
  a->dodajGotowa(29);
  c->dodajGotowa(29);
  const std::string text = save();

  std::vector<std::string> trace;
  for (const auto& l : printed)
    if (l.rfind("start petli zapis kucykow: ", 0) == 0 || l.rfind("koniec petli: ", 0) == 0)
      trace.push_back(l.substr(0, l.find(':')));
  // The start and end lines have to alternate, one pair for each pony; a turn begun inside another
  // or left open would break the sequence.
  EXPECT_EQ(trace, (std::vector<std::string>{"start petli zapis kucykow", "koniec petli",
                                             "start petli zapis kucykow", "koniec petli",
                                             "start petli zapis kucykow", "koniec petli"}));

  const std::string kucyki = block(text, "Kucyki");
  std::size_t last = 0;
  const char* names[] = {"Ala", "Bea", "Cyna"};
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const std::string g = block(kucyki, "Kucyk_" + std::to_string(n));
    ASSERT_NE(g, "");
    // Each group has to start after the one before it. The first comparison with 0 holds too,
    // since the Kucyki line itself stands before any pony.
    EXPECT_GT(kucyki.find(g), last);
    last = kucyki.find(g);
    EXPECT_EQ(valueOf(g, "id"), "\"" + std::string(names[n]) + "#0#0#0#0#0\"");
  }
  EXPECT_EQ(block(kucyki, "Kucyk_3"), "");

  const std::string wishesA = block(block(kucyki, "Kucyk_0"), "Emocje");
  const std::string wishesB = block(block(kucyki, "Kucyk_1"), "Emocje");
  const std::string wishesC = block(block(kucyki, "Kucyk_2"), "Emocje");
  EXPECT_EQ(keysOf(wishesB).size(), 30u);
  for (const char* key : {"Zlosc", "SzukanieTowazystwa", "Koszykowka"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(valueOf(wishesA, key), "1.00000000");
    EXPECT_EQ(valueOf(wishesB, key), "0.00000000");
  }
  EXPECT_EQ(valueOf(wishesC, "Zlosc"), "0.00000000");
  EXPECT_EQ(valueOf(wishesC, "Koszykowka"), "1.00000000");
}

TEST_F(PonyBlockTest, TheFixturePoniesWriteItsPonyBlockByteForByte) {
  fixturePonies();
  const std::string text = save();
  const std::string expected = block(testutil::readFile(kFixture), "Kucyki");
  // Guards the comparison below: were the file unreadable or its group missing, block() would give
  // "" and two empty texts could pass as equal.
  ASSERT_NE(expected, "");
  EXPECT_EQ(block(text, "Kucyki"), expected);

  // Keys stand by the file's first-letter order, not in the order they are written.
  const std::string kucyki = block(text, "Kucyki");
  const std::string p0 = block(kucyki, "Kucyk_0");
  const std::string p1 = block(kucyki, "Kucyk_1");
  EXPECT_EQ(
      keysOf(block(p0, "Lokalizacja")),
      (std::vector<std::string>{"Rotation", "NumerFarmy", "Position", "PomRotation", "PomPosition",
                                "pozycjaNaOkregu", "ScreenPosition", "CzasPowrotu"}));
  // One pony's key order is not another's. Mira's group has Position ahead of pozycjaNaOkregu and
  // akcja ahead of akcja2, while Tosia's has both pairs the other way round, so a single fixed
  // list of keys would not describe the file.
  const auto loc1 = keysOf(block(p1, "Lokalizacja"));
  EXPECT_EQ(std::find(loc1.begin(), loc1.end(), "Position") - loc1.begin(),
            std::find(loc1.begin(), loc1.end(), "pozycjaNaOkregu") - loc1.begin() + 1);
  EXPECT_EQ(keysOf(block(p0, "Akction")),
            (std::vector<std::string>{"rodzajRozmowy", "krokow", "dPrzedmiot", "dZ", "dX",
                                      "nrAkcji", "akcja", "akcja2", "oswiadczyny"}));
  const auto akc1 = keysOf(block(p1, "Akction"));
  EXPECT_LT(std::find(akc1.begin(), akc1.end(), "akcja2"),
            std::find(akc1.begin(), akc1.end(), "akcja"));
}

// Four ponies in the middle of things, with a value of its own in each key of the first half
// of their groups: fractions, cut rotations and poses, a stranger's farm, a talk bubble
// fading in and one faded out, and a target of each kind of place. The file's text was
// written out by hand from the save's keys, their number forms and the store's key order.
TEST_F(PonyBlockTest, BusyPoniesWriteEveryKeyOfTheirGroupsAsTheFileHoldsIt) {
  // Builds a bubble from its brightness and target, size and target, height, fading flag and
  // picture. nad_glowa and emot are the same for both bubbles here and are set inside.
  const auto bubble = [](float b, float db, float scale, float dscale, float y, int zanika,
                         int typ) {
    auto e = std::make_shared<TZachcianka>();
    e->b = b;
    e->db = db;
    e->scale = scale;
    e->dscale = dscale;
    e->y = y;
    e->zanika = zanika;
    e->typ = typ;
    e->nad_glowa = e->emot = 1;
    return e;
  };
  auto food = std::make_shared<TZywnosc>();
  food->id = 7;

  auto mira = pony("Mira", 0);
  mira->lokalizacja = "FARMA";
  mira->numerMiejsca = 2;
  mira->x = 412.75f;
  mira->y = 0.25f;
  mira->z = 230.5f;
  // Turns are written as whole numbers cut towards zero, so 1.9 is stored as 1 and -2.7 as -2. The
  // walk target and its turn below are cut the same way, and 0.5 and -0.5 both come out as a plain
  // 0.
  mira->xr = 1.9f;
  mira->yr = 135.6f;
  mira->zr = -2.7f;
  mira->screenx = 565;
  mira->screeny = 253;
  mira->czasPowrotu = 1234;
  mira->pozycjaNaOkregu = 7;
  mira->xPom = -42.9f;
  mira->yPom = 3.7f;
  mira->zPom = 151.7f;
  mira->xrPom = 0.5f;
  mira->yrPom = 270.9f;
  mira->zrPom = -0.5f;
  mira->numerFarmy = -1;
  mira->akcja = "goto";
  mira->akcja2 = "prysznic";
  mira->nrAkcji = 4;
  mira->krokow = 9;
  mira->rodzajRozmowy = "komplement";
  mira->emotRozmowy = bubble(0.75f, 1, 0.5f, 2, 12.5f, 1, 6);
  mira->dPrzedmiot = std::make_shared<TObiekt>(7, 480, 300);
  mira->aktywnaTexturaWlosow = 1;
  mira->aktywnaTexturaOgona = 2;
  mira->aktywnaTexturaBody = 8;
  mira->aktywneOkulary = 3;
  mira->aktywnyOgon = 0;
  mira->aktywneWlosy = 4;
  mira->aktywneSkarpety = 5;
  mira->aktywnaChusta = 6;
  mira->aktywnyTatuaz = 7;
  // 101.5 and -3.25 lie outside 0 to 100 on purpose: the writer stores traits without clamping
  // them.
  mira->Cechy = {37.25f, 101.5f, -3.25f, 99.94f, 0.06f, 50};
  for (int kind : {29, 0, 15}) mira->dodajGotowa(kind);

  auto tosia = pony("Tosia", 1);
  tosia->lokalizacja = "NIGDZIE";
  tosia->x = -300.5f;
  tosia->z = 120.25f;
  tosia->yr = 270.2f;
  tosia->screenx = 280;
  tosia->screeny = 276;
  tosia->pozycjaNaOkregu = -1;
  tosia->numerFarmy = 3;
  tosia->akcja = "noaction";
  tosia->akcja2 = "wpieprza";
  // With akcja2 "wpieprza" and a food in dJedzenie the object is written as a meal's place, "J- 7
  // 300-450-12": the food's id first, then the object.
  tosia->dPrzedmiot = std::make_shared<TObiekt>(12, 300, 450);
  tosia->dJedzenie = food;
  tosia->Cechy = {0, 100, 50, 25, 75, 12.5f};
  tosia->dodajGotowa(21);

  auto iskra = pony("Iskra", 0);
  iskra->lokalizacja = "PARK";
  iskra->numerMiejsca = 1;
  iskra->x = 150;
  iskra->y = 0.5f;
  iskra->z = -600;
  iskra->yr = 45;
  iskra->screenx = 460;
  iskra->screeny = 425;
  iskra->numerFarmy = -1;
  iskra->akcja = "noaction";
  iskra->akcja2 = "spi";
  iskra->emotRozmowy = bubble(0, 0, 1.99f, 2, 30, 1, 10);
  // A bed held while a food is still set: the bed names the target.
  iskra->dPrzedmiot = std::make_shared<TObiekt>(3, 100, 200);
  iskra->dJedzenie = food;
  // The partner stands later in the list than Tosia. Its id is made from its fields when the save
  // is written, so the order of the two does not matter to the writer.
  tosia->oswiadczyny = iskra;

  auto bo = pony("Bo", 0);
  bo->lokalizacja = "FARMA";
  bo->x = -0.5f;
  bo->z = -42.9f;
  bo->yr = -90;
  bo->numerFarmy = -1;
  bo->akcja = "noaction";
  bo->akcja2 = "idzieZbierac";
  bo->dPrzedmiot = std::make_shared<TObiekt>(5, 640, 480);

  const std::string text = save();
  const std::string expected =
      block(testutil::readFile(std::string(TEST_SOURCE_DIR) + "/data/saves/pony-busy.prof"), "Kucyki");
  // An empty expectation would match an empty result, so a missing file has to stop the test here.
  ASSERT_NE(expected, "");
  EXPECT_EQ(block(text, "Kucyki"), expected);
}

TEST_F(PonyBlockTest, PlaceAndTurnAreStoredAsTheyStand) {
  auto k = pony("Ola", 0);
  k->x = -250.75f;
  k->y = 0.5f;
  k->z = 12.25f;
  k->xr = -0.5f;
  k->yr = 137.8f;
  k->zr = -3.9f;
  k->xPom = 12.9f;
  k->yPom = -0.2f;
  k->zPom = -7.7f;
  k->yrPom = 359.9f;
  k->pozycjaNaOkregu = -1;
  k->numerMiejsca = 2;
  k->czasPowrotu = 4321;
  k->numerFarmy = 7;
  k->nrAkcji = 3;
  k->krokow = 11;
  k->rodzajRozmowy = "komplement";
  const std::string g = block(block(save(), "Kucyki"), "Kucyk_0");
  const std::string loc = block(g, "Lokalizacja");
  // Numbers are stored with nine significant digits, so 0.5 reads 0.500000000 and -250.75 reads
  // -250.750000. Texts handed to edit() have to use this form. The position keeps its fraction,
  // while the turns and the walk target below are cut to whole numbers.
  EXPECT_EQ(valueOf(loc, "Position"), "-250.750000,0.500000000,12.2500000");
  EXPECT_EQ(valueOf(loc, "Rotation"), "0.00000000,137.000000,-3.00000000");
  EXPECT_EQ(valueOf(loc, "PomPosition"), "12.0000000,0.00000000,-7.00000000");
  EXPECT_EQ(valueOf(loc, "PomRotation"), "0.00000000,359.000000,0.00000000");
  EXPECT_EQ(valueOf(loc, "pozycjaNaOkregu"), "-1.00000000");
  EXPECT_EQ(valueOf(loc, "CzasPowrotu"), "4321.00000");
  EXPECT_EQ(valueOf(loc, "NumerFarmy"), "7.00000000");
  EXPECT_EQ(valueOf(g, "numerMiejsca"), "2.00000000");
  // The id is the name followed by x, z and the three turns, each cut towards zero; y is not part
  // of it. From x -250.75, z 12.25 and turns -0.5, 137.8 and -3.9 come -250, 12, 0, 137 and -3.
  EXPECT_EQ(valueOf(g, "id"), "\"Ola#-250#12#0#137#-3\"");
  const std::string akc = block(g, "Akction");
  // The pony's own place, not its walk target.
  EXPECT_EQ(valueOf(akc, "dX"), "-250.750000");
  EXPECT_EQ(valueOf(akc, "dZ"), "12.2500000");
  EXPECT_EQ(valueOf(akc, "nrAkcji"), "3.00000000");
  EXPECT_EQ(valueOf(akc, "krokow"), "11.0000000");
  EXPECT_EQ(valueOf(akc, "rodzajRozmowy"), "\"komplement\"");
  // No partner is stored as the word "null", unlike an absent target, which is stored as empty
  // text. The reader has to know both forms.
  EXPECT_EQ(valueOf(akc, "oswiadczyny"), "\"null\"");
  // Without a bubble the group is still written, with its flag alone. The tests that switch a
  // bubble on by editing rely on that flag being there.
  EXPECT_EQ(block(akc, "emotRozmowy"),
            "\t\t\t\temotRozmowy{\n\t\t\t\t\tjest=0.00000000\n\t\t\t\t}\n");
}

TEST_F(PonyBlockTest, AWeddingGuestGetsOneNewModelAndTheSameKeys) {
  meshes();
  auto farm = pony("Ula", 0);
  farm->lokalizacja = "FARMA";
  auto guest = pony("Wera", 0);
  guest->lokalizacja = "WESELE";
  guest->aktywneOkulary = 2;
  guest->x = 10.5f;
  // With no factory the first save cannot build the guest's model. It is the text to compare with:
  // the rebuild in the second save may change the pony's mesh but not a byte of the file.
  kucykManager.reset();
  const std::string without = save();
  kucykManager = manager3d;

  // With the sink removed the lines go to standard output, where the capture holds the writer's
  // and the model builder's lines in the order they were printed.
  plat::setPrintSink({});
  testing::internal::CaptureStdout();
  const std::string with = save();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(with, without);
  EXPECT_EQ(manager3d->builds, std::vector<const TKucyk*>{guest.get()});
  ASSERT_TRUE(guest->mesh);
  EXPECT_FALSE(farm->mesh);
  // The rebuild's line falls inside the guest's turn.
  const std::size_t secondStart =
      out.find("start petli zapis kucykow: ", out.find("koniec petli: "));
  // The farm pony is saved first, so the start line found after the first end line opens the
  // guest's turn. The model's line is then looked for between that start and the next end.
  const std::size_t built = out.find("JEDZIEMY... ");
  ASSERT_NE(built, std::string::npos);
  EXPECT_GT(built, secondStart);
  EXPECT_LT(built, out.find("koniec petli: ", secondStart));
  EXPECT_EQ(out.find("JEDZIEMY... ", built + 1), std::string::npos);
}

// ---- targets ----

TEST_F(PonyBlockTest, TheTargetIsNamedByTheFirstCaseThatHolds) {
  auto mira = pony("Mira", 0);
  mira->x = 412.6f;
  mira->z = 230.2f;
  mira->yr = 135.9f;
  // The constructor takes 12 first, while the written reference puts it last: "300-450-12".
  auto obj = std::make_shared<TObiekt>(12, 300, 450);
  auto food = std::make_shared<TZywnosc>();
  food->id = 7;
  auto gift = std::make_shared<TUpominek>();
  gift->id = 9;
  auto ball = std::make_shared<TPilka>();
  // A pony as target wins over everything, even with akcja2 "spi" and a meal set. For an object
  // the action word comes next, so "prysznic" and "spi" name equipment and a bed although a food
  // is held. The meal counts when no such word matches, as with "idziePodPrysznic". The words are
  // compared exactly: "Prysznic" and "spi " name nothing.
  struct Case {
    ObjRef target;
    const char* akcja2;
    // Typed by the base class so that a gift can stand where a food is expected; the cases show
    // that such a meal is not written.
    std::shared_ptr<TObjectSprzedazy> meal;
    const char* text;
  } cases[] = {
      {mira, "spi", food, "K- Mira#412#230#0#135#0"},
      {obj, "prysznic", food, "P- 300-450-12"},
      {obj, "szczotka", nullptr, "S- 300-450-12"},
      {obj, "idzieZbierac", nullptr, "Z- 300-450-12"},
      {obj, "obracaDoZbierania", nullptr, "Z- 300-450-12"},
      {obj, "spi", food, "L- 300-450-12"},
      {obj, "kladzieSie", nullptr, "L- 300-450-12"},
      {obj, "wpieprza", food, "J- 7 300-450-12"},
      {obj, "idziePodPrysznic", food, "J- 7 300-450-12"},
      // Only a food article makes a meal.
      {obj, "wpieprza", gift, ""},
      {obj, "idzieJesc", nullptr, ""},
      {obj, "Prysznic", nullptr, ""},
      {obj, "spi ", nullptr, ""},
      {ball, "pilka", nullptr, ""},
      // A meal with no trough to show for it names nothing.
      {ball, "pilka", food, ""},
      {nullptr, "wpieprza", food, ""},
      {nullptr, "spi", nullptr, ""},
  };
  // Mira was created first, so this pony is written as Kucyk_1.
  auto k = pony("Nel", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.akcja2) + " -> " + c.text);
    k->dPrzedmiot = c.target;
    k->akcja2 = c.akcja2;
    k->dJedzenie = c.meal;
    const std::string akc = block(block(block(save(), "Kucyki"), "Kucyk_1"), "Akction");
    EXPECT_EQ(valueOf(akc, "dPrzedmiot"), "\"" + std::string(c.text) + "\"");
  }
  k->dPrzedmiot.reset();
}

// ---- pass 1 ----

TEST_F(PonyBlockTest, APonyIsCreatedAtItsWholePlaceAndStandsOnItsWalkTarget) {
  auto k = pony("Ola", 0);
  k->lokalizacja = "FARMA";
  k->x = 120.5f;
  k->z = 340.25f;
  k->xr = 2;
  k->yr = 137.8f;
  k->zr = -1;
  k->screenx = 412;
  k->screeny = 77;
  k->pozycjaNaOkregu = -1;
  k->numerMiejsca = 2;
  k->numerFarmy = 7;
  k->akcja = "goto";
  k->akcja2 = "idzieSpac";
  std::string text = save();
  // The edits put in fractions the writer would not produce there, to show how they are cut on
  // reading: x 12.75 becomes 12 and z -7.9 becomes -7, while y keeps its 0.5.
  text = edit(text, "Position=120.500000,0.00000000,340.250000", "Position=12.75,0.5,-7.9");
  // The stored walk target is set far from the position to show which one wins. After loading, dX
  // and dZ are 12 and -7, the pony's own place, and the 500 and 600 are gone.
  text = edit(text, "dX=120.500000", "dX=500");
  text = edit(text, "dZ=340.250000", "dZ=600");
  // Counters are cut towards zero and not rounded down: -2.9 reads -2, where rounding down would
  // give -3.
  text = edit(text, "nrAkcji=0.00000000", "nrAkcji=-2.9");
  text = edit(text, "krokow=0.00000000", "krokow=2.9");
  text = edit(text, "ScreenPosition=412.000000", "ScreenPosition=412.7");
  LoadState s = pass1(text, 1);
  ASSERT_EQ(listaKucykow.size(), 1u);
  const auto& p = listaKucykow.front();
  EXPECT_EQ(p->x, 12);
  EXPECT_EQ(p->y, 0.5f);
  EXPECT_EQ(p->z, -7);
  EXPECT_EQ(p->xr, 2);
  EXPECT_EQ(p->yr, 137);
  EXPECT_EQ(p->zr, -1);
  EXPECT_EQ(p->screenx, 412);
  EXPECT_EQ(p->screeny, 77);
  EXPECT_EQ(p->pozycjaNaOkregu, -1);
  EXPECT_EQ(p->numerMiejsca, 2);
  EXPECT_EQ(p->lokalizacja, "FARMA");
  EXPECT_EQ(p->akcja, "goto");
  EXPECT_EQ(p->akcja2, "idzieSpac");
  EXPECT_EQ(p->dX, 12);
  EXPECT_EQ(p->dZ, -7);
  EXPECT_EQ(p->nrAkcji, -2);
  EXPECT_EQ(p->krokow, 2);
  EXPECT_TRUE(p->path.empty());
  // The player's pony belongs to no neighbour's farm, whatever the file says.
  EXPECT_EQ(p->numerFarmy, -1);
  EXPECT_FALSE(printedStart("NUMER FARMY : "));
  EXPECT_EQ(s.in.problems(), 0);
  // The name comes back with the pony's identity group.
  EXPECT_EQ(p->stworzId(), "Ola#12#-7#2#137#-1");
}

TEST_F(PonyBlockTest, OnlyAPonyOnTheFarmGetsAModelWhenItIsCreated) {
  struct Case {
    const char* place;
    // A pony at "FARMA" is built twice, once when it is created and once at the end of its group.
    // The place is compared with its exact capitals, so "farma" gets the later build alone.
    std::size_t builds;
  } cases[] = {{"FARMA", 2}, {"farma", 1}, {"PARK", 1}, {"WESELE", 1}, {"", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    wyczyscKucyki();
    pony("Ola", 0)->lokalizacja = c.place;
    // The writer builds a model for a pony at WESELE. Without a factory it cannot, so the builds
    // counted below come from the load.
    kucykManager.reset();
    const std::string text = save();
    kucykManager = manager3d;
    pass1(text, 1);
    ASSERT_EQ(listaKucykow.size(), 1u);
    EXPECT_EQ(listaKucykow.front()->lokalizacja, c.place);
    // Every pony of the player gets its model at the end of its group as well.
    EXPECT_EQ(manager3d->builds.size(), c.builds);
  }
}

TEST_F(PonyBlockTest, TheEleventhPonyComesFromItsOwnGroup) {
  // Ten times the index makes a mix-up visible: a lookup that took Kucyk_1 for Kucyk_10 would give
  // the last pony x 10 instead of 100.
  for (int i = 0; i < 11; ++i) pony("P" + std::to_string(i), 0)->x = static_cast<float>(10 * i);
  const std::string text = save();
  pass1(text, 11);
  ASSERT_EQ(listaKucykow.size(), 11u);
  int i = 0;
  for (const auto& k : listaKucykow) EXPECT_EQ(k->x, static_cast<float>(10 * i++));
  // Asked for fewer, only those are read.
  pass1(text, 2);
  EXPECT_EQ(listaKucykow.size(), 2u);
}

TEST_F(PonyBlockTest, TheTalkBubbleComesBackOneStepOnAtThePonysScreenPoint) {
  // Loading moves the bubble one step towards its targets: brightness and size by 0.01, so 0.2
  // becomes 0.21 and 0.5 becomes 0.51, and the height from 6 to 6.3. A step stops at its target:
  // 0.005 fading to 0 gives 0 and not a negative value. The angle -400 comes back as 0.
  struct Case {
    const char* what;
    float b, db, scale, dscale, y;
    int k, zanika;
    float wantB, wantScale, wantY;
    int wantK;
  } cases[] = {
      {"fading in", 0.2f, 1, 0.5f, 1, 6, 0, 0, 0.21f, 0.51f, 6.3f, 0},
      {"shown", 1, 1, 1, 1, 30, 0, 0, 1, 1, 30, 0},
      {"fading out", 0.005f, 0, 1.5f, 2, 30, 0, 1, 0, 1.51f, 30, 0},
      {"faded", 0, 0, 2, 2, 30, 0, 1, 0, 2, 30, 0},
      {"bad angle", 1, 1, 1, 1, 30, -400, 0, 1, 1, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wyczyscKucyki();
    auto k = pony("Ola", 0);
    // The bubble's own screen point is not set on the saved bubble. It has to come back from the
    // pony's screen position, 321 and 123.
    k->screenx = 321;
    k->screeny = 123;
    auto e = std::make_shared<TZachcianka>();
    e->typ = 9;
    e->b = c.b;
    e->db = c.db;
    e->scale = c.scale;
    e->dscale = c.dscale;
    e->y = c.y;
    e->k = c.k;
    e->zanika = c.zanika;
    k->emotRozmowy = e;
    LoadState s = pass1(save(), 1);
    const auto& got = listaKucykow.front()->emotRozmowy;
    ASSERT_TRUE(got);
    EXPECT_EQ(got->typ, 9);
    EXPECT_FLOAT_EQ(got->b, c.wantB);
    EXPECT_EQ(got->db, c.db);
    EXPECT_FLOAT_EQ(got->scale, c.wantScale);
    EXPECT_EQ(got->dscale, c.dscale);
    EXPECT_FLOAT_EQ(got->y, c.wantY);
    EXPECT_EQ(got->k, c.wantK);
    EXPECT_EQ(got->zanika, c.zanika);
    EXPECT_EQ(got->x, 321);
    EXPECT_EQ(got->ys, 123);
    // The test sets none of these four on the bubble it saves, so they are not copies of its
    // input: a bubble read back hovers over the head as part of a talk.
    EXPECT_EQ(got->dy, 30);
    EXPECT_EQ(got->nad_glowa, 1);
    EXPECT_EQ(got->emot, 1);
    EXPECT_EQ(got->gadanie, 1);
    EXPECT_EQ(s.in.problems(), 0);
  }
}

TEST_F(PonyBlockTest, OnlyAFlagOfExactlyOneRebuildsATalkBubble) {
  pony("Ola", 0);
  const std::string text = save();
  // The saved group holds the flag and nothing else. Had the reader tried to rebuild a bubble for
  // 2 or 0.5, the missing keys would have been reported, so a problem count of 0 shows that it
  // stopped at the flag.
  for (const char* jest : {"0", "2", "0.5", "-1", "\"x\""}) {
    SCOPED_TRACE(jest);
    LoadState s = pass1(edit(text, "jest=0.00000000", std::string("jest=") + jest), 1);
    EXPECT_FALSE(listaKucykow.front()->emotRozmowy);
    // No other key of the bubble is asked for; only a flag that is no number is told.
    EXPECT_EQ(s.in.problems(), jest[0] == '"' ? 1 : 0);
  }
  // The other keys are still missing here. A missing picture number reads 0, which is a valid
  // picture, so the bubble is made.
  pass1(edit(text, "jest=0.00000000", "jest=1"), 1);
  EXPECT_TRUE(listaKucykow.front()->emotRozmowy);
}

TEST_F(PonyBlockTest, ABubbleWithoutAPictureIsLeftOutWithALine) {
  auto k = pony("Ola", 0);
  k->emotRozmowy = std::make_shared<TZachcianka>();
  const std::string text = save();
  // -1 and 11 lie just outside the pictures 0 to 10, whose two ends are tried further down. A
  // picture out of range drops the whole bubble and is not moved to the nearest one.
  for (int typ : {-1, 11, 40}) {
    SCOPED_TRACE(typ);
    pass1(edit(text, "typ=0.00000000", "typ=" + std::to_string(typ)), 1);
    EXPECT_FALSE(listaKucykow.front()->emotRozmowy);
    EXPECT_EQ(problems(),
              std::vector<std::string>{"Profile::Kucyki::Kucyk_0::Akction::emotRozmowy::typ " +
                                       std::to_string(typ) + " is no talk bubble; no bubble"});
  }
  for (int typ : {0, 10}) {
    SCOPED_TRACE(typ);
    pass1(edit(text, "typ=0.00000000", "typ=" + std::to_string(typ)), 1);
    ASSERT_TRUE(listaKucykow.front()->emotRozmowy);
    EXPECT_EQ(listaKucykow.front()->emotRozmowy->typ, typ);
  }
}

TEST_F(PonyBlockTest, LooksComeBackWithinTheirTables) {
  auto k = pony("Ola", 0);
  // These are the highest entries the reader accepts: 8 for textures, socks, scarf and tattoo, 3
  // for glasses, 4 for tail and mane. They have to pass without a line.
  k->aktywnaTexturaWlosow = k->aktywnaTexturaOgona = k->aktywnaTexturaBody = 8;
  k->aktywneOkulary = 3;
  k->aktywnyOgon = k->aktywneWlosy = 4;
  k->aktywneSkarpety = k->aktywnaChusta = k->aktywnyTatuaz = 8;
  const std::string text = save();
  LoadState s = pass1(text, 1);
  auto p = listaKucykow.front();
  EXPECT_EQ(s.in.problems(), 0);
  for (int v : {p->aktywnaTexturaWlosow, p->aktywnaTexturaOgona, p->aktywnaTexturaBody,
                p->aktywneSkarpety, p->aktywnaChusta, p->aktywnyTatuaz})
    EXPECT_EQ(v, 8);
  EXPECT_EQ(p->aktywneOkulary, 3);
  EXPECT_EQ(p->aktywnyOgon, 4);
  EXPECT_EQ(p->aktywneWlosy, 4);

  struct Case {
    const char* key;
    const char* stored;
    // A pointer to the member lets one loop check a different field in each row.
    int TKucyk::*field;
    int want;
    const char* line;
  } cases[] = {
      {"aktywnyOgon", "3.9", &TKucyk::aktywnyOgon, 3, nullptr},
      {"aktywneWlosy", "-0.5", &TKucyk::aktywneWlosy, 0, nullptr},
      // Glasses below 0 are none, as scenario files write them.
      {"aktywneOkulary", "-1.7", &TKucyk::aktywneOkulary, -1, nullptr},
      {"aktywneOkulary", "4", &TKucyk::aktywneOkulary, 3, "4 is outside 0 to 3; 3"},
      {"aktywnaTexturaBody", "12", &TKucyk::aktywnaTexturaBody, 8, "12 is outside 0 to 8; 8"},
      {"aktywnaChusta", "-2", &TKucyk::aktywnaChusta, 0, "-2 is outside 0 to 8; 0"},
      {"aktywnyTatuaz", "9", &TKucyk::aktywnyTatuaz, 8, "9 is outside 0 to 8; 8"},
      {"aktywnyOgon", "5", &TKucyk::aktywnyOgon, 4, "5 is outside 0 to 4; 4"},
      {"aktywnaTexturaWlosow", "1000000000", &TKucyk::aktywnaTexturaWlosow, 8,
       "1000000000 is outside 0 to 8; 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
    // The text to replace must be what the save above wrote for that key, hence 3 for the glasses,
    // 4 for tail and mane and 8 for the others.
    const std::string from =
        std::string(c.key) + "=" +
        (std::string(c.key) == "aktywneOkulary" ? "3.00000000"
         : std::string(c.key) == "aktywnyOgon" || std::string(c.key) == "aktywneWlosy"
             ? "4.00000000"
             : "8.00000000");
    pass1(edit(text, from, std::string(c.key) + "=" + c.stored), 1);
    EXPECT_EQ(listaKucykow.front().get()->*c.field, c.want);
    if (c.line)
      EXPECT_EQ(problems(), std::vector<std::string>{"Profile::Kucyki::Kucyk_0::Texturing::" +
                                                     std::string(c.key) + " " + c.line});
    else
      EXPECT_TRUE(problems().empty());
  }
}

TEST_F(PonyBlockTest, WithoutItsLooksAPonyWearsTheFirstOfEverything) {
  pony("Ola", 0)->aktywnyTatuaz = 5;
  std::string text = save();
  const std::string looks = block(text, "Texturing");
  // The block is taken out with its indentation and closing line, so the groups around it stay
  // well formed. The nine lines reported are then one for each missing key.
  text = edit(text, looks, "");
  pass1(text, 1);
  const auto p = listaKucykow.front();
  EXPECT_EQ(problems().size(), 9u);
  for (int v :
       {p->aktywnaTexturaWlosow, p->aktywnaTexturaOgona, p->aktywnaTexturaBody, p->aktywneOkulary,
        p->aktywnyOgon, p->aktywneWlosy, p->aktywneSkarpety, p->aktywnaChusta, p->aktywnyTatuaz})
    EXPECT_EQ(v, 0);
}

TEST_F(PonyBlockTest, TraitsComeBackExactlyAsStored) {
  auto k = pony("Ola", 0);
  // 150 and -20 have to survive: unlike the looks, traits are not held to a range on loading.
  k->Cechy = {37.25f, 150, -20, 99.94f, 0, 100};
  const std::string text = save();
  pass1(text, 1);
  EXPECT_EQ(listaKucykow.front()->Cechy, k->Cechy);
  // 99.94 has no exact single precision form and is written with nine digits as 99.9400024, which
  // the search text has to repeat.
  pass1(edit(text, "\t\t\t\tUroda=99.9400024\n", ""), 1);
  EXPECT_EQ(problems(), std::vector<std::string>{
                            "Profile::Kucyki::Kucyk_0::Cechy::Uroda does not exist"});
  EXPECT_EQ(listaKucykow.front()->Cechy[3], 0);
  EXPECT_EQ(listaKucykow.front()->Cechy[5], 100);
}

std::vector<int> kinds(const TKucyk& k) {
  std::vector<int> out;
  for (const auto& w : k.listaZachcianek) out.push_back(w->typ);
  return out;
}

TEST_F(PonyBlockTest, WishesComeBackSettledOncePerKindInKindOrder) {
  auto k = pony("Ola", 0);
  // Kind 3 is asked for twice and has to come back once. The file has one flag for each kind, so
  // neither the number of wishes nor the order they were added in can be stored, and loading gives
  // them in kind order.
  for (int kind : {20, 3, 1, 3, 21, 25, 26, 27}) k->dodajGotowa(kind);
  k->usunZachcianke(1);  // fading out, still held
  const std::string text = save();
  pass1(text, 1);
  const auto& p = *listaKucykow.front();
  EXPECT_EQ(kinds(p), (std::vector<int>{1, 3, 20, 21, 25, 26, 27}));
  // The wish of kind 1 was fading out when saved. Its flag was still written as 1, so it comes
  // back fully shown with no trace of the fading.
  for (const auto& w : p.listaZachcianek) {
    EXPECT_EQ(w->b, 1);
    EXPECT_EQ(w->zanika, 0);
    EXPECT_EQ(w->nad_glowa, 0);
  }
  EXPECT_FALSE(p.aktywnaZachcianka);
}

TEST_F(PonyBlockTest, OnlyAFlagThatReadsAsOneGivesAWish) {
  pony("Ola", 0);
  const std::string text = save();
  // The flag is compared with 1 after it has been read in single precision. 0.99999999 and
  // 1.00000005 both round to exactly 1 there, while 0.9999999 lands on a neighbouring value below
  // 1 and gives no wish.
  struct Case {
    const char* stored;
    bool wish;
  } cases[] = {{"1", true},          {"1.0", true},        {"0.99999999", true},
               {"1.00000005", true}, {"0.9999999", false}, {"2", false},
               {"-1", false},        {"0.5", false},       {"\"ja\"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    pass1(edit(text, "Smutek=0.00000000", std::string("Smutek=") + c.stored), 1);
    EXPECT_EQ(kinds(*listaKucykow.front()), c.wish ? std::vector<int>{20} : std::vector<int>{});
  }
  // The reader's spelling differs from the writer's only in case.
  pass1(edit(text, "biblioteka=0.00000000", "BIBLIOTEKA=1"), 1);
  EXPECT_EQ(kinds(*listaKucykow.front()), std::vector<int>{25});
}

TEST_F(PonyBlockTest, APonyCaughtEnteringTheParkStaysAtHome) {
  // The first action alone decides, by exact comparison. On a match akcja becomes "noaction", the
  // place becomes NIGDZIE and 1000 is added to czasPobytu; akcja2 stays as it was, even when it
  // says "wchodziDoParku". A capital or a trailing blank is enough to miss the match.
  struct Case {
    const char* akcja;
    const char* akcja2;
    const char* place;
    const char* wantAkcja;
    const char* wantPlace;
    int wantStay;
  } cases[] = {
      {"wchodziDoParku", "wchodziDoParku", "PARK", "noaction", "NIGDZIE", 1000},
      {"wchodziDoParku", "spi", "FARMA", "noaction", "NIGDZIE", 1000},
      // Strangers walk into the park with "goto": that is not reset.
      {"goto", "wchodziDoParku", "PARK", "goto", "PARK", 0},
      {"WchodziDoParku", "noaction", "PARK", "WchodziDoParku", "PARK", 0},
      {"wchodziDoParku ", "noaction", "PARK", "wchodziDoParku ", "PARK", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.akcja);
    wyczyscKucyki();
    auto k = pony("Ola", 0);
    k->akcja = c.akcja;
    k->akcja2 = c.akcja2;
    k->lokalizacja = c.place;
    pass1(save(), 1);
    const auto& p = *listaKucykow.front();
    EXPECT_EQ(p.akcja, c.wantAkcja);
    EXPECT_EQ(p.akcja2, c.akcja2);
    EXPECT_EQ(p.lokalizacja, c.wantPlace);
    EXPECT_EQ(p.czasPobytu, c.wantStay);
    // The player's pony gets its model wherever it is.
    EXPECT_EQ(manager3d->builds.back(), &p);
  }
}

// The 1000 minutes go on a saved stamp of any size as the clock's 32-bit stamps go: past the
// int's end they wrap. The stamp passes through single precision first (2147483000 reads
// 2147483008) and one beyond the int reads as its end.
TEST_F(PonyBlockTest, ThePonyCaughtEnteringTheParkWrapsAStampNearTheIntsEnd) {
  // Near the int's end a float moves in steps of 128. 2147482647 reads 2147482624, and 1000 more
  // is 2147483624, which still fits. 2147483000 reads 2147483008, and the sum 2147484008 less
  // 4294967296 is -2147483288. 2147483647 rounds up past the int, reads as its end again and wraps
  // to -2147482649.
  struct Case {
    const char* saved;
    int stay;
  } cases[] = {{"2147482647", 2147483624},
               {"2147483000", -2147483288},
               {"2147483647", -2147482649},
               {"-2147483648", -2147482648}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    wyczyscKucyki();
    auto k = pony("Ola", 0);
    k->akcja = k->akcja2 = "wchodziDoParku";
    pass1(edit(save(), "czasPobytu=0.00000000", std::string("czasPobytu=") + c.saved), 1);
    EXPECT_EQ(listaKucykow.front()->czasPobytu, c.stay);
  }
}

TEST_F(PonyBlockTest, LoadingTwiceLeavesNoModelBehind) {
  meshes();
  testutil::writeFile(saveFile("a.prof"), testutil::readFile(kFixture));
  // The load runs through LoadProfile with three steps set here: the first does no more than
  // supply the count of three ponies, and the other two are the real pony passes.
  saveSteps().wczytajPodstawy = [](LoadState& s) { s.liczbaKucykow = 3; };
  saveSteps().wczytajKucyki = wczytajKucyki;
  saveSteps().wczytajRelacje = wczytajRelacje;
  TProfile p;
  p.fileName = "a.prof";
  p.LoadProfile(0, 0, 0);
  ASSERT_EQ(listaKucykow.size(), 3u);
  // Shows that the first load did build a model. Without one, the equal entity counts below would
  // prove nothing.
  EXPECT_TRUE(at(0)->mesh);
  const std::size_t entities = TEntity::entity_list.size();
  p.LoadProfile(0, 0, 0);
  ASSERT_EQ(listaKucykow.size(), 3u);
  // The second load makes its ponies and models anew, so the count stays the same only if those of
  // the first were freed.
  EXPECT_EQ(TEntity::entity_list.size(), entities);
}

TEST_F(PonyBlockTest, ThePlayersPonyGetsAModelBuiltFromItsLooks) {
  meshes();
  auto k = pony("Ola", 0);
  k->lokalizacja = "FARMA";
  k->aktywneOkulary = 2;
  k->aktywnyOgon = 1;
  pass1(save(), 1);
  const auto& p = *listaKucykow.front();
  ASSERT_TRUE(p.mesh);
  // The glasses are a separate entity hung on the body's mesh; a parent left over from an earlier
  // build would show here.
  EXPECT_EQ(GetParent(p.okulary), p.mesh);
  EXPECT_EQ(p.aktywneOkulary, 2);
  EXPECT_EQ(p.aktywnyOgon, 1);
}

// The model's size follows the age read back, whatever size the builder is asked for.
TEST_F(PonyBlockTest, ThePlayersPonyIsSizedByItsAge) {
  meshes();
  const struct {
    int wiek;
    float scale;
  } cases[] = {{9, 0.18f}, {10, 0.25f}, {12, 0.25f}, {25, 0.25f}, {26, 0.3f}};
  // The rows stand on the two limits: 9 gives the small size, 10 to 25 the middle one and 26 the
  // large one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wiek);
    wyczyscKucyki();
    pony("Ola", 0)->wiek = c.wiek;
    pass1(save(), 1);
    const auto& p = *listaKucykow.front();
    EXPECT_EQ(p.wiek, c.wiek);
    ASSERT_TRUE(p.mesh);
    EXPECT_FLOAT_EQ(p.mesh->sx, c.scale);
    EXPECT_FLOAT_EQ(p.mesh->sz, c.scale);
  }
}

// A stranger keeps the neighbour's farm it comes from, 0 when the file has none, and says
// so; the player's own ponies belong to none.
TEST_F(PonyBlockTest, OnlyStrangersKeepTheirFarmNumber) {
  // The pony is saved with farm 7 in each row. A stranger gets 7 back, or 0 when the key was cut
  // from the text, and a line tells so. The player's pony gets -1 although the file says 7, and no
  // line.
  const struct {
    int obcy;
    bool keyKept;
    int want;
    const char* line;
  } cases[] = {{1, true, 7, "NUMER FARMY : Ola - 7"},
               {1, false, 0, "NUMER FARMY : Ola - 0"},
               {0, true, -1, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    wyczyscKucyki();
    pony("Ola", c.obcy)->numerFarmy = 7;
    std::string text = save();
    if (!c.keyKept) text = edit(text, "NumerFarmy=7.00000000", "");
    pass1(text, 1);
    const auto& p = *listaKucykow.front();
    EXPECT_EQ(p.obcy, c.obcy);
    EXPECT_EQ(p.numerFarmy, c.want);
    if (c.line)
      EXPECT_NE(std::find(printed.begin(), printed.end(), c.line), printed.end());
    else
      EXPECT_FALSE(printedStart("NUMER FARMY : "));
  }
}

// ---- pass 2 ----

TEST_F(PonyBlockTest, TargetsAndPartnersFindTheirPoniesAndObjectsAgain) {
  // The bed and the trough have the same place and number, and shower and brush share a place. The
  // letter at the start of a reference therefore has to choose the list to search: specjale,
  // listaKolektorow, podlogi or konstrukcje.
  auto shower = std::make_shared<TObiekt>(31, 100, 200);
  auto brush = std::make_shared<TObiekt>(32, 100, 200);
  auto coin = std::make_shared<TObiekt>(5, 40, 60);
  auto bed = std::make_shared<TObiekt>(12, 300, 450);
  auto trough = std::make_shared<TObiekt>(12, 300, 450);
  farma->specjale = {brush, shower};
  farma->listaKolektorow = {coin};
  farma->podlogi = {bed};
  farma->konstrukcje = {trough};
  auto food = std::make_shared<TZywnosc>();
  food->id = 7;
  struct Case {
    ObjRef target;
    const char* akcja2;
    bool meal;
  } cases[] = {{shower, "prysznic", false},
               {brush, "szczotka", false},
               {coin, "idzieZbierac", false},
               {bed, "spi", false},
               {trough, "wpieprza", true}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto k = pony("P" + std::to_string(i), 0);
    k->x = static_cast<float>(i);
    k->dPrzedmiot = cases[i].target;
    k->akcja2 = cases[i].akcja2;
    // Eating is written as a reference only when a food goes with it; without one the trough's
    // pony would be saved with no target.
    if (cases[i].meal) k->dJedzenie = food;
  }
  auto mira = pony("Mira", 1);
  // The id is made from 412 in the file, and the loaded pony stands at 412, so the reference still
  // finds it although the fraction is lost.
  mira->x = 412.5f;
  auto tosia = pony("Tosia", 0);
  mira->dPrzedmiot = tosia;
  tosia->dPrzedmiot = mira;
  tosia->oswiadczyny = mira;
  const std::string text = save();
  // The farm's objects come back free from the farm block.
  for (const auto& o : {shower, brush, coin, bed, trough}) o->uzywany = 0;

  LoadState s = load(text, 7, {"P0", "P1", "P2", "P3", "P4", "Mira", "Tosia"});
  // The meal's food is no article of this test's empty catalogue; the references report nothing.
  for (const auto& l : problems()) EXPECT_EQ(l.find("Akction"), std::string::npos) << l;
  ASSERT_EQ(listaKucykow.size(), 7u);
  EXPECT_EQ(at(0)->dPrzedmiot.as<TObiekt>(), shower);
  EXPECT_EQ(at(1)->dPrzedmiot.as<TObiekt>(), brush);
  // A bed and a trough with the same key: each reference searches its own list.
  EXPECT_EQ(at(2)->dPrzedmiot.as<TObiekt>(), coin);
  EXPECT_EQ(at(3)->dPrzedmiot.as<TObiekt>(), bed);
  EXPECT_EQ(at(4)->dPrzedmiot.as<TObiekt>(), trough);
  // Equipment, beds and troughs in use are not offered to another pony; collectables
  // carry no such flag.
  EXPECT_EQ(brush->uzywany, 1);
  EXPECT_EQ(shower->uzywany, 1);
  EXPECT_EQ(coin->uzywany, 0);
  EXPECT_EQ(bed->uzywany, 1);
  EXPECT_EQ(trough->uzywany, 1);
  // Mira's group comes before Tosia's, so this link points forwards in the file and the one below
  // points backwards.
  EXPECT_EQ(at(5)->dPrzedmiot.as<TKucyk>(), at(6));
  EXPECT_EQ(at(6)->dPrzedmiot.as<TKucyk>(), at(5));
  EXPECT_EQ(at(6)->oswiadczyny, at(5));
  EXPECT_FALSE(at(5)->oswiadczyny);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(at(i)->oswiadczyny);
}

TEST_F(PonyBlockTest, ReferencesThatFindNothingLeaveNoneWithALine) {
  pony("Ola", 0);
  pony("Mira", 0);
  farma->podlogi = {std::make_shared<TObiekt>(12, 300, 450)};
  const std::string text = save();
  const std::string akc = "Profile::Kucyki::Kucyk_0::Akction::dPrzedmiot ";
  // The pony's id has to match as a whole: Mira#1 misses a pony standing at 0. "J- 4 300-450-12"
  // finds nothing although such an object exists, because it is in podlogi and a meal's place is
  // looked for elsewhere. The cut forms "L- " and "L" count as object references that find
  // nothing, while a small "k" is no reference at all.
  struct Case {
    const char* ref;
    const char* line;
  } cases[] = {
      {"", nullptr},
      {"K- Mira#0#0#0#0#0", nullptr},
      {"K- Mira#1#0#0#0#0", "names no pony (\"K- Mira#1#0#0#0#0\"); none"},
      {"L- 300-450-12", nullptr},
      {"L- 300-450-13", "names no farm object (\"L- 300-450-13\"); none"},
      {"J- 4 300-450-12", "names no farm object (\"J- 4 300-450-12\"); none"},
      {"Z- 300-450-12", "names no farm object (\"Z- 300-450-12\"); none"},
      {"L- ", "names no farm object (\"L- \"); none"},
      {"L", "names no farm object (\"L\"); none"},
      {"k- Mira#0#0#0#0#0", "is no reference (\"k- Mira#0#0#0#0#0\"); none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ref);
    LoadState s = load(edit(text, "dPrzedmiot=\"\"", "dPrzedmiot=\"" + std::string(c.ref) + "\""),
                       2, {"Ola", "Mira"});
    // A target is expected just where the row has a reference and no line; the empty reference
    // gives neither target nor line.
    EXPECT_EQ(static_cast<bool>(at(0)->dPrzedmiot), c.line == nullptr && *c.ref != 0);
    if (c.line)
      EXPECT_EQ(problems(), std::vector<std::string>{akc + c.line});
    else
      EXPECT_TRUE(problems().empty());
  }
  // The partner's line spells the groups in small letters, unlike the target's path above. The
  // comparison is exact, so the two prefixes cannot be shared.
  const std::string partner = "Profile::kucyki::kucyk_0::Akction::oswiadczyny ";
  struct Partner {
    const char* stored;
    bool found;
    const char* line;
  } partners[] = {
      {"null", false, nullptr},
      {"NULL", false, nullptr},
      {"Mira#0#0#0#0#0", true, nullptr},
      {"Mira#0#0#0#0#1", false, "names no pony (\"Mira#0#0#0#0#1\"); none"},
  };
  for (const Partner& c : partners) {
    SCOPED_TRACE(c.stored);
    load(edit(text, "oswiadczyny=\"null\"", "oswiadczyny=\"" + std::string(c.stored) + "\""), 2,
         {"Ola", "Mira"});
    EXPECT_EQ(at(0)->oswiadczyny, c.found ? at(1) : nullptr);
    if (c.line)
      EXPECT_EQ(problems(), std::vector<std::string>{partner + c.line});
    else
      EXPECT_TRUE(problems().empty());
  }
}

TEST_F(PonyBlockTest, TwoPoniesWithOneIdentityAreFoundAsTheFirst) {
  pony("Ola", 0)->x = 3.2f;
  // 3.2 and 3.7 are both cut to 3, so the two ponies have the same id, "Ola#3#0#0#0#0". Ula is
  // linked to the second, and the search in list order ends at the first.
  pony("Ola", 0)->x = 3.7f;
  auto k = pony("Ula", 0);
  k->dPrzedmiot = at(1);
  k->oswiadczyny = at(1);
  load(save(), 3, {"Ola", "Ola", "Ula"});
  EXPECT_EQ(at(2)->dPrzedmiot.as<TKucyk>(), at(0));
  EXPECT_EQ(at(2)->oswiadczyny, at(0));
}

// ---- names the reader has to cope with ----

TEST_F(PonyBlockTest, NamesWithBlanksQuotesAndBackslashesAreFoundAgain) {
  // After "K- " the rest of the text belongs to the id, blanks included: a reader that split "K- A
  // B C#-42#0#0#90#0" at blanks would look for the wrong pony. The last three names hold the
  // characters that the file has to escape.
  for (const char* nm : {"Mira Rose", "A B C", "Ala Ma\"K\\", "\"", "\\ x"}) {
    SCOPED_TRACE(nm);
    wyczyscKucyki();
    auto named = pony(nm, 0);
    named->x = -42.9f;
    named->yr = 90;
    auto other = pony("Ola", 0);
    other->dPrzedmiot = named;
    other->oswiadczyny = named;
    named->dPrzedmiot = other;
    const std::string text = save();
    const std::string akc = block(block(block(text, "Kucyki"), "Kucyk_1"), "Akction");
    std::string quoted;
    for (char c : std::string(nm)) {
      // Builds the form expected in the file, where a quote or a backslash inside a text gets a
      // backslash in front.
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    EXPECT_EQ(valueOf(block(block(text, "Kucyki"), "Kucyk_0"), "id"),
              "\"" + quoted + "#-42#0#0#90#0\"");
    EXPECT_EQ(valueOf(akc, "dPrzedmiot"), "\"K- " + quoted + "#-42#0#0#90#0\"");
    EXPECT_EQ(valueOf(akc, "oswiadczyny"), "\"" + quoted + "#-42#0#0#90#0\"");
    LoadState s = load(text, 2, {nm, "Ola"});
    EXPECT_EQ(s.in.problems(), 0);
    EXPECT_EQ(at(1)->dPrzedmiot.as<TKucyk>(), at(0));
    EXPECT_EQ(at(1)->oswiadczyny, at(0));
    EXPECT_EQ(at(0)->dPrzedmiot.as<TKucyk>(), at(1));
  }
}

// ---- damaged files ----

// A pony group that is missing is a pony lost: none is made in its place, the ponies after
// it are read and find their partners again, and the pass ends with the last group the file
// holds, whatever the count says. Groups past the ponies one load makes are lost too.
TEST_F(PonyBlockTest, AMissingPonyGroupIsALossAndNoPonyIsMadeForIt) {
  auto ola = pony("Ola", 0);
  pony("Ula", 0);
  pony("Ela", 0)->oswiadczyny = ola;
  const std::string text = save();
  // The renamed groups no longer count as ponies, since Kucyk_x has no number and Konik_0 another
  // name. In the last text Ula's group gets the number 9998, so it is read after Ela's, which
  // changes the order of the names.
  const std::string noUla = edit(text, "\t\tKucyk_1{", "\t\tKucyk_x{");
  const std::string noOla = edit(text, "\t\tKucyk_0{", "\t\tKonik_0{");
  const std::string farApart = edit(text, "\t\tKucyk_1{", "\t\tKucyk_9998{");
  struct Case {
    const char* what;
    std::string text;
    int count;
    std::vector<std::string> names;
    // `saved` is the highest group number in the file plus one and not the number of groups: three
    // groups with the last at 9998 give 9999. That is why a gap shows up as `read` being smaller.
    int read, saved;
    const char* line;  // the block's own line, "" for none
    // Rows that leave this out use the normal bound; the others lower it to 1, 2 or 3 so that
    // three groups are enough to reach it.
    int limit = kMaxPoniesLoaded;
  } cases[] = {
      {"whole", text, 3, {"Ola", "Ula", "Ela"}, 3, 3, ""},
      {"the middle group renamed", noUla, 3, {"Ola", "Ela"}, 2, 3,
       "Profile::Kucyki::Kucyk_1 is missing; no pony made"},
      {"the first group renamed", noOla, 3, {"Ula", "Ela"}, 2, 3,
       "Profile::Kucyki::Kucyk_0 is missing; no pony made"},
      {"groups far apart", farApart, 10000, {"Ola", "Ela", "Ula"}, 3, 9999,
       "Profile::Kucyki::Kucyk_3 to Kucyk_9997 are missing; no pony made"},
      {"a count beyond the groups", text, 5, {"Ola", "Ula", "Ela"}, 3, 3,
       "Profile::LiczbaKucykow is 5, but the last pony group within it is Kucyk_2; no pony made "
       "for the numbers after it"},
      {"a count of the cap over three groups", text, 10000, {"Ola", "Ula", "Ela"}, 3, 3,
       "Profile::LiczbaKucykow is 10000, but the last pony group within it is Kucyk_2; no pony "
       "made for the numbers after it"},
      {"a count short of the groups", text, 2, {"Ola", "Ula"}, 2, 3,
       "Profile::Kucyki::Kucyk_2 lies past the pony count 2; 1 pony groups not read"},
      {"no count", text, 0, {}, 0, 3,
       "Profile::Kucyki::Kucyk_0 lies past the pony count 0; 3 pony groups not read"},
      {"the lowest count", text, -2147483647 - 1, {}, 0, 3,
       "Profile::Kucyki::Kucyk_0 lies past the pony count 0; 3 pony groups not read"},
      {"a count and no group", "", 10000, {}, 0, 0,
       "Profile::LiczbaKucykow is 10000, but no pony group is within it; no pony made for the "
       "numbers after it"},
      {"groups past the bound", text, 3, {"Ola", "Ula"}, 2, 3,
       "Profile::Kucyki::Kucyk_2 lies past the 2 ponies one load makes; 1 pony groups not read",
       2},
      // The groups missing past the bound are not looked for.
      {"a gap and groups far apart past the bound", farApart, 10000, {"Ola"}, 1, 9999,
       "Profile::Kucyki::Kucyk_2 lies past the 1 ponies one load makes; 2 pony groups not read",
       1},
      {"groups within the bound", text, 3, {"Ola", "Ula", "Ela"}, 3, 3, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveSteps().ponyLimit = c.limit;
    LoadState s = pass1(c.text, c.count);
    std::vector<std::string> names;
    for (const auto& k : listaKucykow) names.push_back(k->imie);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(s.poniesRead, c.read);
    EXPECT_EQ(s.poniesSaved, c.saved);
    // A loss has to be counted exactly in the rows that expect a line, so the count and the
    // message cannot drift apart.
    EXPECT_EQ(s.in.losses() > 0, *c.line != 0);
    if (*c.line) {
      const auto lines = problems();
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
    }
    // Whatever the count, the lines follow what the file holds.
    EXPECT_LE(problems().size(), 3u);
    // Pass 2 reads each pony's own group: Ela's partner is Ola wherever they stand.
    wczytajRelacje(s);
    std::shared_ptr<TKucyk> olaRead, elaRead;
    for (const auto& k : listaKucykow) {
      if (k->imie == "Ola") olaRead = k;
      if (k->imie == "Ela") elaRead = k;
    }
    // In the row without Ola's group olaRead stays null, and the check then asks that Ela has no
    // partner.
    if (elaRead) {
      EXPECT_EQ(elaRead->oswiadczyny, olaRead);
    }
  }
  // The limit lives in the shared steps and would otherwise stay at the last row's 3.
  saveSteps().ponyLimit = kMaxPoniesLoaded;
  // Neither groups nor a count: nothing is lost.
  const LoadState none = pass1("", 0);
  EXPECT_EQ(none.in.losses(), 0);
  EXPECT_EQ(none.poniesSaved, 0);
}

// A place is read as it stands however far out (the pony's id is made from it); x and z
// become whole numbers, past the int's range its nearer end, as the id cuts them. Only a
// coordinate that is no finite number reads 0, with a line.
TEST_F(PonyBlockTest, APositionIsReadAsItStandsAndOnlyNoNumberReadsZero) {
  pony("Ola", 0)->x = 5;
  const std::string text = save();
  // x and z are cut to an int and held at its ends, so 1e34 becomes 2147483647, which as a float
  // is 2147483648. y does not go through an int and keeps 1e34. The texts "nan" and "inf" read 0
  // with one line each and leave the third coordinate alone.
  struct Case {
    const char* stored;
    float x, y, z;
    std::vector<std::string> lines;
  } cases[] = {
      {"1000000,-1000000,999999.9", 1000000, -1000000, 999999, {}},
      {"1000001,0.5,-2000000.7", 1000001, 0.5f, -2000000, {}},
      {"2147483520,1.00000000e+34,-2147483520", 2147483520.0f, 1e34f, -2147483520.0f, {}},
      {"1.00000000e+34,-1.00000000e+32,-1.00000000e+32", 2147483648.0f, -1e32f, -2147483648.0f,
       {}},
      {"\"nan\",\"inf\",3",
       0,
       0,
       3,
       {"Profile::Kucyki::Kucyk_0::Lokalizacja::Position is not a finite number; 0.00000000",
        "Profile::Kucyki::Kucyk_0::Lokalizacja::Position is not a finite number; 0.00000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    pass1(edit(text, "Position=5.00000000,0.00000000,0.00000000",
               std::string("Position=") + c.stored),
          1);
    ASSERT_EQ(listaKucykow.size(), 1u);
    EXPECT_EQ(listaKucykow.front()->x, c.x);
    EXPECT_EQ(listaKucykow.front()->y, c.y);
    EXPECT_EQ(listaKucykow.front()->z, c.z);
    EXPECT_EQ(problems(), c.lines);
  }
}

// A screen position the game works out lies within about 860 million either way, even for a
// pony placed past the int's range; one beyond a billion is damage, and reads the nearer end
// with a line, so its sums with a view stay in an int.
TEST_F(PonyBlockTest, AScreenPositionBeyondWhereTheGameCanPutAPonyReadsTheNearerEnd) {
  auto k = pony("Ola", 0);
  k->screenx = 5;
  k->screeny = 7;
  const std::string text = save();
  const std::string line = "Profile::Kucyki::Kucyk_0::Lokalizacja::ScreenPosition is ";
  // The value passes two limits in turn, and each one reports. 1e10 is first held at the int's
  // end, 2147483647, and then at 1000000000, which makes two lines; -1000000128 fits an int and
  // gives one. A billion itself passes either way.
  struct Case {
    const char* stored;
    int x, y;
    std::vector<std::string> lines;
  } cases[] = {
      {"1000000000,-1000000000", 1000000000, -1000000000, {}},
      {"1.00000000e+10,-1000000128",
       1000000000,
       -1000000000,
       {line + "too large; 2147483647",
        line + "2147483647, outside -1000000000 to 1000000000; 1000000000",
        line + "-1000000128, outside -1000000000 to 1000000000; -1000000000"}},
      {"-1.00000000e+34,\"nan\"",
       -1000000000,
       0,
       {line + "too small; -2147483648",
        line + "-2147483648, outside -1000000000 to 1000000000; -1000000000",
        line + "not a number; 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    pass1(edit(text, "ScreenPosition=5.00000000,7.00000000",
               std::string("ScreenPosition=") + c.stored),
          1);
    ASSERT_EQ(listaKucykow.size(), 1u);
    EXPECT_EQ(listaKucykow.front()->screenx, c.x);
    EXPECT_EQ(listaKucykow.front()->screeny, c.y);
    EXPECT_EQ(problems(), c.lines);
  }
  // Where the game puts a pony sent past the int's range, its save reads back as it stands.
  wyczyscKucyki();
  k = pony("Ola", 0);
  k->x = 1e34f;
  k->z = -1e34f;
  k->makeScreenCoords();
  const int x = k->screenx, y = k->screeny;
  EXPECT_GT(std::abs(x), 800000000);
  // The screen point worked out for such a pony lies under the billion, so it must come back
  // without a line.
  pass1(save(), 1);
  // Saved in single precision, as every number of a save is.
  EXPECT_EQ(listaKucykow.front()->screenx, static_cast<int>(static_cast<float>(x)));
  EXPECT_EQ(listaKucykow.front()->screeny, static_cast<int>(static_cast<float>(y)));
  EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(PonyBlockTest, AParkMapThatDoesNotExistReadsTheFirst) {
  pony("Ola", 0)->numerMiejsca = 1;
  const std::string text = save();
  // 1 and 2 are accepted in other tests, while 3 and -1 are not. A map out of range reads 0 and
  // not the nearest one, unlike the looks.
  for (const char* stored : {"3", "-1", "1000000000000"}) {
    SCOPED_TRACE(stored);
    pass1(edit(text, "numerMiejsca=1.00000000", std::string("numerMiejsca=") + stored), 1);
    EXPECT_EQ(listaKucykow.front()->numerMiejsca, 0);
    ASSERT_FALSE(problems().empty());
    // The last line is checked because a number too large for an int may be reported once for its
    // size before the map's own line comes.
    EXPECT_NE(problems().back().find("numerMiejsca"), std::string::npos);
    EXPECT_NE(problems().back().find("is no park map; 0"), std::string::npos);
  }
}

TEST_F(PonyBlockTest, AnEmptyPonyGroupGivesAPonyOfDefaultsAndALinePerKey) {
  pony("Ola", 0);
  const std::string text = save();
  const std::string group = block(text, "Kucyk_0");
  pass1(edit(text, group, "\t\tKucyk_0{\n\t\t}\n"), 1);
  ASSERT_EQ(listaKucykow.size(), 1u);
  const auto& p = *listaKucykow.front();
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.lokalizacja, "");
  EXPECT_EQ(p.akcja, "");
  EXPECT_FALSE(p.emotRozmowy);
  EXPECT_TRUE(p.listaZachcianek.empty());
  // Three coordinates, place, three turns, two screen values, ring place, park map,
  // two actions, two counters, nine looks, six traits, thirty wishes, the bubble's flag
  // (the identity and history groups report their own).
  std::size_t lines = 0;
  // Picks the lines by the group name in their path, which ends at the first blank, and counts
  // them. A key with several numbers gives a line for each, so Position alone gives three, and the
  // total comes to 61.
  for (const auto& l : problems()) {
    const std::string at = l.substr(0, l.find(' '));
    bool ours = false;
    for (const char* g : {"::Lokalizacja::", "::Akction::", "::Texturing::", "::Cechy::",
                          "::Emocje::", "Kucyk_0::lokacja", "Kucyk_0::numerMiejsca"})
      ours = ours || at.find(g) != std::string::npos;
    if (!ours) continue;
    ++lines;
    EXPECT_NE(l.find(" does not exist"), std::string::npos) << l;
  }
  EXPECT_EQ(lines, 3u + 1 + 3 + 2 + 1 + 1 + 2 + 2 + 9 + 6 + 30 + 1);
}

TEST_F(PonyBlockTest, TheFixtureCutAnywhereLoadsWithoutFault) {
  const std::string whole = testutil::readFile(kFixture);
  ASSERT_FALSE(whole.empty());
  // Cuts fall inside names, numbers, quotes and groups. The first cut leaves an empty text, and
  // the count stays 3 throughout, so the passes are asked for ponies the text no longer holds. The
  // second pass runs on whatever the first one made.
  for (std::size_t cut = 0; cut <= whole.size(); cut += 64) {
    SCOPED_TRACE(cut);
    LoadState s = pass1(whole.substr(0, cut), 3);
    wczytajRelacje(s);
    EXPECT_LE(listaKucykow.size(), 3u);
  }
  load(whole, 3, {"Mira", "Tosia", "Iskra"});
  EXPECT_EQ(listaKucykow.size(), 3u);
}

// ---- round trips ----

TEST_F(PonyBlockTest, TheFixtureLoadsAndSavesToTheSamePonyBlock) {
  const std::string whole = testutil::readFile(kFixture);
  LoadState s = load(whole, 3, {"Mira", "Tosia", "Iskra"});
  EXPECT_EQ(s.in.problems(), 0);
  ASSERT_EQ(listaKucykow.size(), 3u);
  EXPECT_EQ(at(0)->dPrzedmiot.as<TKucyk>(), at(1));
  EXPECT_EQ(at(1)->dPrzedmiot.as<TKucyk>(), at(0));
  EXPECT_EQ(at(1)->oswiadczyny, at(0));
  ASSERT_TRUE(at(0)->emotRozmowy);
  EXPECT_EQ(kinds(*at(1)), (std::vector<int>{21, 25}));
  // Equal bytes are possible because the fixture holds nothing that loading changes: whole numbers
  // for x, z and the turns, a bubble at rest and no pony on its way into the park.
  EXPECT_EQ(block(save(), "Kucyki"), block(whole, "Kucyki"));
}

TEST_F(PonyBlockTest, ASecondSaveOfALoadedGameIsTheSameAsTheFirst) {
  // Made without pony(), so it is not in the list and is not saved. References to it are written
  // with its id, and after loading they find nothing.
  auto ghost = std::make_shared<TKucyk>();
  ghost->imie = "Duch";
  auto a = pony("Ala", 0);
  a->lokalizacja = "FARMA";
  a->x = 100.75f;
  a->y = 2.5f;
  a->z = -3.5f;
  a->yr = 45.9f;
  a->xPom = 7.5f;
  a->zrPom = 12;
  a->numerFarmy = 5;
  a->rodzajRozmowy = "komplement";
  a->akcja = "goto";
  a->akcja2 = "rozmawia";
  auto e = std::make_shared<TZachcianka>();
  e->typ = 4;
  // One step of 0.01 would pass the target, so the value stops at 1 and stays there, which lets
  // the later saves agree.
  e->b = 0.995f;
  e->db = 1;
  e->scale = e->dscale = 1;
  e->y = 30;
  a->emotRozmowy = e;
  a->Cechy = {1.5f, 2, 3, 4, 5, 106};
  a->dodajGotowa(21);
  a->dodajGotowa(2);
  a->dPrzedmiot = ghost;
  a->oswiadczyny = ghost;
  auto b = pony("Bea", 0);
  b->lokalizacja = "PARK";
  b->akcja = "wchodziDoParku";
  b->akcja2 = "wchodziDoParku";
  b->x = -0.5f;
  b->dPrzedmiot = a;

  const std::string save1 = save();
  load(save1, 2, {"Ala", "Bea"});
  const std::string save2 = save();
  load(save2, 2, {"Ala", "Bea"});
  const std::string save3 = save();
  // The first load may change things: fractions are cut, the walk target is dropped and lost links
  // are cleared. Saving and loading once more must change nothing further.
  EXPECT_EQ(save3, save2);

  // a1 is the block from before the load and a2 the one after it; the pairs below show which
  // values the file held and the reader did not keep.
  const std::string a1 = block(block(save1, "Kucyki"), "Kucyk_0");
  const std::string a2 = block(block(save2, "Kucyki"), "Kucyk_0");
  const std::string b2 = block(block(save2, "Kucyki"), "Kucyk_1");
  EXPECT_EQ(valueOf(block(a2, "Lokalizacja"), "Position"), "100.000000,2.50000000,-3.00000000");
  EXPECT_EQ(valueOf(block(a2, "Lokalizacja"), "Rotation"), "0.00000000,45.0000000,0.00000000");
  EXPECT_EQ(valueOf(block(a1, "Lokalizacja"), "PomPosition"), "7.00000000,0.00000000,0.00000000");
  EXPECT_EQ(valueOf(block(a2, "Lokalizacja"), "PomPosition"), "0.00000000,0.00000000,0.00000000");
  EXPECT_EQ(valueOf(block(a2, "Lokalizacja"), "PomRotation"), "0.00000000,0.00000000,0.00000000");
  EXPECT_EQ(valueOf(block(a2, "Lokalizacja"), "NumerFarmy"), "-1.00000000");
  EXPECT_EQ(valueOf(block(a2, "Akction"), "dX"), "100.000000");
  EXPECT_EQ(valueOf(block(a2, "Akction"), "dZ"), "-3.00000000");
  EXPECT_EQ(valueOf(block(a2, "Akction"), "rodzajRozmowy"), "\"\"");
  EXPECT_EQ(valueOf(block(a1, "Akction"), "dPrzedmiot"), "\"K- Duch#0#0#0#0#0\"");
  EXPECT_EQ(valueOf(block(a2, "Akction"), "dPrzedmiot"), "\"\"");
  EXPECT_EQ(valueOf(block(a1, "Akction"), "oswiadczyny"), "\"Duch#0#0#0#0#0\"");
  EXPECT_EQ(valueOf(block(a2, "Akction"), "oswiadczyny"), "\"null\"");
  EXPECT_EQ(valueOf(block(block(a1, "Akction"), "emotRozmowy"), "b"), "0.995000005");
  EXPECT_EQ(valueOf(block(block(a2, "Akction"), "emotRozmowy"), "b"), "1.00000000");
  EXPECT_EQ(valueOf(block(a2, "Cechy"), "Komfort"), "106.000000");
  EXPECT_EQ(valueOf(block(a2, "Emocje"), "Kwiaty"), "1.00000000");
  EXPECT_EQ(valueOf(block(a2, "Emocje"), "Sennosc"), "1.00000000");
  EXPECT_EQ(valueOf(b2, "Lokacja"), "\"NIGDZIE\"");
  EXPECT_EQ(valueOf(b2, "id"), "\"Bea#0#0#0#0#0\"");
  EXPECT_EQ(valueOf(block(b2, "Akction"), "akcja"), "\"noaction\"");
  EXPECT_EQ(valueOf(block(b2, "Akction"), "akcja2"), "\"wchodziDoParku\"");
  // Bea's reference is written anew from Ala as loaded, so it carries the cut place, 100 and -3,
  // and the turn 45.
  EXPECT_EQ(valueOf(block(b2, "Akction"), "dPrzedmiot"), "\"K- Ala#100#-3#0#45#0\"");
}

TEST_F(PonyBlockTest, NamesOutsideLatin1SurviveTheFileOnDisk) {
  // The literal is split because a hex escape takes in as many hex digits as follow: written in
  // one piece, the "a" of "ania" would become part of \x81.
  auto lania = pony(
      "\xC5\x81"
      "ania",
      0);
  lania->x = 3;
  auto ala = pony("Ala Ma\"K\\", 0);
  ala->dPrzedmiot = lania;
  ala->oswiadczyny = lania;
  lania->dPrzedmiot = ala;
  lania->oswiadczyny = ala;
  // Repeats the steps of save() but keeps the file object, since SaveTSCFile() needs it and not
  // its text.
  TTSCFile::_Testing = 0;
  auto f = header();
  SaveState st{saveio::Writer(f), profileRecord};
  zapiszKucyki(st);
  TTSCFile::_Testing = 1;
  const std::string path = saveFile("lania.prof");
  ASSERT_EQ(SaveTSCFile(f, path), 0);
  const std::string bytes = testutil::readFile(path);
  ASSERT_GE(bytes.size(), 2u);
  // These two bytes are the mark of little-endian UTF-16, so the name has to survive a change of
  // encoding on the way out and again in decodeText().
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  auto back = CreateTSCFile();
  back->loadFromText(plat::decodeText(bytes));
  EXPECT_EQ(back->lastLoadErrors(), 0);
  // The text is taken from the file parsed back from disk, so the names and references checked
  // below have been through the whole way and not just through memory.
  LoadState s = load(back->saveToText(), 2,
                     {"\xC5\x81"
                      "ania",
                      "Ala Ma\"K\\"});
  EXPECT_EQ(s.in.problems(), 0);
  EXPECT_EQ(at(0)->dPrzedmiot.as<TKucyk>(), at(1));
  EXPECT_EQ(at(0)->oswiadczyny, at(1));
  EXPECT_EQ(at(1)->dPrzedmiot.as<TKucyk>(), at(0));
  EXPECT_EQ(at(1)->oswiadczyny, at(0));
}

}  // namespace

}  // namespace save_ponies_test
