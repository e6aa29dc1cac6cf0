/*
 * Builds the newspaper's editions and deals out pony names. setup loads the templates, job offers
 * and names into lists that last for the whole run, and wygeneruj then draws an edition from them:
 * news, four offers, the forecast and new word-search boards. Results and a wedding score wait in
 * shared fields until the next edition uses them up and clears them. News and offers are shared
 * pointers, mostly to the templates and catalogue records themselves, so writing to an edition's
 * entry changes its source too. Names come from a pool that is emptied one by one and refilled
 * from the full list.
 */
#include "world/gazeta.h"

#include <vector>

#include "economy/list_length.h"
#include "foundation/gfx/dim.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/wesele.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/user_folders.h"
#include "town/teatr.h"
#include "world/krzyzowka.h"
#include "world/world_time.h"
#include "world/zestaw.h"

std::list<std::shared_ptr<TNews>> listaNewsow;
std::list<std::shared_ptr<TNews>> listaDzisiajKonkurs;
std::list<std::shared_ptr<TNews>> listaDzisiajWyscigi;
std::list<std::shared_ptr<TNews>> listaDzisiajKarty;
std::list<std::shared_ptr<TNews>> listaWynikowKonkurs;
std::list<std::shared_ptr<TNews>> listaWynikowWyscigi;
std::list<std::shared_ptr<TNews>> listaTekstowWeselnych;
std::list<std::string> listaImion;
std::shared_ptr<TGazeta> gazeta;

namespace {

std::string langDir() { return "dane/lang/" + lang + "/"; }

// Entries 1 to the group's count; a missing one reads as an empty text.
int count(const std::shared_ptr<TTSCFile>& file, const std::string& path,
          const std::string& group) {
  return listCount(file, path, group, "ilosc");
}

// The r-th element, r drawn from 1 to the list's size; null for an empty list.
template <class T>
std::shared_ptr<T> pick(const std::list<std::shared_ptr<T>>& list) {
  if (list.empty()) return nullptr;
  auto it = list.begin();
  // The draw is 1-based and the iterator starts at the first element, hence the minus 1: with five
  // elements, a draw of 3 moves two steps.
  std::advance(it, plat::randInt(1, static_cast<int>(list.size())) - 1);
  return *it;
}

// The text cut at single spaces, empty pieces kept; an empty text has no pieces.
std::vector<std::string> gazetaPieces(const std::string& text) {
  // Empty pieces matter to callers that put a space after each piece: " a  b" gives "", "a", "",
  // "b", so the leading and double spaces survive.
  std::vector<std::string> out;
  if (text.empty()) return out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = text.find(' ', from);
    // Without a further space the length is npos, which makes substr take the rest of the text.
    out.push_back(text.substr(from, end == std::string::npos ? end : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return out;
}

void button(TMenu& menu, int id, const std::string& image, int x, int y) {
  menu.AddItem(CreateSimpleButton(id, image, CreateDim(static_cast<float>(x),
                                                       static_cast<float>(y), 0, 0, 0, 1, 1, 0),
                                  1, 1, 0));
}

std::shared_ptr<plat::Image> gazetaCentred(const std::string& path) {
  auto image = plat::loadImage(path);
  if (image) image->midHandle();
  return image;
}

}  // namespace

// Each bound belongs to the lower verdict: 30 is still the first one, 31 the second, and 111
// reaches the last.
const char* werdyktWesela(int fun) {
  if (fun <= 30) return "zadowalajace.";
  if (fun <= 50) return "udane.";
  if (fun <= 80) return "bardzo udane.";
  if (fun <= 110) return "swietne.";
  return "rewelacyjne.";
}

int TGazeta::loadSfx() {
  snd[0] = plat::loadSound("sfx/fx/ponys-gazeta2.ogg");
  snd[1] = plat::loadSound("sfx/fx/ponys-gazeta-specjal.ogg");
  return 0;
}

int TGazeta::setup() {
  img[0] = gazetaCentred("gfx/gui/gazeta/gazeta-str1-" + lang + ".png");
  img[1] = gazetaCentred("gfx/gui/gazeta/gazeta-str2-" + lang + ".png");
  imgPogody[0] = gazetaCentred("gfx/gui/gazeta/chmurka.png");
  imgPogody[1] = gazetaCentred("gfx/gui/gazeta/deszcz.png");
  imgPogody[2] = gazetaCentred("gfx/gui/gazeta/slonko.png");
  // The templates are appended to global lists without clearing them, as the names are below, so a
  // second setup would double every entry.
  wczytajNewsy();
  butt = std::make_shared<TMenu>();
  button(*butt, 1, "gfx/gui/gazeta/gaz_g2a.png", 600, 545);
  button(*butt, 2, "gfx/gui/gazeta/gaz_g1a.png", 110, 545);
  button(*butt, 3, "gfx/gui/gazeta/x.png", 540, 540);
  button(*butt, 4, "gfx/gui/gazeta/x.png", 190, 540);
  // Ids 11 to 14 go to offers 1 to 4 from top to bottom, at heights 130, 220, 310 and 400.
  for (int i = 0; i < 4; ++i) button(*butt, 11 + i, "gfx/gui/gazeta/telefonik.png", 600, 130 + 90 * i);
  loadSfx();
  button(*butt, 16, "gfx/gui/gazeta/g3.png", 600, 545);
  TOferta::loadAll();
  auto names = CreateTSCFile();
  const std::string path = langDir() + "imiona.tsc";
  LoadTSCFile(names, path);
  const MissingKeyLines capped(names, path);
  const int n = count(names, path, "imiona");
  for (int i = 1; i <= n; ++i)
    listaImion.push_back(GetTSCStringKey(names, "imiona", "i" + std::to_string(i), 0));
  return 0;
}

int TGazeta::wczytajNewsy() {
  file = CreateTSCFile();
  const std::string path = langDir() + "gazeta.tsc";
  LoadTSCFile(file, path);
  const MissingKeyLines capped(file, path);
  const ListReading reading(file);
  const std::pair<const char*, std::list<std::shared_ptr<TNews>>*> groups[] = {
      {"gazeta::newsy", &listaNewsow},
      {"gazeta::konkursy::dzisiaj", &listaDzisiajKonkurs},
      {"gazeta::konkursy::wyniki", &listaWynikowKonkurs},
      {"gazeta::karty::dzisiaj", &listaDzisiajKarty},
      {"gazeta::karty::wyniki", &listaWynikowKonkurs},
      {"gazeta::wyscigi::dzisiaj", &listaDzisiajWyscigi},
      {"gazeta::wyscigi::wyniki", &listaWynikowWyscigi},
      {"gazeta::wesele", &listaTekstowWeselnych},
  };
  for (const auto& [group, list] : groups) {
    const int n = count(file, path, group);
    for (int i = 1; i <= n; ++i) {
      // Title and body are paired by number: entry 3 reads "t3" and "n3" of its group.
      auto item = std::make_shared<TNews>();
      item->tytul = GetTSCStringKey(file, group, "t" + std::to_string(i), 0);
      item->tresc = GetTSCStringKey(file, group, "n" + std::to_string(i), 0);
      list->push_back(item);
    }
  }
  return 0;
}

// Puts together the next edition in page order: wedding, today's contest, results, then fillers.
// The two-item limit applies to the fillers alone, so a busy day can have three items.
int TGazeta::wygeneruj(int flag) {
  plat::print("GENEROWANIE !");
  ++wydania;
  if (teatr) teatr->przygotujSpektakle();
  // Must come before any item is drawn, because wylosuj avoids the list's first item and would
  // otherwise look at the previous edition.
  listaInformacji.clear();
  if (wesele && wesele->FAJNOSC > 0) {
    dodajNewsWeselny();
    // Cleared after the report, which still needs the score for its verdict; the 0 keeps the next
    // paper from reporting the same party.
    wesele->FAJNOSC = 0;
  }
  const int day = WorldTime ? WorldTime->day : 0;
  // Days count from 1 and the array from 0. A day out of range or an empty entry counts as a day
  // without a contest.
  const auto today = day >= 1 && day <= TWorldTime::kDays ? WorldTime->dzien[day - 1] : nullptr;
  switch (today ? today->rodzajKonkursu : 0) {
    case 1:
      dodajNews(listaDzisiajKonkurs, "KONKURS-DZISIAJ");
      break;
    case 2:
      dodajNews(listaDzisiajWyscigi, "WYSCIGI-DZISIAJ");
      break;
    case 4:
      dodajNews(listaDzisiajKarty, "KARTY-DZISIAJ");
      break;
    default:
      break;
  }
  if (wyniki) {
    dodajWyniki();
    // Dropped even if no template could be found, so a result gets one chance to be printed.
    wyniki = nullptr;
  }
  // Fillers up to two items; an item a list could not give is filled in as well.
  for (int i = 0; i < 2 && listaInformacji.size() < 2; ++i) dodajNews(listaNewsow, "NIC");

  listaOfertPracy.clear();
  std::shared_ptr<TKucyk> own;
  // The first own pony is looked up for a new game's paper alone; otherwise own stays null and
  // slot 1 is drawn like the rest.
  if (flag == 1)
    for (const auto& k : listaKucykow)
      if (k && k->obcy == 0) {
        own = k;
        break;
      }
  for (int slot = 1; slot <= 4; ++slot) {
    auto offer = wylosujOferte(slot);
    // A pony without a job matches no offer, so the search below finds nothing and the random
    // offer stays.
    if (slot == 1 && own && offer && !ofertaOdpowiada(own, offer)) {
      // Only records of the pony's own tree and level can fit; without any the first
      // draw stands.
      std::list<std::shared_ptr<TOferta>> fitting;
      for (const auto& o : listaZakladow)
        if (ofertaOdpowiada(own, o)) fitting.push_back(o);
      // Going through ofertaDlaSlotu again replaces the tree and level that the first draw stored
      // for this slot.
      if (auto fit = pick(fitting)) offer = ofertaDlaSlotu(slot, fit);
    }
    if (offer) listaOfertPracy.push_back(offer);
  }

  // Half the editions forecast rain, lasting 30 to 240 game minutes. On a dry day the hour and
  // length keep their old values, so czyDeszcz has to be tested before they are read.
  if (plat::randInt(1, 2) == 1) {
    czyDeszcz = 1;
    godzinaDeszczu = plat::randInt(1, 24);
    czasTrwania = plat::randInt(30, 240);
  } else {
    czyDeszcz = 0;
  }
  // Drawn independently of the rain, so a paper can forecast both, one or neither. The old hour,
  // length and density stay when there are no clouds.
  if (plat::randInt(1, 2) == 1) {
    czyChmurka = 1;
    godzinaChmur = plat::randInt(1, 24);
    czasChmur = plat::randInt(30, 240);
    gestoscChmur = plat::randInt(2, kMaxDensity);
  } else {
    czyChmurka = 0;
  }
  wylosujKrzyzowke();
  return 0;
}

// Items are compared by pointer, not by text. With A first in the edition, a list of A, B and C
// yields B or C, and a list of A alone yields A. Later items of the edition are not excluded.
std::shared_ptr<TNews> TGazeta::wylosuj(const std::list<std::shared_ptr<TNews>>& list) {
  const auto first = listaInformacji.empty() ? nullptr : listaInformacji.front();
  std::list<std::shared_ptr<TNews>> others;
  for (const auto& item : list)
    if (item != first) others.push_back(item);
  if (others.empty()) return list.empty() ? nullptr : first;
  return pick(others);
}

int TGazeta::dodajNews(const std::list<std::shared_ptr<TNews>>& list, const std::string&) {
  // With an empty list nothing is added and no error is raised, which is why wygeneruj limits its
  // filler loop by attempts as well as by size.
  if (auto item = wylosuj(list)) listaInformacji.push_back(item);
  return 0;
}

int TGazeta::dodajNewsWeselny() {
  const auto tpl = pick(listaTekstowWeselnych);
  if (!tpl) return 0;
  // A party resumed from a saved game names no couple.
  const std::string name1 = kuc1 ? kuc1->imie : std::string();
  const std::string name2 = kuc2 ? kuc2->imie : std::string();
  std::string text;
  // A marker has to be a whole piece between spaces: "#1 i #2" gets both names, while "#1," stays
  // as written. The space after the last piece separates the text from the verdict.
  for (const auto& piece : gazetaPieces(tpl->tresc))
    text += (piece == "#1" ? name1 : piece == "#2" ? name2 : piece) + " ";
  text += werdyktWesela(wesele ? wesele->FAJNOSC : 0);
  // A new item is made here because the text is particular to this couple; the template keeps its
  // markers for the next wedding.
  auto item = std::make_shared<TNews>();
  item->tytul = tpl->tytul;
  item->tresc = text;
  item->info = tpl->info;
  item->rodzaj = tpl->rodzaj;
  item->miejsce = tpl->miejsce;
  listaInformacji.push_back(item);
  return 0;
}

int TGazeta::dodajWyniki() {
  if (!wyniki) return 0;
  const std::list<std::shared_ptr<TNews>>* list =
      wyniki->rodzaj == 0 ? &listaWynikowKonkurs
                          : wyniki->rodzaj == 1 ? &listaWynikowWyscigi : nullptr;
  // A result of another kind has no template list and is not reported.
  const auto tpl = list ? pick(*list) : nullptr;
  if (!tpl) return 0;
  // The names go into the template itself, which then becomes the edition's item; a later result
  // drawing the same template overwrites them.
  tpl->miejsce = wyniki->miejsce;
  tpl->rodzaj = wyniki->rodzaj;
  listaInformacji.push_back(tpl);
  return 0;
}

std::shared_ptr<TOferta> TGazeta::wylosujOferte(int slot) {
  return ofertaDlaSlotu(slot, pick(listaZakladow));
}

std::shared_ptr<TOferta> TGazeta::ofertaDlaSlotu(int slot, const std::shared_ptr<TOferta>& offer) {
  if (!offer) return nullptr;
  // A slot outside 1 to 4 records no tree or level, but the offer still gets its text.
  if (slot >= 1 && slot <= 4) {
    stopien[slot - 1] = offer->stopien;
    drzewo[slot - 1] = offer->galaz;
  }
  // Advertisements are grouped by career tree: tree 3 reads "Kariera::zawod3::teksty". With no
  // texts in the group, the advertisement is just the workplace.
  const std::string group = "Kariera::zawod" + std::to_string(offer->galaz) + "::teksty";
  const int n = count(TOferta::file, sciezkaKariery(), group);
  const std::string raw =
      n >= 1 ? GetTSCStringKey(TOferta::file, group, "t" + std::to_string(plat::randInt(1, n)), 0)
             : std::string();
  // Written into the catalogue record, not a copy, so each new draw of the record replaces its
  // previous advertisement.
  offer->tekst = przetworzTekst(raw, offer);
  return offer;
}

std::string TGazeta::przetworzTekst(const std::string& text,
                                    const std::shared_ptr<TOferta>& offer) {
  if (!offer) return text;
  // No space is added after the workplace; a text that starts with a space brings its own, as its
  // empty first piece turns into one.
  std::string out = offer->zaklad;
  // An offer naming no job prints no titles, pay 0 and 0 hours.
  const auto job = TZawod::getByStopien(offer->galaz, offer->stopien);
  for (const auto& word : gazetaPieces(text)) {
    if (word == "#ST#") {
      const std::string titles = job ? jobTitles(*job) : "/";
      out += titles + " ";
      // The titles are also kept on the offer, and are updated just when the text contains this
      // marker.
      offer->tytul = titles;
    } else if (word == "#PE#") {
      out += payText(job ? job->pensja : 0) + " ";
    } else if (word == "#CZ#") {
      // Whole hours by integer division: 450 minutes print as 7.
      out += std::to_string(job ? job->czasPracy / 60 : 0) + " ";
    } else {
      out += word + " ";
    }
  }
  return out;
}

int TGazeta::ofertaOdpowiada(const std::shared_ptr<TKucyk>& pony,
                             const std::shared_ptr<TOferta>& offer) {
  // A missing pony, offer or job is a plain mismatch, so callers need no null checks of their own.
  if (!pony || !offer || !pony->zawod) return 0;
  return pony->zawod->nrDrzewa == offer->galaz && pony->zawod->stopien == offer->stopien ? 1 : 0;
}

int TGazeta::wylosujKrzyzowke() {
  if (!krzyzowka) return 0;
  static constexpr int kDeals[3][4] = {{8, 13, 13, 1}, {13, 16, 16, 2}, {18, 18, 18, 3}};
  for (int i = 0; i < 3; ++i) {
    auto& board = krzyzowka->zestawy[i];
    // Board objects are made once and then dealt again in place, so pointers to them stay good
    // across editions.
    if (!board) board = std::make_shared<TZestaw>();
    board->init(kDeals[i][0], kDeals[i][1], kDeals[i][2], kDeals[i][3]);
  }
  return 0;
}

int TGazeta::odtworz(const std::shared_ptr<TNews>& n1, const std::shared_ptr<TNews>& n2,
                     const std::shared_ptr<TOferta>& o1, const std::shared_ptr<TOferta>& o2,
                     const std::shared_ptr<TOferta>& o3, const std::shared_ptr<TOferta>& o4,
                     int rain, int clouds) {
  // Null arguments are stored as they are, so after a restore the list has exactly two entries,
  // either of which may be null.
  listaInformacji = {n1, n2};
  listaOfertPracy = {o1, o2, o3, o4};
  int i = 0;
  // The list was just given four entries, so the index stays within the four-element arrays; an
  // empty offer records tree and level 0.
  for (const auto& o : listaOfertPracy) {
    drzewo[i] = o ? o->galaz : 0;
    stopien[i] = o ? o->stopien : 0;
    ++i;
  }
  // The flags alone are restored here; hours, lengths and density keep whatever values they had.
  czyDeszcz = rain;
  czyChmurka = clouds;
  return 0;
}

std::string wyjmijLosowe(std::list<std::string>& list) {
  if (list.empty()) return "";
  auto it = list.begin();
  std::advance(it, plat::randInt(1, static_cast<int>(list.size())) - 1);
  // Copied before the erase, which destroys the stored string.
  std::string out = *it;
  list.erase(it);
  return out;
}

std::string TGazeta::wylosujImie() {
  // Refilling once the pool has run out means a name cannot come back until the rest of the pool
  // has been handed out, unless the list itself repeats it.
  if (listaImionTemp.empty()) oczyscImiona();
  return wyjmijLosowe(listaImionTemp);
}

std::string TGazeta::rivalName(const std::string& taken) {
  // Names come out of the pool once each until it is refilled, so this ends, having
  // seen every name of the list.
  const std::size_t tries = listaImionTemp.size() + listaImion.size() + 1;
  for (std::size_t i = 0; i < tries; ++i) {
    std::string name = wylosujImie();
    if (!name.empty() && name != taken) return name;
  }
  // Every name is taken: a repeated name is better than none.
  for (const auto& name : listaImion)
    if (!name.empty()) return name;
  return "";
}

int TGazeta::oczyscImiona() {
  // A copy, so drawing names shortens the pool and leaves the full list whole for the next refill.
  listaImionTemp = listaImion;
  return 0;
}
