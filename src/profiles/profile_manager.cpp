#include "profiles/profile_manager.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <unordered_set>
#include <utility>
#include <vector>

#include "contests/opusc_konkurs.h"
#include "economy/budowanie.h"
#include "economy/list_length.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/slider/suwak.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/stream.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "ponies/kucyk.h"
#include "profiles/nazwa_profilu.h"
#include "profiles/profile_places.h"
#include "profiles/save_io.h"
#include "shell/load_screen.h"
#include "shell/main_menu.h"
#include "shell/splash.h"
#include "shell/user_folders.h"
#include "town/znajomosc.h"

std::shared_ptr<TProfileManager> profileManager;
std::list<std::shared_ptr<TProfile>> TProfileManager::listaProfili;

namespace {

using plat::keys::kEscape;
constexpr int kMaxProfiles = 10000;
const char* const kSuffix = ".prof";

enum ButtonId { kChoose = 1, kBack = 2, kNew = 3, kRename = 4, kRemove = 5 };

std::string profileManagerText(const std::string& group, const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

void tickTimer() {
  if (!deltatime) return;
  deltatime->Update();
  delta = deltatime->CurrDelta();
}

bool letterOrDigit(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  // Letters beyond ASCII; the two signs of Latin-1 among them are not.
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

using ProfileRows = std::vector<std::shared_ptr<TProfile>>;

// `pending`: entries of an index being read, not listed yet.
bool takenName(const std::string& fileName, const TProfile* except, const ProfileRows* pending) {
  const std::string folded = plat::lowerAscii(fileName);
  for (const auto& p : TProfileManager::listaProfili)
    if (p && p.get() != except && plat::lowerAscii(p->fileName) == folded) return true;
  if (pending)
    for (const auto& p : *pending)
      if (p && p.get() != except && plat::lowerAscii(p->fileName) == folded) return true;
  return plat::entryType(profilesFolder() + "/" + fileName) != plat::kNoFile;
}

// The most bytes of a name that go into its save's name: with a number, a kept copy's
// ending or a temporary's it stays well inside what a file system allows.
constexpr std::size_t kFileNameBase = 100;

std::string uniqueFileName(const std::string& name, const TProfile* except,
                           const ProfileRows* pending = nullptr) {
  std::string base;
  for (const char32_t c : plat::utf8Decode(name)) {
    std::string next = base;
    plat::utf8Append(next, letterOrDigit(c) || c == ' ' || c == '-' || c == '_' ? c : U'_');
    if (next.size() > kFileNameBase) break;
    base = std::move(next);
  }
  if (blankName(base)) base = "profile";
  std::string candidate = base + kSuffix;
  for (int n = 2; takenName(candidate, except, pending); ++n)
    candidate = base + "-" + std::to_string(n) + kSuffix;
  return candidate;
}

// The name a profile without one goes by: its save's file name without ".prof", or whole
// where that shows nothing.
std::string nameForSave(const std::string& file) {
  const std::size_t n = std::char_traits<char>::length(kSuffix);
  const std::string bare = file.size() > n ? file.substr(0, file.size() - n) : std::string();
  return blankName(bare) ? file : bare;
}

// Another entry of the list saves to this file too.
bool sharedFile(const TProfile& profile) {
  const std::string folded = plat::lowerAscii(profile.fileName);
  for (const auto& p : TProfileManager::listaProfili)
    if (p && p.get() != &profile && plat::lowerAscii(p->fileName) == folded) return true;
  return false;
}

}  // namespace

bool blankName(const std::string& name) {
  for (const char32_t c : plat::utf8Decode(name)) {
    const bool blank = c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x34F ||
                       c == 0x115F || c == 0x1160 || c == 0x1680 || c == 0x180E ||
                       (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
                       (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 ||
                       (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0;
    if (!blank) return false;
  }
  return true;
}

bool endsAsSave(const std::string& fileName) {
  const std::size_t n = std::char_traits<char>::length(kSuffix);
  return fileName.size() > n && plat::lowerAscii(fileName.substr(fileName.size() - n)) == kSuffix;
}

bool bezpiecznaNazwaPliku(const std::string& fileName) {
  // The ending keeps out the index, kept copies ("Ann.prof.bad") and temporaries
  // ("Ann.prof.tmp-...").
  if (!endsAsSave(fileName)) return false;
  if (fileName[0] == '.' || fileName.find("..") != std::string::npos) return false;
  return std::none_of(fileName.begin(), fileName.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f || c == '/' || c == '\\';
  });
}

std::string nazwaPliku(const std::string& name) { return uniqueFileName(name, nullptr); }

std::string TProfileManager::indexPath() { return profilesFolder() + "/profile.tsc"; }

// ---- the index -------------------------------------------------------------------

int TProfileManager::stworzProfile() {
  auto file = CreateTSCFile();
  CreateTSCGroup(file, "", "profile");
  SetTSCNumberKey(file, "profile", "ilosc", 0, 0, 0);
  SetTSCNumberKey(file, "profile", "wybrany", 0, 0, 0);
  return SaveTSCFile(file, indexPath()) == 0 ? 0 : -1;
}

namespace {

// The entries of an index file as they stand, in the order of their numbers, with the
// position in the list of the chosen one (-1 for none). Every "profil" key is read,
// whatever "ilosc" says and wherever the numbers leave gaps.
struct IndexEntries {
  ProfileRows list;
  int chosen = -1;
  // What the index lacks or holds that its writer never gives: a number missing or beyond
  // the count, an entry without a file or with a name that is no save's.
  int faults = 0;
};

// Of the lines about its entries, the first EntryLines::kShown are printed and one line
// counts the rest when the read ends.
IndexEntries indexEntries(const TSCFilePtr& file, const std::string& path, bool quiet = false) {
  IndexEntries out;
  EntryLines lines(path, " about its entries not shown");
  const auto fault = [&](const std::string& key, const std::string& what,
                         const std::string& fallback) {
    ++out.faults;
    if (!quiet) lines.print(path + ": profile::" + key + " " + what + "; " + fallback);
  };
  struct Numbered {
    long long number;
    TTSCKey* key;
  };
  std::vector<Numbered> keys;
  for (const auto& key : GetTSCKeyList(file, "profile")) {
    const std::string name = plat::lowerAscii(key->Name);
    if (name.size() <= 6 || name.rfind("profil", 0) != 0) continue;
    const std::string digits = name.substr(6);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    // Numbers beyond any list sort last, in the order they stand.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const long long n = digits.size() - first > 17 ? LLONG_MAX - 1 : std::stoll(digits);
    keys.push_back({n, key.get()});
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Numbered& a, const Numbered& b) { return a.number < b.number; });

  saveio::Reader in(file, path);
  const bool counted = in.has("profile", "ilosc");
  const long long count = counted ? std::max(0, in.number("profile", "ilosc")) : 0;
  const int chosen = in.has("profile", "wybrany") ? in.number("profile", "wybrany") : 0;
  const float chosenExact = GetTSCNumberKey(file, "profile", "wybrany", 0);
  const auto missing = [&](long long from, long long to) {
    const std::string first = "profil" + std::to_string(from);
    if (from == to)
      fault(first, "is missing", "skipped");
    else
      fault(first, "to profil" + std::to_string(to) + " are missing", "skipped");
  };
  long long next = 1;
  int beyond = 0;
  struct Unsafe {
    std::string key;
    std::shared_ptr<TProfile> entry;
  };
  std::vector<Unsafe> unsafe, unnamed;
  for (const auto& [n, key] : keys) {
    if (out.list.size() >= static_cast<std::size_t>(kMaxProfiles)) {
      fault(key->Name, "and the entries after it pass " + std::to_string(kMaxProfiles), "skipped");
      break;
    }
    if (n > next) missing(next, n - 1);
    next = std::max(next, n + 1);
    if (counted && n > count) ++beyond;
    auto p = std::make_shared<TProfile>();
    p->fileName = key->value(0);
    p->name = key->value(1);
    if (p->fileName.empty()) {
      fault(key->Name, "has no file name", "skipped");
      continue;
    }
    if (!bezpiecznaNazwaPliku(p->fileName) || p->fileName.size() > plat::kLongestFileName)
      unsafe.push_back({key->Name, p});
    if (blankName(p->name)) unnamed.push_back({key->Name, p});
    if (out.chosen < 0 && n == chosen && static_cast<float>(n) == chosenExact)
      out.chosen = static_cast<int>(out.list.size());
    out.list.push_back(p);
  }
  // The index itself, a kept copy, a temporary or a path elsewhere: saving there would
  // write over something else. Such a profile gets a save name of its own, one that no
  // entry of the whole index uses.
  for (const auto& [key, p] : unsafe) {
    const std::string safe = uniqueFileName(p->name, p.get(), &out.list);
    fault(key, "names a file that is no saved game (\"" + p->fileName + "\")", "\"" + safe + "\"");
    p->fileName = safe;
  }
  // A row that shows no name could be neither seen nor clicked in the chooser.
  for (const auto& [key, p] : unnamed) {
    p->name = nameForSave(p->fileName);
    fault(key, "has no name", "\"" + p->name + "\"");
  }
  if (counted && count >= next) missing(next, count);
  if (beyond > 0)
    fault("ilosc",
          "is " + std::to_string(count) + ", and " + std::to_string(beyond) +
              (beyond == 1 ? " entry is" : " entries are") + " numbered beyond it",
          "read all the same");
  if (!counted && !keys.empty()) fault("ilosc", "is missing", "the entries read all the same");
  return out;
}

// The saves in the profiles folder, by name.
std::vector<std::string> saveFilesPresent() {
  std::vector<std::string> saves;
  for (const auto& file : plat::listFiles(profilesFolder()))
    if (bezpiecznaNazwaPliku(file)) saves.push_back(file);
  return saves;
}

// A text file read whole; false when it cannot be.
bool readIndexFile(const std::string& path, std::string& bytes, TSCFilePtr& file) {
  if (!plat::readFileBytes(path, bytes)) return false;
  plat::print(path);
  file->loadFromText(plat::decodeText(bytes), path);
  return true;
}

bool namedIn(const ProfileRows& rows, const std::string& file) {
  return std::any_of(rows.begin(), rows.end(),
                     [&file](const auto& p) { return p->fileName == file; });
}

// An entry for each save present that `listed` does not name, in the order of the files'
// names: named as the newest copy kept of an earlier index names it, else after its file.
ProfileRows entriesForUnnamedSaves(const ProfileRows& listed) {
  ProfileRows added;
  ProfileRows older;
  bool olderRead = false;
  for (const auto& file : saveFilesPresent()) {
    if (namedIn(listed, file)) continue;
    if (!olderRead) {
      olderRead = true;
      const std::string path = TProfileManager::indexPath();
      auto copies = saveio::keptCopies(path);
      for (auto c = copies.rbegin(); c != copies.rend(); ++c) {
        std::string oldBytes;
        auto oldFile = CreateTSCFile();
        if (readIndexFile(profilesFolder() + "/" + *c, oldBytes, oldFile))
          for (const auto& p : indexEntries(oldFile, *c, true).list) older.push_back(p);
      }
    }
    auto p = std::make_shared<TProfile>();
    p->fileName = file;
    p->name = nameForSave(file);
    for (const auto& o : older)
      if (o->fileName == file && !blankName(o->name)) {
        p->name = o->name;
        break;
      }
    added.push_back(p);
  }
  return added;
}

}  // namespace

int TProfileManager::wczytajProfile() {
  const std::string path = indexPath();
  actProfile.reset();
  wybrany = 0;
  indexHeld_ = false;
  indexMessage_.clear();
  // Whatever stands at the name and is no file the game can read (a folder, a FIFO, a
  // device, a link to nothing) is not opened: it is left as it is.
  const bool missing = plat::entryType(path) == plat::kNoFile;
  if (!missing && plat::unreadableAt(path)) {
    holdIndex();
    return 0;
  }
  if (missing) stworzProfile();
  auto file = CreateTSCFile();
  std::string bytes;
  if (!readIndexFile(path, bytes, file)) {
    if (plat::entryType(path) != plat::kNoFile) {
      holdIndex();
      return 0;
    }
    listWithSaves({}, -1, nullptr, "cannot be read whole", "the list is made from the saves");
    return 0;
  }
  if (file->lastLoadErrors() > 0) {
    // Of a damaged index, only the entries whose saves stand are trusted.
    IndexEntries own = indexEntries(file, path);
    const std::vector<std::string> saves = saveFilesPresent();
    ProfileRows kept;
    int chosen = -1;
    for (std::size_t i = 0; i < own.list.size(); ++i) {
      const auto& p = own.list[i];
      if (std::find(saves.begin(), saves.end(), p->fileName) == saves.end() ||
          namedIn(kept, p->fileName))
        continue;
      if (static_cast<int>(i) == own.chosen) chosen = static_cast<int>(kept.size());
      kept.push_back(p);
    }
    listWithSaves(kept, chosen, &bytes, "cannot be read whole", "the list is made from the saves");
    return 0;
  }
  IndexEntries entries = indexEntries(file, path);
  const ProfileRows unnamed = entriesForUnnamedSaves(entries.list);
  if (entries.faults == 0 && unnamed.empty()) {
    for (const auto& p : entries.list) listaProfili.push_back(p);
    choose(entries.chosen < 0 ? nullptr : entries.list[static_cast<std::size_t>(entries.chosen)]);
    return 0;
  }
  // Empty, a mark alone, a misspelt group: an index that names nothing while saves stand
  // beside it would hide every profile.
  if (entries.list.empty() && !unnamed.empty()) {
    listWithSaves({}, -1, missing ? nullptr : &bytes,
                  missing ? "is missing" : "lists no profile while saved games stand beside it",
                  "the list is made from the saves");
    return 0;
  }
  // A save that no entry names is never lost: it gets an entry after the others.
  std::string reason;
  if (entries.faults > 0)
    reason =
        "holds " + std::to_string(entries.faults) + " fault" + (entries.faults == 1 ? "" : "s");
  if (!unnamed.empty())
    reason += (reason.empty() ? "" : " and ") + std::string("names not ") +
              std::to_string(unnamed.size()) + " saved game" + (unnamed.size() == 1 ? "" : "s") +
              " beside it";
  listWithSaves(entries.list, entries.chosen, &bytes, reason,
                "each save it does not name is listed after its entries");
  return 0;
}

void TProfileManager::choose(const std::shared_ptr<TProfile>& entry) {
  int position = 0;
  for (const auto& p : listaProfili) {
    ++position;
    if (p != entry) continue;
    auto copy = std::make_shared<TProfile>();
    copy->name = p->name;
    copy->fileName = p->fileName;
    actProfile = copy;
    wybrany = position;
    return;
  }
}

void TProfileManager::listWithSaves(const std::vector<std::shared_ptr<TProfile>>& own, int chosen,
                                    const std::string* bytes, const std::string& reason,
                                    const std::string& outcome) {
  const std::string path = indexPath();
  const std::string kept = bytes ? saveio::keepCopy(path, *bytes) : std::string();
  plat::print(path + ": " + reason + "; " +
              (kept.empty() ? std::string("no copy kept") : "kept as " + kept) + ", " + outcome);
  for (const auto& p : own) listaProfili.push_back(p);
  for (const auto& p : entriesForUnnamedSaves(own)) listaProfili.push_back(p);
  choose(chosen < 0 ? nullptr : own[static_cast<std::size_t>(chosen)]);
  saveIndex();
}

void TProfileManager::holdIndex() {
  const std::string path = indexPath();
  indexHeld_ = true;
  plat::print(path +
              ": cannot be read; it is left as it is and never written, the list is made "
              "from the saves");
  for (const auto& p : entriesForUnnamedSaves({})) listaProfili.push_back(p);
  indexMessage_ = fitMessage(profileMessage("listaZablokowana", {pathValue(path)}));
}

int TProfileManager::saveProfiles() {
  indexFault_.clear();
  auto file = CreateTSCFile();
  CreateTSCGroup(file, "", "profile");
  SetTSCNumberKey(file, "profile", "ilosc", static_cast<float>(listaProfili.size()), 0, 0);
  SetTSCNumberKey(file, "profile", "wybrany", static_cast<float>(wybrany), 0, 0);
  int i = 0;
  for (const auto& p : listaProfili) {
    const std::string key = "profil" + std::to_string(++i);
    SetTSCStringKey(file, "profile", key, p->fileName, 0, 0);
    SetTSCStringKey(file, "profile", key, p->name, 1, 1);
  }
  if (!haveUserFolder()) {
    indexFault_ = profileMessage("bladZapisuBezFolderu");
    return -1;
  }
  const std::string path = indexPath();
  if (indexHeld_ || plat::unreadableAt(path)) {
    // What the game could not read it cannot know to be worth less than this list.
    plat::print("Error writing to stream: " + path + " cannot be read; it is left as it is");
    indexFault_ =
        fitMessage(profileMessage("bladZapisuListy", {pathValue(path), heldReason(path)}));
    return -1;
  }
  if (SaveTSCFile(file, path) != 0) {
    indexFault_ =
        fitMessage(profileMessage("bladZapisuListy", {pathValue(path), plat::lastSaveError()}));
    return -1;
  }
  return 0;
}

void TProfileManager::saveIndex() {
  // An index held since start-up was told of when the chooser opened.
  if (saveProfiles() != 0 && !indexHeld_) komunikat(indexFault_);
}

std::shared_ptr<TProfile> TProfileManager::getPro() {
  int i = 0;
  for (const auto& p : listaProfili)
    if (++i == wybrany) return p;
  return nullptr;
}

int TProfileManager::dodajProfil(const std::string& name) {
  auto p = std::make_shared<TProfile>();
  p->name = name;
  p->fileName = uniqueFileName(name, nullptr);
  listaProfili.push_back(p);
  // The profile stays listed even when its first save fails; a later save may succeed.
  if (p->SaveProfile("niePelny", "") != 0) komunikat(saveFailedMessage(p.get()));
  saveIndex();
  sprawdzSuwak();
  return static_cast<int>(listaProfili.size());
}

int TProfileManager::usunProfil() {
  const auto chosen = getPro();
  if (!chosen) return 0;
  if (pytanieUsun() != 1) return 0;
  // Only the profile's own file (or a link in its place), and only when no other entry
  // saves there; a FIFO or a device at its name is no save and stays.
  const int standing = plat::entryType(chosen->path());
  if (bezpiecznaNazwaPliku(chosen->fileName) && !sharedFile(*chosen) &&
      (standing == plat::kFile || standing == plat::kLink))
    plat::deleteFile(chosen->path());
  listaProfili.remove(chosen);
  // A deleted current profile must not save its game into a file of its own again.
  if (actProfile && (actProfile == chosen || actProfile->fileName == chosen->fileName) &&
      !sharedFile(*chosen))
    actProfile.reset();
  wybrany = listaProfili.empty() ? 0 : 1;
  saveIndex();
  sprawdzSuwak();
  return 0;
}

int TProfileManager::wybierz() {
  actProfile = getPro();
  chosenLoadFailed_ = false;
  if (actProfile) {
    chosenLoadFailed_ = !loadCurrent(1, 0);
    for (int i = 0; i < 5; ++i) tickTimer();
  }
  if (chosenLoadFailed_) {
    reportReadFault();
    dropFailedProfile();
    return 0;
  }
  saveIndex();
  reportReadFault();
  // A save the game cannot read is not played: a new game there could never be saved.
  if (actProfile && actProfile->bladOdczytu == TProfile::kUnreadable) actProfile.reset();
  return 0;
}

bool TProfileManager::loadCurrent(int showNotice, int tickLoadScreen) {
  if (!actProfile) return false;
  // An index the game cannot read is left as it is.
  bool unchosen = false;
  if (wybrany != 0 && !plat::unreadableAt(indexPath())) {
    const int chosen = std::exchange(wybrany, 0);
    unchosen = saveProfiles() == 0;
    wybrany = chosen;
  }
  actProfile->LoadProfile(showNotice, showNotice, tickLoadScreen);
  if (actProfile->bladOdczytu == TProfile::kLoadFailed) return false;
  if (unchosen) saveProfiles();
  return true;
}

void TProfileManager::dropFailedProfile() {
  if (const auto entry = getPro(); entry && actProfile && entry->fileName == actProfile->fileName)
    entry->bladOdczytu = actProfile->bladOdczytu;
  actProfile.reset();
  wybrany = 0;
  if (!plat::unreadableAt(indexPath())) saveIndex();
}

void TProfileManager::reportReadFault() {
  if (actProfile && actProfile->bladOdczytu != TProfile::kReadWhole)
    komunikat(actProfile->loadMessage);
}

// ---- windows --------------------------------------------------------------------

void TProfileManager::komunikat(const std::string& message) {
  TInfo info;
  info.start(nullptr, message, "PROFILE");
}

int TProfileManager::pytanieUsun() { return opuscKonkurs("PROFILE"); }

std::string TProfileManager::podajNazwe(const std::string& current, int mustEnter) {
  auto window = std::make_shared<TNazwaProfilu>();
  return window->start(current, mustEnter);
}

void TProfileManager::logo() { playLogo(); }

// ---- start-up check and the loading notice ---------------------------------------

int TProfileManager::check() {
  bool shown = false;
  if (actProfile && plat::fileType(actProfile->path()) == plat::kFile) {
    const bool finished = loadCurrent(0, 1);
    if (loadScreen) loadScreen->dodaj();
    logo();
    reportReadFault();
    if (!finished)
      dropFailedProfile();
    else if (actProfile->bladOdczytu != TProfile::kUnreadable)
      return 0;
    shown = true;
  }
  // No profile, or its save is gone, cannot be read or loaded (or no file stands there):
  // the player chooses.
  actProfile.reset();
  if (!shown) logo();
  start("");
  return kChooserRan;
}

int TProfileManager::przedLadowanie(int saving) {
  globalMusicStop();
  for (int i = 0; i < 7; ++i) tickTimer();
  while (fade2 != dFade2) {
    tickTimer();
    // A frame counts at least as a paced frame's step (the game shows at most 60 frames a
    // second), so a stopped or unpaced frame timer does not draw the notice hundreds of
    // times over.
    const float step = 0.05f * std::max(delta, 1.0f);
    if (fade2 < dFade2) {
      fade2 = std::min(fade2 + step, dFade2);
    } else if (fade2 > dFade2) {
      fade2 = std::max(fade2 - step, dFade2);
    }
    pokazLadowanie(saving);
  }
  return 0;
}

int TProfileManager::pokazLadowanie(int saving) {
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  plat::cls();
  plat::setAlpha(1);
  if (mainMenu) {
    mainMenu->draw();
    if (mainMenu->butt) mainMenu->butt->State();
  }
  plat::setImageFont(fontTytul);
  plat::setAlpha(fade2);
  rysujPanel(0, 0, 300, 40, 1, 1, 0);
  const std::string notice =
      profileManagerText("Teksty::profileManager", saving == 0 ? "ladowanie" : "zapisywanie");
  plat::drawText(notice, static_cast<float>(400 - plat::textWidth(notice) / 2), 290);
  plat::setAlpha(1);
  plat::flip(-1);
  return 0;
}

// ---- the chooser ----------------------------------------------------------------

int TProfileManager::setup() {
  registerProfilePlaces();
  if (budowanie) listwa = budowanie->listwa;
  butt = std::make_shared<TMenu>();
  panelix = stworzPanel(200, 100, 400, 350, 0, 0, 1, 0);
  struct Button {
    int id;
    const char* file;
    int x, y;
  };
  static constexpr Button kButtons[] = {{kChoose, "/napisyA_12.png", 275, 385},
                                        {kBack, "/napisyA_10.png", 470, 420},
                                        {kNew, "/napisyA_03.png", 200, 420},
                                        {kRename, "/napisyA_08.png", 335, 420},
                                        {kRemove, "/napisyA_06.png", 410, 385}};
  for (const auto& b : kButtons)
    butt->AddItem(CreateSimpleButton(
        b.id, "gfx/gui/profiles/lang/" + lang + b.file,
        CreateDim(static_cast<float>(b.x), static_cast<float>(b.y), 0, 0, 0, 1, 1, 0), 1, 1, 0));
  title = profileManagerText("Teksty::ProfileManager", "tytul");
  wczytajProfile();
  sprawdzSuwak();
  return 0;
}

int TProfileManager::sprawdzSuwak() {
  if (listaProfili.size() >= static_cast<std::size_t>(kRows))
    suwak = stworzSuwak(190, 120, 260, static_cast<int>(listaProfili.size()));
  else
    suwak.reset();
  // A new bar has its thumb at the top: the list shows its first profiles.
  scroll_.reset(static_cast<long long>(listaProfili.size()), kRows);
  nr = 1;
  return 0;
}

int TProfileManager::update() {
  const float step = 0.05f * delta;
  if (fade < dFade) fade = std::min(fade + step, dFade);
  if (fade > dFade) fade = std::max(fade - step, dFade);
  if (!suwak) {
    nr = 1;
    return 0;
  }
  // The top row is the chooser's own, not the bar's `wybor` (see ListScroll).
  scroll_.update(*suwak);
  nr = static_cast<int>(scroll_.first()) + 1;
  return 0;
}

int TProfileManager::draw() {
  if (miejsce == "FARMA") {
    if (farma) farma->rysuj(1);
  } else if (miejsce == "PARK") {
    if (park) park->rysuj(1);
  } else if (miejsce == "WESELE") {
    if (wesele) wesele->rysuj(1);
  } else if (miejsce.empty()) {
    if (mainMenu) mainMenu->draw();
  }
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(fade);
  plat::setColor(255, 255, 255);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 82, 0);
  plat::setImageFont(fontTytul);
  plat::drawText(title, static_cast<float>(400 - plat::textWidth(title) / 2), 73);
  rysujProfile();
  if (butt) {
    for (int id = kChoose; id <= kRemove; ++id)
      if (auto b = butt->GetItem(id)) b->alpha = fade;
    butt->Draw(1);
  }
  plat::setScale(1, 1);
  if (suwak) {
    plat::setAlpha(1);
    suwak->draw();
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TProfileManager::rysujProfile() {
  int i = 0;
  for (const auto& p : listaProfili) {
    if (!p) continue;
    ++i;
    if (i >= nr && i <= nr + kRows - 1) drawPro(p, i - nr);
  }
  return 0;
}

namespace {

// Room for a row between the scroll bar and the panel's right edge, centred on x 400.
constexpr int kRowRoom = 360;

// What a profile's row shows in the current font: its name, or its save's where the name
// draws nothing, cut to the room a row has.
std::string rowText(const TProfile& profile) {
  std::string text = profile.name;
  if (blankName(text) || plat::textWidth(text) == 0) text = nameForSave(profile.fileName);
  if (blankName(text) || plat::textWidth(text) == 0) text = profile.fileName;
  if (plat::textWidth(text) > kRowRoom) text = skrocTekst(text, kRowRoom);
  return text;
}

}  // namespace

int TProfileManager::drawPro(const std::shared_ptr<TProfile>& profile, int row) {
  plat::setImageFont(fontTytulDuzy);
  const std::string text = rowText(*profile);
  const int h = plat::textHeight();
  const int half = plat::textWidth(text) / 2;
  const int top = 120 + row * h;
  const int left = 400 - half;
  const int right = 400 + half;
  // Strictly inside the name's own width and the row's height.
  const bool over =
      mouse && mouse->x > left && mouse->x < right && mouse->y > top && mouse->y < top + h;
  if (over) {
    plat::setColor(255, 255, 0);
    if (picking_ && mouse->leftPressed) wybrany = row + nr;
  } else if (row + nr == wybrany) {
    plat::setColor(255, 0, 255);
  } else {
    plat::setColor(255, 255, 255);
  }
  plat::drawText(text, static_cast<float>(left), static_cast<float>(top));
  plat::setColor(255, 255, 255);
  return 0;
}

int TProfileManager::start(const std::string& location) {
  fade = 0;
  dFade = 1;
  if (mouse) mouse->Clear();
  if (!indexMessage_.empty()) komunikat(std::exchange(indexMessage_, std::string()));
  if (listaProfili.empty()) {
    const std::string name = podajNazwe("", 1);
    wybrany = dodajProfil(name);
    dFade = 0;
    wybierz();
    if (chosenLoadFailed_) dFade = 1;
  }
  miejsce = location;
  // Only the wheel turned while the chooser is open moves its list.
  plat::dropWheel();
  if (mainMenu) mainMenu->playMusic();
  tickTimer();
  bool chosen = false;
  modal::dropEarlierInput();
  for (;;) {
    modal::frameStart();
    plat::cls();
    tickTimer();
    const int id = butt ? butt->State() : 0;
    if (mouse) mouse->fetchState();
    update();
    picking_ = true;
    draw();
    picking_ = false;
    if (mouse) mouse->Draw();
    plat::flip(-1);
    globalMusicUpdate();
    switch (id) {
      case kChoose:
        if (wybrany != 0) {
          chosen = true;
          dFade = 0;
        }
        break;
      case kNew: {
        const std::string name = podajNazwe("", 0);
        if (!name.empty()) wybrany = dodajProfil(name);
        break;
      }
      case kRename:
        if (auto p = getPro()) {
          const std::string name = podajNazwe(p->name, 0);
          // The profile chosen at the press, whatever the window did.
          if (!name.empty()) {
            p->name = name;
            saveIndex();
          }
        }
        break;
      case kRemove:
        if (wybrany > 0) usunProfil();
        break;
      case kBack:
        dFade = 0;
        break;
      default:
        break;
    }
    if (plat::keyHit(kEscape) > 0 || (fade == 0 && dFade == 0)) {
      if (!chosen) break;
      wybierz();
      // A load that could not finish leaves the player here, to choose again.
      if (!chosenLoadFailed_) break;
      chosen = false;
      dFade = 1;
      if (mouse) mouse->Clear();
      if (mainMenu) mainMenu->playMusic();
    }
  }
  return 0;
}

// ---- loaders' helpers -----------------------------------------------------------

int wypisz(const std::string&) { return 0; }

int sprawdzRodzine() {
  for (const auto& k : listaKucykow) {
    if (!k || k->obcy != 0) continue;
    std::unordered_set<const TKucyk*> known;
    for (const auto& z : k->listaZnajomych)
      if (z) known.insert(z->kucyk.get());
    for (const auto& other : listaKucykow) {
      if (!other || other == k || other->obcy != 0 || known.count(other.get())) continue;
      auto rec = std::make_shared<TZnajomosc>();
      rec->kucyk = other;
      k->listaZnajomych.push_back(rec);
    }
  }
  return 0;
}
