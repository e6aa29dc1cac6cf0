// The frame of every save and load: the kind, the order of the blocks, the saved place,
// the write-out and the closing steps.
#include <algorithm>
#include <exception>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine3d/entity.h"
#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/windows/info.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/memory.h"
#include "platform/stream.h"
#include "platform/textfile.h"
#include "ponies/kucyk.h"
#include "profiles/game_reset.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "profiles/save_blocks.h"
#include "shell/load_screen.h"
#include "shell/user_folders.h"
#include "world/world_time.h"

SaveSteps defaultSaveSteps() {
  SaveSteps s;
  s.zapiszNaglowek = zapiszNaglowek;
  s.zapiszQuestyD = zapiszQuestyD;
  s.zapiszWesele = zapiszWesele;
  s.zapiszKucyki = zapiszKucyki;
  s.zapiszFarme = zapiszFarme;
  s.zapiszChmury = zapiszChmury;
  s.zapiszGazete = zapiszGazete;
  s.zapiszKalendarz = zapiszKalendarz;
  s.zapiszSluby = zapiszSluby;
  s.wczytajPodstawy = wczytajPodstawy;
  s.wczytajWymiaryFarmy = wczytajWymiaryFarmy;
  s.wczytajQuestyD = wczytajQuestyD;
  s.wczytajFarme = wczytajFarme;
  s.wczytajKucyki = wczytajKucyki;
  s.wczytajKucScenario = wczytajKucScenario;
  s.wczytajRelacje = wczytajRelacje;
  s.wczytajChmury = wczytajChmury;
  s.wczytajGazete = wczytajGazete;
  s.wczytajKalendarz = wczytajKalendarz;
  s.odtworzGazete = odtworzGazete;
  s.wczytajWesele = wczytajWesele;
  s.wczytajSluby = wczytajSluby;
  s.setup3d = [] {
    if (farma) farma->setup3d();
  };
  s.tickLoadScreen = [] {
    if (loadScreen) loadScreen->dodaj();
  };
  return s;
}

SaveSteps& saveSteps() {
  static SaveSteps steps = defaultSaveSteps();
  return steps;
}

std::string profilesFolder() { return myDocsFolder + "/profiles"; }

std::string TProfile::path() const { return profilesFolder() + "/" + fileName; }

int TProfile::set(const std::string& newName, const std::string& newFileName) {
  name = newName;
  fileName = newFileName;
  return 0;
}

int TProfile::grywalny() { return listaKucykow.empty() ? 0 : 1; }

int TProfile::wartoZapisac() {
  if (!WorldTime) return 0;
  const float since = static_cast<float>(WorldTime->liczbaMinut()) - czasGry;
  return since > 5.0f && grywalny() && WorldTime->warunek != 4 ? 1 : 0;
}

namespace {

int saveMinuteStamp() { return WorldTime ? WorldTime->liczbaMinut() : 0; }

void printSince(int start) { plat::print(std::to_string(plat::millis() - start)); }

// The place as a save stores it: the park with the number of the map in view.
std::string savedPlace(const std::string& place) {
  if (place == "PARK") return "PARK" + std::to_string(park ? park->numer : 0);
  return place;
}

}  // namespace

int TProfile::SaveProfile(const std::string& askedKind, const std::string&) {
  TTSCFile::_Testing = 0;
  zapis = CreateTSCFile();
  CreateTSCGroup(zapis, "", "Profile");
  const std::string kind = WorldTime && WorldTime->warunek == 4 ? std::string() : askedKind;
  SetTSCStringKey(zapis, "Profile", "rodzaj", kind, 0, 0);
  globalMusicUpdate();
  const int start = plat::millis();
  printSince(start);

  if (kind == "pelny") {
    const SaveSteps& steps = saveSteps();
    SaveState s{saveio::Writer(zapis), *this};
    auto run = [&](const SaveSteps::Write& step) {
      if (step) step(s);
    };
    run(steps.zapiszNaglowek);
    printSince(start);
    s.out.text("Profile", "miejsce", savedPlace(miejsceStartu));
    globalMusicUpdate();
    run(steps.zapiszQuestyD);
    if (miejsceStartu == "WESELE") run(steps.zapiszWesele);
    globalMusicUpdate();
    printSince(start);
    s.out.group("Profile", "Kucyki");
    run(steps.zapiszKucyki);
    // The farm follows the last pony at once.
    run(steps.zapiszFarme);
    run(steps.zapiszChmury);
    run(steps.zapiszGazete);
    run(steps.zapiszKalendarz);
    run(steps.zapiszSluby);
  }

  printSince(start);
  globalMusicUpdate();
  int result = 0;
  saveMessage.clear();
  if (!haveUserFolder()) {
    plat::print("Error writing to stream: no per-user folder for " + fileName);
    saveMessage = profileMessage("bladZapisuBezFolderu");
    result = -1;
  } else if (plat::unreadableAt(path())) {
    // Perhaps a whole farm that only this run of the game may not read: never replaced.
    plat::print("Error writing to stream: " + path() + " cannot be read; it is left as it is");
    saveMessage = fitMessage(profileMessage("bladZapisu", {pathValue(path()), heldReason(path())}));
    result = -1;
  } else if (SaveTSCFile(zapis, path()) != 0) {
    saveMessage =
        fitMessage(profileMessage("bladZapisu", {pathValue(path()), plat::lastSaveError()}));
    result = -1;
  }
  globalMusicUpdate();
  printSince(start);
  TTSCFile::_Testing = 1;
  if (result != 0) return -1;
  czasGry = static_cast<float>(saveMinuteStamp());
  return 0;
}

namespace {

// The file's bytes; false (with the reason) when it cannot be read as a file. `held` tells
// that something stands at the name all the same (a file this process may not read, a
// folder), which no save may replace.
bool readSave(const std::string& path, std::string& bytes, std::string& reason, bool& held) {
  held = false;
  if (plat::entryType(path) == plat::kNoFile) {
    reason = "does not exist";
    return false;
  }
  // Neither opened nor waited on: a FIFO, a device, a link to nothing.
  if (plat::fileType(path) != plat::kFile) {
    held = true;
    reason = "is not a file";
    return false;
  }
  if (!plat::readFileBytes(path, bytes)) {
    held = true;
    reason = "cannot be read";
    return false;
  }
  return true;
}

// "%1" to "%9" of a text replaced by the values, in one pass (a value may hold a "%").
std::string loadMessageFill(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : 9;
    if (text[i] == '%' && n < values.size()) {
      out += values[n];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string loadMessageText(const char* key) {
  return Teksty ? GetTSCStringKey(Teksty, "Teksty::profileManager", key, 0) : std::string();
}

}  // namespace

std::string profileMessage(const char* key, const std::vector<std::string>& values) {
  return loadMessageFill(loadMessageText(key), values);
}

namespace {

// Around a value put into a message: a name, or a path, up to the end mark.
constexpr char kNameMark = '\x01', kPathMark = '\x03', kEndMark = '\x02';
// A line of the message window, less room for the punctuation beside a value.
constexpr int kValueRoom = TInfo::kTextWidth - 20;
// However little room a message leaves, a name keeps this much of itself.
constexpr int kValueLeast = 60;

int messageWidth(const std::string& s) { return plat::textWidth(fontTytul.get(), s); }

std::string markedValue(char mark, const std::string& value) {
  std::string out(1, mark);
  for (const char c : value)
    if (c != kNameMark && c != kPathMark && c != kEndMark) out += c;
  return out + kEndMark;
}

// A value as a message shows it: a name whole, or a path in its pieces (each up to and with
// its '/'), the first `dropped` of them left out; each piece no wider than `room`.
struct MessageValue {
  bool path = false;
  std::vector<std::string> pieces;
  std::size_t dropped = 0;
  int room = kValueRoom;

  std::string shown() const {
    std::string s = dropped > 0 ? ".../" : "";
    for (std::size_t i = dropped; i < pieces.size(); ++i)
      s += cutMiddle(pieces[i], room, messageWidth);
    return path ? breakablePath(s, kValueRoom, messageWidth) : s;
  }
  bool canShrink() const { return (path && pieces.size() - dropped > 1) || room > kValueLeast; }
  // A path loses its first folder; a name, or a path's last piece, is cut shorter.
  void shrink() {
    if (path && pieces.size() - dropped > 1) {
      ++dropped;
      return;
    }
    room = std::max(kValueLeast, std::min(room, messageWidth(pieces.back())) * 2 / 3);
  }
};

}  // namespace

std::string nameValue(const std::string& name) { return markedValue(kNameMark, name); }

std::string pathValue(const std::string& path) {
  std::string shown = path;
  const std::string home = plat::homeDir();
  if (!home.empty() && home != "/" && path.starts_with(home + "/"))
    shown = "~" + path.substr(home.size());
  return markedValue(kPathMark, shown);
}

std::string fitMessage(const std::string& text) {
  // The text between the values, and the values.
  std::vector<std::string> between(1);
  std::vector<MessageValue> values;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != kNameMark && c != kPathMark) {
      between.back() += c;
      continue;
    }
    const std::size_t end = std::min(text.find(kEndMark, i + 1), text.size());
    const std::string value = text.substr(i + 1, end - i - 1);
    MessageValue v;
    v.path = c == kPathMark;
    for (std::size_t at = 0; at < value.size();) {
      const std::size_t slash = v.path ? value.find('/', at) : std::string::npos;
      const std::size_t next = slash == std::string::npos ? value.size() : slash + 1;
      v.pieces.push_back(value.substr(at, next - at));
      at = next;
    }
    if (v.pieces.empty()) v.pieces.emplace_back();
    values.push_back(std::move(v));
    between.emplace_back();
    i = end;
  }
  const int lineHeight = std::max(1, plat::textHeight(fontTytul.get()));
  const std::size_t lines =
      static_cast<std::size_t>(std::max(1, (TInfo::kButtonTop - TInfo::kTextY) / lineHeight));
  for (;;) {
    std::string message = between[0];
    for (std::size_t i = 0; i < values.size(); ++i) message += values[i].shown() + between[i + 1];
    const auto laid = layoutText(message, 0, 0, TInfo::kTextWidth, 0, messageWidth, lineHeight);
    const bool fits =
        laid.size() <= lines && std::all_of(laid.begin(), laid.end(), [](const TextLine& l) {
          return messageWidth(l.text) <= TInfo::kTextWidth;
        });
    // The widest value that can give room gives it.
    MessageValue* widest = nullptr;
    int widestWidth = -1;
    for (auto& v : values) {
      const int w = messageWidth(v.shown());
      if (v.canShrink() && w > widestWidth) {
        widest = &v;
        widestWidth = w;
      }
    }
    if (fits || !widest) return message;
    widest->shrink();
  }
}

std::string messagePath(const std::string& path) { return fitMessage(pathValue(path)); }

std::string heldReason(const std::string& path) {
  switch (plat::fileType(path)) {
    case plat::kFolder:
      return profileMessage("powodFolder");
    case plat::kFile:
      return profileMessage("powodZablokowany");
    default:
      return profileMessage("powodNiePlik");
  }
}

std::string saveFailedMessage(const TProfile* profile) {
  return profile && !profile->saveMessage.empty() ? profile->saveMessage
                                                  : profileMessage("bladZapisuBezProfilu");
}

namespace {

// A file that is not a full save holds its kind and nothing else; a kind the game never
// writes, or anything more, is a game this reader does not take.
void checkNoGame(const TSCFilePtr& file, const std::string& kind, saveio::Reader& in) {
  if (!in.has("Profile", "rodzaj")) return;  // already reported as missing
  if (kind != "niePelny" && kind != "pusty" && !kind.empty()) {
    in.loss("Profile", "rodzaj", "is \"" + kind + "\", no kind of save", "no game");
    return;
  }
  if (file && (file->KeyList.size() > 1 || file->GroupList.size() > 1))
    in.loss("Profile", "rodzaj", "is \"" + kind + "\" in a file that holds more",
            "no game");
}

void tick(int tickLoadScreen) {
  if (tickLoadScreen != 0 && saveSteps().tickLoadScreen) saveSteps().tickLoadScreen();
}

// What the player is told of the copy kept of a file, "" when none could be kept.
std::string keptCopyText(const std::string& kept) {
  return kept.empty() ? loadMessageText("odczytBezKopii")
                      : loadMessageFill(loadMessageText("odczytKopia"),
                                        {nameValue(kept), pathValue(profilesFolder())});
}

// The scene's entities once a load has let the game before it go. A load that cannot
// finish takes away all it made, also a model cut short that no pony holds.
class SceneBeforeLoad {
 public:
  void take() {
    had_.clear();
    for (const auto& e : TEntity::entity_list) had_.insert(e);
    taken_ = true;
  }
  // No pony, no farm object, no entity of the half-made game. Letting go needs no memory:
  // after a load that ran out of it, what the half-made game held may be all there is. A
  // step that still finds none is passed over; any other error is the game's own fault and
  // goes on to the caller.
  void dropHalfLoad() const {
    try {
      resetGame(Reset::Game);
    } catch (const std::bad_alloc&) {
    }
    try {
      for (TEntityPtr made = firstMade(); made; made = firstMade()) FreeEntity(made);
    } catch (const std::bad_alloc&) {
    }
    plat::releaseFreedMemory();
    try {
      if (saveSteps().halfLoadGone) saveSteps().halfLoadGone();
    } catch (const std::bad_alloc&) {
    }
  }
  // A new empty farm in place of the emptied one, with its camera and light. Without the
  // memory for them the emptied farm stays, or the farm goes without its camera: the next
  // load makes them again.
  static void newFarm() {
    try {
      nowaFarma();
      if (saveSteps().setup3d) saveSteps().setup3d();
    } catch (const std::bad_alloc&) {
    }
  }

 private:
  // Freeing an entity frees its children with it: the list is looked at again each time.
  TEntityPtr firstMade() const {
    if (taken_)
      for (const auto& e : TEntity::entity_list)
        if (!had_.count(e)) return e;
    return nullptr;
  }

  // Held, not only named: an entity the load frees cannot hand its address to a new one.
  std::unordered_set<TEntityPtr> had_;
  bool taken_ = false;
};

}  // namespace

std::string TProfile::LoadProfile(int, int showNotice, int tickLoadScreen) {
  std::string result;
  if (profileManager) {
    profileManager->fade2 = 0;
    profileManager->dFade2 = 1;
    if (showNotice != 0) profileManager->przedLadowanie(0);
  }
  zapis = CreateTSCFile();
  bladOdczytu = kReadWhole;
  loadMessage.clear();
  const std::string file = path();
  // What the player is told when not even that can be worded after a load that ran out of
  // memory: worded now, while there is some.
  std::string noMemoryLeft = fitMessage(
      loadMessageFill(loadMessageText("odczytPrzerwany"),
                      {nameValue(name), nameValue(fileName), loadMessageText("brakPamieci")}) +
      loadMessageText("odczytBezKopii"));
  std::string bytes;
  int start = 0;
  SceneBeforeLoad scene;
  plat::print(file);
  // Whatever the load throws (no memory for one more pony, a file the game's data lacks),
  // the game goes on without this profile's game. The handlers allocate nothing; the
  // exception is held for its text.
  bool noMemory = false;
  std::exception_ptr error;
  const char* what = nullptr;
  try {
    result = readGame(file, bytes, tickLoadScreen, start, [&scene] { scene.take(); });
    endLoad(result, showNotice, start);
    return result;
  } catch (const std::bad_alloc&) {
    noMemory = true;
  } catch (const std::exception& e) {
    error = std::current_exception();
    what = e.what();
  } catch (...) {
  }

  // The half-made game goes first, and with it the memory it held; then what is made anew
  // may run out of memory again and is left undone. Any other error from here on is a
  // fault of the game, not of the file, and leaves the load.
  bladOdczytu = kLoadFailed;
  result.clear();
  miejsceStartu.clear();
  zapis.reset();
  scene.dropHalfLoad();
  SceneBeforeLoad::newFarm();
  try {
    zapis = CreateTSCFile();
  } catch (const std::bad_alloc&) {
  }
  // The reason given: no memory, the error's own text, or an unknown error.
  const char* reasonKey = noMemory ? "brakPamieci" : what && *what ? nullptr : "bladNieznany";
  keepFailedLoad(bytes, reasonKey, what, noMemoryLeft);
  try {
    endLoad(result, showNotice, start);
  } catch (const std::bad_alloc&) {
    if (profileManager) profileManager->fade2 = profileManager->dFade2;
  }
  return result;
}

void TProfile::endLoad(const std::string& result, int showNotice, int start) {
  czasGry = static_cast<float>(saveMinuteStamp());
  if (profileManager) {
    profileManager->fade2 = 1;
    profileManager->dFade2 = 0;
    if (showNotice != 0) profileManager->przedLadowanie(0);
  }
  miejsceStartu = result;
  plat::print("CZAS ODEBRANIA DANYCH Z PROFILU : " +
              std::to_string((plat::millis() - start) / 1000) + " sekund");
  if (farma) {
    farma->sprawdzVA();
    farma->rysujFarme(1.0f);
  }
}

std::string TProfile::readGame(const std::string& file, std::string& bytes, int tickLoadScreen,
                               int& start, const std::function<void()>& gameGone) {
  std::string result, reason;
  bool readErrors = false, held = false;
  if (readSave(file, bytes, reason, held)) {
    zapis->loadFromText(plat::decodeText(bytes), file);
    readErrors = zapis->lastLoadErrors() > 0;
    if (readErrors) plat::print(file + ": read with errors; what was read is used");
  } else if (held) {
    bladOdczytu = kUnreadable;
    plat::print(file + ": " + reason + "; it is left as it is and no game is loaded");
  } else {
    bladOdczytu = kUnopenable;
    plat::print(file + ": " + reason + "; no game is loaded");
  }
  const bool noFile = bladOdczytu == kUnopenable || bladOdczytu == kUnreadable;

  const SaveSteps& steps = saveSteps();
  LoadState s(saveio::Reader(zapis, file));
  const std::string kind = noFile ? std::string() : s.in.text("Profile", "rodzaj");
  if (kind != "pelny") {
    if (!noFile) checkNoGame(zapis, kind, s.in);
    resetGame(Reset::Farm);
    nowaFarma();
    gameGone();
    tick(tickLoadScreen);
    if (steps.setup3d) steps.setup3d();
    tick(tickLoadScreen);
    tick(tickLoadScreen);
  } else {
    auto run = [&](const SaveSteps::Read& step) {
      if (step) step(s);
    };
    if (WorldTime) WorldTime->oczyscDni();
    resetGame(Reset::Game);
    nowaFarma();
    gameGone();
    if (steps.setup3d) steps.setup3d();
    start = plat::millis();
    run(steps.wczytajPodstawy);
    run(steps.wczytajWymiaryFarmy);
    run(steps.wczytajQuestyD);
    run(steps.wczytajFarme);
    tick(tickLoadScreen);
    const int poniesStart = plat::millis();
    run(steps.wczytajKucyki);
    plat::print("WCZYTANO KUCYKI : " + std::to_string(plat::millis() - poniesStart));
    tick(tickLoadScreen);
    // From here on every saved reference names a pony as it was saved, and none moves.
    const TKucyk::IdIndex ids;
    if (WorldTime && WorldTime->warunek == 3) run(steps.wczytajKucScenario);
    run(steps.wczytajRelacje);
    run(steps.wczytajChmury);
    run(steps.wczytajGazete);
    tick(tickLoadScreen);
    run(steps.wczytajKalendarz);
    run(steps.odtworzGazete);
    if (farma) farma->sprawdzVA();
    result = s.in.text("profile", "miejsce");
    s.miejsce = result;
    plat::print("ZWROT : " + result);
    // A party resumed past midnight takes its couple from the planned weddings.
    run(steps.wczytajSluby);
    if (result == "WESELE") {
      run(steps.wczytajWesele);
      result = s.miejsce;
    }
  }
  if (readErrors || s.in.losses() > 0) keepLossyLoad(s, bytes, readErrors, kind == "pelny");
  else if (bladOdczytu == kUnopenable)
    loadMessage = fitMessage(loadMessageFill(loadMessageText("bladOdczytu"), {nameValue(name)}));
  else if (bladOdczytu == kUnreadable)
    loadMessage = fitMessage(loadMessageFill(loadMessageText("odczytZablokowany"),
                                             {nameValue(name), nameValue(fileName)}));
  return result;
}

void TProfile::keepLossyLoad(const LoadState& s, const std::string& bytes, bool readErrors,
                             bool game) {
  bladOdczytu = readErrors ? kReadErrors : kLossy;
  const std::string file = path();
  const std::string kept = saveio::keepCopy(file, bytes);
  std::string what;
  if (!game)
    what = loadMessageFill(loadMessageText("odczytBezGry"), {nameValue(name)});
  else if (s.poniesRead < s.poniesSaved)
    what = loadMessageFill(
        loadMessageText("odczytKucyki"),
        {nameValue(name), std::to_string(s.poniesRead), std::to_string(s.poniesSaved)});
  else
    what = loadMessageFill(loadMessageText("odczytCzesc"), {nameValue(name)});
  loadMessage = fitMessage(what + keptCopyText(kept));
  plat::print(kept.empty() ? "Not read whole, and no copy kept: " + file
                           : "Not read whole, kept as " + kept + ": " + file);
}

void TProfile::keepFailedLoad(const std::string& bytes, const char* reasonKey, const char* what,
                              std::string& noMemoryLeft) {
  try {
    const std::string reason = reasonKey ? loadMessageText(reasonKey) : std::string(what);
    const std::string file = path();
    // A file whose bytes never came into memory stays as it is, and so whole.
    const std::string kept = bytes.empty() ? std::string() : saveio::keepCopy(file, bytes);
    loadMessage = fitMessage(loadMessageFill(loadMessageText("odczytPrzerwany"),
                                             {nameValue(name), nameValue(fileName), reason}) +
                             keptCopyText(kept));
    plat::print(file + ": the load could not finish (" + reason + "); no game is loaded, " +
                (kept.empty() ? std::string("no copy kept") : "kept as " + kept));
  } catch (const std::bad_alloc&) {
    // Still no memory: the words made before the load, which take none.
    loadMessage = std::move(noMemoryLeft);
    try {
      plat::print(loadMessage);
    } catch (const std::bad_alloc&) {
    }
  }
}
