// Damaged copies of the starter files, each read the way the game reads it: empty, cut,
// random, UTF-16 without its mark, every number huge or negative or past the int's range
// either way, every other line gone (texts), and header words huge or negative (meshes,
// pictures, sounds). Each read ends
// at a bounded cost in processor time, output and memory, in something the game plays on
// or in a refusal that names the file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>
#include <stdexcept>

#include "contests/dancing.h"
#include "contests/trofea.h"
#include "contests/wyscigi.h"
#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/kiosk.h"
#include "economy/sklep.h"
#include "engine3d/b3d_loader.h"
#include "engine3d/entity.h"
#include "engine3d/mesh.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/catalogues/run.h"
#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/errors.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "support/cpu_time.h"
#include "support/temp_dir.h"
#include "town/odwiedziny.h"
#include "town/teatr.h"
#include "world/gazeta.h"
#include "world/kariera.h"
#include "world/questy.h"
#include "world/world_time.h"
#include "world/zdazenia.h"

namespace damaged_data_test {

namespace fs = std::filesystem;

namespace {

// ---- damages ----

std::string cut(const std::string& s) { return s.substr(0, s.size() / 2); }

std::string noise(const std::string& s) {
  std::mt19937 rng(54);
  std::string out(std::max<std::size_t>(s.size(), 4096), '\0');
  for (auto& c : out) c = static_cast<char>(rng());
  return out;
}

// Little-endian UTF-16 without the byte-order mark.
std::string utf16(const std::string& s) {
  std::string out;
  for (char c : s) {
    out += c;
    out += '\0';
  }
  return out;
}

std::string everyNumber(const std::string& s, const std::string& by) {
  static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
  return std::regex_replace(s, number, by);
}

std::string everyOtherLine(const std::string& s) {
  std::string out;
  bool keep = true;
  for (std::size_t at = 0; at < s.size();) {
    std::size_t end = s.find('\n', at);
    end = end == std::string::npos ? s.size() : end + 1;
    if (keep) out += s.substr(at, end - at);
    keep = !keep;
    at = end;
  }
  return out;
}

// The four-byte words after the first eight bytes (past the magic), up to byte 72, set.
std::string headerWords(const std::string& s, std::uint32_t v) {
  std::string out = s;
  for (std::size_t at = 8; at + 4 <= std::min<std::size_t>(out.size(), 72); at += 4)
    for (int b = 0; b < 4; ++b) out[at + b] = static_cast<char>((v >> (8 * b)) & 0xff);
  return out;
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> apply;
};

const std::vector<Damage>& textDamages() {
  static const std::vector<Damage> d = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut", cut},
      {"random", noise},
      {"UTF-16 without mark", utf16},
      {"huge numbers", [](const std::string& s) { return everyNumber(s, "2000000000"); }},
      {"negative numbers", [](const std::string& s) { return everyNumber(s, "-2000000000"); }},
      // Past the int's range: each reads the int's nearer end.
      {"numbers past the int", [](const std::string& s) { return everyNumber(s, "10000000000"); }},
      {"numbers below the int",
       [](const std::string& s) { return everyNumber(s, "-10000000000"); }},
      {"missing keys", everyOtherLine},
  };
  return d;
}

const std::vector<Damage>& binaryDamages() {
  static const std::vector<Damage> d = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut", cut},
      {"random", noise},
      {"huge header words", [](const std::string& s) { return headerWords(s, 0x7fffffffu); }},
      {"negative header words", [](const std::string& s) { return headerWords(s, 0xffffffffu); }},
  };
  return d;
}

// ---- readers ----

struct Reader {
  const char* file;  // the starter file, in the game folder
  bool text;
  // Reads the damaged copy at `path` as the game reads the file; throws what the game's
  // reader throws.
  std::function<void(const std::string& path)> read;
};

std::vector<Reader> readers() {
  const auto catalogue = [](const std::string&) { catalogues::Run().read(); };
  const auto scenario = [](const std::string& path) {
    farma->loadFarm(fs::path(path).filename().string());
    EXPECT_LE(listaKucykow.size(), 200u);
  };
  return {
      {"dane/scenario/lang/eng/pastwisko.tsc", true, scenario},
      {"dane/scenario/lang/eng/tutorialscenario.tsc", true, scenario},
      {"dane/lang/eng/rosliny.tsc", true, catalogue},
      {"dane/lang/eng/specPodlogi.tsc", true, catalogue},
      {"dane/lang/eng/zbieranie.tsc", true, catalogue},
      {"dane/lang/eng/dekoracje.tsc", true, catalogue},
      {"dane/lang/eng/sceneria.tsc", true, catalogue},
      {"dane/lang/eng/konstrukcje.tsc", true, catalogue},
      {"dane/lang/eng/plotki.tsc", true, catalogue},
      {"dane/plamy.tsc", true, catalogue},
      {"dane/trawy.tsc", true, catalogue},
      {"dane/podlogi.tsc", true, catalogue},
      {"dane/lang/eng/sprzet.tsc", true, catalogue},
      {"dane/lang/eng/stajnie.tsc", true, catalogue},
      {"dane/lang/eng/trofea.tsc", true, [](const std::string&) { TTrofeum::setup(); }},
      {"dane/lang/eng/kariera.tsc", true,
       [](const std::string&) {
         TZawod::load();
         TOferta::loadAll();
       }},
      {"dane/lang/eng/gazeta.tsc", true, [](const std::string&) { TGazeta().wczytajNewsy(); }},
      {"dane/lang/eng/teatr.tsc", true, [](const std::string&) { TTeatr().setup(); }},
      {"dane/lang/eng/smakolyki.tsc", true, [](const std::string&) { TSmakolyk::loadAll(); }},
      {"dane/lang/eng/artykuly.tsc", true,
       [](const std::string& path) {
         std::string unit;
         readArticles(path, unit);
       }},
      {"dane/lang/eng/odwiedziny.tsc", true, [](const std::string&) { TOdwiedziny::wczytaj(); }},
      {"dane/lang/eng/questyd.tsc", true, [](const std::string&) { TQuestDecyzyjny::loadAll(); }},
      {"dane/lang/eng/zadania.tsc", true, [](const std::string&) { TZdazenie::loadAll(); }},
      {"dane/anims.tsc", true, [](const std::string& path) { TDancing::wczytajRuchy(path); }},
      {"dane/park.tsc", true, [](const std::string& path) { TPark().loadmap(0, path); }},
      {"dane/wesele1.tsc", true, [](const std::string& path) { TWesele().loadmap(path); }},
      {"dane/tor.tsc", true, [](const std::string& path) { TWyscigi().loadMap(path); }},
      {"gfx/3d/kucyk.b3d", false,
       [](const std::string& path) {
         if (auto mesh = LoadAnimB3D(path)) mesh->FreeEntity();
       }},
      {"gfx/cien.png", false, [](const std::string& path) { plat::loadPixmap(path); }},
      {"gfx/city.jpg", false, [](const std::string& path) { plat::loadPixmap(path); }},
      {"sfx/szczota.ogg", false, [](const std::string& path) { plat::loadSound(path); }},
  };
}

long peakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// A game folder of its own: the starter texts copied, everything else linked.
class DamagedData : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& e : fs::directory_iterator(GAME_BUILD_DIR)) {
      const fs::path to = fs::path(dir.path()) / e.path().filename();
      if (e.path().filename() == "dane")
        fs::copy(e.path(), to, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(e.path(), to);
    }
    game = std::make_unique<InGameFolder>(dir.path());
    ASSERT_TRUE(game->entered);
    clock_ = WorldTime;
    cash_ = KasaGracza;
    zBuffer_ = zBuffer;
    WorldTime = std::make_shared<TWorldTime>();
    KasaGracza = std::make_shared<TKasa>();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
  }
  void TearDown() override {
    clearAll();
    WorldTime = clock_;
    KasaGracza = cash_;
    zBuffer = zBuffer_;
    game.reset();
  }
  static void clearAll() {
    for (const auto& k : listaKucykow)
      if (k) k->listaZnajomych.clear();
    wyczyscKucyki();
    listaTrofeow.clear();
    listaZawodow.clear();
    listaZakladow.clear();
    TOferta::file.reset();
    listaSmakolykow.clear();
    listaZywnosci.clear();
    listaZabawek.clear();
    listaUpominkow.clear();
    listaRzeczyOsobistych.clear();
    listaOdwiedzin.clear();
    listaQuestowD.clear();
    listaZdazen.clear();
    listaAnimacji.clear();
    listaBelek.clear();
    for (auto* l : {&spektakleRodzinne, &sztukiTeatralne, &komedie, &dramaty}) l->clear();
    for (auto* l : {&listaNewsow, &listaDzisiajKonkurs, &listaDzisiajWyscigi, &listaDzisiajKarty,
                    &listaWynikowKonkurs, &listaWynikowWyscigi, &listaTekstowWeselnych})
      l->clear();
  }

  testutil::TempDir dir;
  std::unique_ptr<InGameFolder> game;

 private:
  std::shared_ptr<TWorldTime> clock_;
  std::shared_ptr<TKasa> cash_;
  std::shared_ptr<TZBuffer> zBuffer_;
};

// Processor time of one read as the game reads it, whatever it throws.
double readCost(const Reader& r, const std::string& path, std::string& refusal) {
  const double start = testutil::threadCpuSeconds();
  try {
    r.read(path);
  } catch (const ListIndexError& e) {
    refusal = e.what();
  } catch (const plat::RuntimeError& e) {
    refusal = e.what();
  }
  return testutil::threadCpuSeconds() - start;
}

// A damaged file may cost more than the good one, but not without end. The bound is on
// processor time, which a busy machine does not stretch as it stretches the clock.
constexpr double kTimesTheGoodFile = 25;
constexpr double kSlackSeconds = 2;

TEST_F(DamagedData, EachFileEndsReadOrRefusedNamingItQuicklyWithBoundedOutputAndMemory) {
  int cases = 0;
  for (const auto& r : readers()) {
    const std::string good = testutil::readFile(r.file);
    ASSERT_FALSE(good.empty()) << r.file;
    // The texts are copies of the game folder's own; the rest are linked in and are
    // damaged in a folder of their own.
    const std::string path =
        r.text ? r.file : "damaged/" + fs::path(r.file).filename().string();
    testutil::writeFile(path, good);
    std::string goodRefusal;
    testing::internal::CaptureStdout();
    const double goodCost = readCost(r, path, goodRefusal);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(goodRefusal, "") << r.file;
    clearAll();
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
    for (const auto& d : r.text ? textDamages() : binaryDamages()) {
      SCOPED_TRACE(std::string(r.file) + ", " + d.name);
      testutil::writeFile(path, d.apply(good));
      const std::size_t entities = TEntity::entity_list.size();
      const long before = peakKilobytes();
      std::string refusal;
      testing::internal::CaptureStdout();
      const double took = readCost(r, path, refusal);
      const std::string out = testing::internal::GetCapturedStdout();
      EXPECT_LT(took, kTimesTheGoodFile * goodCost + kSlackSeconds)
          << "seconds of processor time; the good file took " << goodCost;
      EXPECT_LT(out.size(), 256u * 1024) << out.substr(0, 2000);
      EXPECT_LT(peakKilobytes() - before, 512 * 1024) << "kilobytes more at the peak";
      if (!refusal.empty()) {
        EXPECT_NE(refusal.find(path), std::string::npos) << refusal;
      }
      clearAll();
      // Nothing of a read stays in the scene: freeing a mesh's root frees the whole load.
      EXPECT_EQ(TEntity::entity_list.size(), entities);
      while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
      ++cases;
    }
    testutil::writeFile(path, good);
  }
  EXPECT_EQ(cases, 27 * 9 + 4 * 5);
}

}  // namespace

}  // namespace damaged_data_test
