/*
 * Collects one load in a private Loaded object, then hands it over in a second step. read fills
 * that object and may throw partway, while install moves what is there into the game's lists and
 * pictures without checking it. So install belongs after a read that returned normally; otherwise
 * it would replace the live lists with empty or partial ones. Afterwards the Run has nothing left
 * to give.
 */
#include "farm/catalogues/run.h"

#include <utility>

#include "economy/katalog.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "shell/user_folders.h"

namespace catalogues {

// Defined here so that the header can do with forward declarations of the record classes.
struct Run::Loaded {
  std::shared_ptr<plat::Image> woda1, woda2, woda3, swiatlo, kropla, klucz;
  std::shared_ptr<plat::Image> podlewanie, nawozenie;
  List<TRoslina> rosliny;
  List<TChodnik> chodniki;
  List<TPrzedmiotZbierania> zbieractwo;
  List<TDekor> dekory;
  List<TDekor> sceneria;
  List<TKonstrukcja> konstrukcje;
  List<TPlotek> plotki;
  List<TObrazek> plamy;
  List<TObrazek> trawy;
  List<TObrazek> podlogi;
  List<TSpecjalny> specjalne;
  List<TStajnia> stajnie;
};

Run::Run() : loaded_(std::make_unique<Loaded>()) {}
// Defaulted here, where Loaded is complete, because unique_ptr must be able to delete it.
Run::~Run() = default;

namespace {

constexpr const char* kWater = "gfx/gui/podlewanie/olewanie.png";
constexpr const char* kFertiliser = "gfx/gui/podlewanie/nawoz.png";

void centre(const std::shared_ptr<plat::Image>& img) {
  if (img) img->midHandle();
}

}  // namespace

// Meant for one call per Run: the readers append, so a second call before install would add the
// records to the same lists again.
void Run::read() {
  Loaded& l = *loaded_;
  l.woda1 = picture("gfx/elements/plamy/woda_c.png", plat::kMipmapped);
  l.woda2 = picture("gfx/elements/plamy/woda_c1.png", plat::kMipmapped);
  l.woda3 = picture("gfx/elements/plamy/woda_c2.png", plat::kMipmapped);
  l.swiatlo = picture("gfx/elements/swiatlo.png", plat::kMipmapped);
  l.kropla = picture("gfx/kropla.png", plat::kFiltered | plat::kMipmapped);
  l.klucz = picture("gfx/gui/klucz.png", plat::kMipmapped);

  // The bars beside a crop field cannot do without their pictures.
  if (plat::fileType(kWater) == 0) plat::print(std::string("NIE MA PLIKU : ") + kWater);
  // These checks print but don't stop the run; the null tests below do. A file that exists but
  // gives no picture therefore prints just the NULL line.
  if (plat::fileType(kFertiliser) == 0) plat::print(std::string("NIE MA PLIKU : ") + kFertiliser);
  l.podlewanie = picture(kWater, plat::kMipmapped);
  l.nawozenie = picture(kFertiliser, plat::kMipmapped);
  if (!l.podlewanie) {
    plat::print("NULL PODLEWANIE");
    throw MissingBarPicture();
  }
  if (!l.nawozenie) {
    plat::print("NULL NAWOZENIE");
    throw MissingBarPicture();
  }
  // Runs after the bar checks; a shared picture that failed to load is skipped rather than ending
  // the run.
  centre(l.kropla);
  centre(l.swiatlo);
  centre(l.klucz);

  // With `lang` "pl" the plants come from "dane/lang/pl/rosliny.tsc".
  const std::string own = "dane/lang/" + lang + "/";
  // Plants, paths and collectables share one object, so its definitions carry over.
  auto shared = CreateTSCFile();
  // Each Source is a temporary that loads its file on construction and goes when the statement
  // ends, while `shared` lives on. Reordering these three calls would change which definitions a
  // later file starts with.
  readPlants(Source(shared, own + "rosliny.tsc"), l.rosliny);
  readPaths(Source(shared, own + "specPodlogi.tsc"), l.chodniki);
  readCollectables(Source(shared, own + "zbieranie.tsc"), l.zbieractwo);
  // A new object for each of these three files, so no definitions pass between them.
  readDecorations(Source(CreateTSCFile(), own + "dekoracje.tsc"), l.dekory);
  readScenery(Source(CreateTSCFile(), own + "sceneria.tsc"), l.sceneria);
  readConstructions(Source(CreateTSCFile(), own + "konstrukcje.tsc"), l.konstrukcje);
  // Fences and the five after them share another.
  shared = CreateTSCFile();
  readFences(Source(shared, own + "plotki.tsc"), l.plotki);
  // Stains, grass and floors don't depend on the language, so their paths leave out `own`.
  readStains(Source(shared, "dane/plamy.tsc"), l.plamy);
  readGrass(Source(shared, "dane/trawy.tsc"), l.trawy);
  readFloors(Source(shared, "dane/podlogi.tsc"), l.podlogi);
  readEquipment(Source(shared, own + "sprzet.tsc"), l.specjalne);
  readStables(Source(shared, own + "stajnie.tsc"), l.stajnie);
}

// Moving the lists replaces the earlier ones without copying records. Old records and pictures
// live on for as long as something else still shares them.
void Run::install(TFarma& farm) {
  Loaded& l = *loaded_;
  TFarma::woda1 = std::move(l.woda1);
  TFarma::woda2 = std::move(l.woda2);
  TFarma::woda3 = std::move(l.woda3);
  swiatlo = std::move(l.swiatlo);
  TFarma::kropla = std::move(l.kropla);
  TFarma::klucz = std::move(l.klucz);
  farm.podlewanieMain = std::move(l.podlewanie);
  farm.nawozenieMain = std::move(l.nawozenie);
  listaRoslin = std::move(l.rosliny);
  listaChodnikow = std::move(l.chodniki);
  listaZbieractwa = std::move(l.zbieractwo);
  listaDekorow = std::move(l.dekory);
  listaScenerii = std::move(l.sceneria);
  listaKonstrukcji = std::move(l.konstrukcje);
  listaPlotkow = std::move(l.plotki);
  listaPlam = std::move(l.plamy);
  listaTraw = std::move(l.trawy);
  listaPodlog = std::move(l.podlogi);
  listaSpecjalnych = std::move(l.specjalne);
  listaStajni = std::move(l.stajnie);
}

}  // namespace catalogues
