// The per-user folder and the start-up stage that makes it, reads the settings and fixes
// the language.
#pragma once
#include <string>

// The per-user folder, without a trailing "/"; empty when the machine gives no place for
// it, and then nothing of the player's may be written (never at the file-system root).
extern std::string myDocsFolder;
// Language code of the texts and lettered images; "pl" until start-up sets "eng".
extern std::string lang;

// The user's home folder, absolute; "" when unknown.
std::string HomeDir();
// Sets myDocsFolder and creates it (with missing parents), takes the folder for this game
// (claimUserFolder), then creates its "data" and "profiles" folders, each where nothing
// stands at its path, and removes leftover temporaries once the folder is this game's.
// Always 0.
int GetDataFolders();
// One game per per-user folder: the lock file in myDocsFolder that the running game holds.
std::string userFolderLockPath();
constexpr const char* kAlreadyRunningText =
    "Saddlebrook Lustrine is already running. Only one game at a time can use your saved games.";
// What the player is told when the lock cannot be had, in lines that fit a message box.
std::string unprotectedSavesText(const std::string& lockPath);
// Takes the lock for the rest of the process; true when taken. A link or an empty folder
// at the lock's name is replaced by the lock file first. When another game holds it, says
// so in a message box and ends the program with status 0, having touched no file. False
// when the lock cannot be had at all (something else stands at its name): the game goes
// on, with a line printed and the player told in a message box that saves are not
// protected from a second game.
bool claimUserFolder();
// Removes the temporaries that saves killed or failed before their rename left beside the
// game's own files of the per-user folder; how many. Only while the folder is claimed.
int removeLeftoverTemporaries();
// Called with each folder just created; the default rights are kept.
int GiveDirectoryUserFullAccess(const std::string& path);
// True when myDocsFolder names a folder the game may write below.
bool haveUserFolder();

// Folders, then `options` and `ustawienia` with the settings file read, then lang "eng".
void setupFoldersSettingsAndLanguage();
