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
// Sets myDocsFolder and creates it (with missing parents), then its "data" and
// "profiles" folders, each where nothing stands at its path. Always 0.
int GetDataFolders();
// Called with each folder just created; the default rights are kept.
int GiveDirectoryUserFullAccess(const std::string& path);
// True when myDocsFolder names a folder the game may write below.
bool haveUserFolder();

// Folders, then `options` and `ustawienia` with the settings file read, then lang "eng".
void setupFoldersSettingsAndLanguage();
