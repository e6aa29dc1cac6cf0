#include "shell/user_folders.h"

#include "foundation/xml/options.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "shell/ustawienia.h"

std::string myDocsFolder;
std::string lang = "pl";

namespace {

constexpr const char* kFolderName = "/Saddlebrook-Lustrine";

void makeFolder(const std::string& path, bool withParents) {
  if (plat::fileType(path) != plat::kNoFile) return;
  const bool made = withParents ? plat::createDirs(path) : plat::createDir(path);
  if (made) GiveDirectoryUserFullAccess(path);
}

}  // namespace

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
  makeFolder(myDocsFolder + "/data", false);
  makeFolder(myDocsFolder + "/profiles", false);
  return 0;
}

void setupFoldersSettingsAndLanguage() {
  GetDataFolders();
  options = std::make_shared<TOptions>();
  ustawienia = std::make_shared<TUstawienia>();
  ustawienia->wczytaj();
  lang = "eng";
}
