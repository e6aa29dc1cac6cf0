#include "shell/user_folders.h"

#include "foundation/xml/options.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "profiles/profile_manager.h"
#include "profiles/save_io.h"
#include "shell/ustawienia.h"

std::string myDocsFolder;
std::string lang = "pl";

namespace {

constexpr const char* kFolderName = "/Saddlebrook-Lustrine";
constexpr const char* kLockName = "/running.lock";

void makeFolder(const std::string& path, bool withParents) {
  if (plat::fileType(path) != plat::kNoFile) return;
  const bool made = withParents ? plat::createDirs(path) : plat::createDir(path);
  if (made) GiveDirectoryUserFullAccess(path);
}

// The files the game writes in each folder, whose temporaries a killed or failed save
// may have left.
bool rootFileOfTheGame(const std::string& name) { return name == "tutorial-played.txt"; }
bool dataFileOfTheGame(const std::string& name) {
  return name == "opcje.tsc" || name == "errorLog.txt" || name == "newbody.png";
}
bool profileFileOfTheGame(const std::string& name) {
  // A save's ending in any case, as the index takes it.
  if (name == "profile.tsc" || endsAsSave(name)) return true;
  // Copies kept of damaged saves and indexes are written through temporaries too.
  const std::string original = saveio::keptCopyOriginal(name);
  return !original.empty() && profileFileOfTheGame(original);
}

}  // namespace

std::string userFolderLockPath() { return myDocsFolder + kLockName; }

std::string unprotectedSavesText(const std::string& lockPath) {
  // Shown before the game's texts are read, in a box that does not wrap.
  return plat::wrapLines("Saddlebrook Lustrine cannot lock " + lockPath +
                             ", so your saved games are not protected from a second game "
                             "using them at the same time. Run only one game at a time.",
                         plat::kBoxLineChars);
}

bool claimUserFolder() {
  const std::string path = userFolderLockPath();
  plat::LockResult result = plat::lockForProcess(path);
  // A link or an empty folder at the name holds no lock: the lock file takes its place
  // (or has just taken it, made by another game starting at the same moment).
  if (result == plat::LockResult::kUnavailable) {
    if (plat::clearLockName(path))
      plat::print(path + ": was a link or an empty folder; replaced by the lock file");
    result = plat::lockForProcess(path);
  }
  switch (result) {
    case plat::LockResult::kTaken:
      return true;
    case plat::LockResult::kHeldElsewhere:
      // Two games saving one folder would overwrite each other's profiles.
      plat::messageBox(kAlreadyRunningText);
      plat::endProgram(0);
    case plat::LockResult::kUnavailable:
      break;
  }
  plat::print(path + ": cannot be locked; a second game would not be stopped");
  plat::messageBox(unprotectedSavesText(path));
  return false;
}

int removeLeftoverTemporaries() {
  return plat::removeTemporaries(myDocsFolder, rootFileOfTheGame) +
         plat::removeTemporaries(myDocsFolder + "/data", dataFileOfTheGame) +
         plat::removeTemporaries(myDocsFolder + "/profiles", profileFileOfTheGame);
}

std::string HomeDir() { return plat::homeDir(); }

int GiveDirectoryUserFullAccess(const std::string&) { return 0; }

bool haveUserFolder() { return !myDocsFolder.empty(); }

int GetDataFolders() {
  const std::string root = plat::userDataRoot();
  if (root.empty()) {
    // Without a home there is no safe place: keep the settings in memory only.
    myDocsFolder.clear();
    plat::print("No home folder: settings and games will not be saved");
    return 0;
  }
  myDocsFolder = root + kFolderName;
  makeFolder(myDocsFolder, true);
  // Before anything in the folder is read or written.
  const bool ours = claimUserFolder();
  makeFolder(myDocsFolder + "/data", false);
  makeFolder(myDocsFolder + "/profiles", false);
  // Without the lock a leftover may be a running game's save in progress.
  if (ours) removeLeftoverTemporaries();
  return 0;
}

void setupFoldersSettingsAndLanguage() {
  GetDataFolders();
  options = std::make_shared<TOptions>();
  ustawienia = std::make_shared<TUstawienia>();
  ustawienia->wczytaj();
  lang = "eng";
}
