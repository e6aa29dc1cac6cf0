// Decision quests: the records read from the language's questyd.tsc, and the window that
// springs one on the player every two days or so, asks its question about one of the
// player's ponies and runs the command line of the chosen answer's result.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Image;
}
class TEntity;
class TKucyk;
class TMenu;
class TPanel;

class TQuestDecyzyjny {
 public:
  virtual ~TQuestDecyzyjny() = default;

  std::string name;
  // The question; may hold name placeholders.
  std::string tekst;
  // Caption and result selector of each answer, in answer order.
  std::vector<std::string> odpowiedzi;
  std::vector<std::string> opcje;
  // Command line and text of each result, in result order.
  std::vector<std::string> polecenia;
  std::vector<std::string> rezultaty;
  // Quests of one type count as the same kind; the saved game names quests by it.
  int typ = 0;

  // The heading of every quest window.
  static std::string tytul;

  // Appends every quest of "dane/lang/<lang>/questyd.tsc" to listaQuestowD.
  static int loadAll();
  // The first quest of that type, or null.
  static std::shared_ptr<TQuestDecyzyjny> getByTyp(int typ);
  // The n-th string counting from 1; empty outside the list.
  std::string getTxt(const std::vector<std::string>& list, int n) const;
  // 1 when this quest may follow `previous`: not of its type, and no lone payment line
  // that the player cannot afford now.
  virtual int mozna(const std::shared_ptr<TQuestDecyzyjny>& previous) const;
};

class TWyswietlaczQuestowD {
 public:
  // Ids of the window's buttons: the answers 1 to 4, then OK.
  static constexpr int kAnswers = 4;
  static constexpr int kOk = 5;
  // Shuffles tried for a quest that may be shown before the quest is put off.
  static constexpr int kShuffles = 20;

  virtual ~TWyswietlaczQuestowD() = default;

  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  // The quest's own title and the text on show (the question, then the result).
  std::string tytul;
  std::string tresc;
  float fade = 0;
  float dFade = 0;
  // 0 while the answers are offered, 1 once a result is shown.
  int etap = 0;
  // The scene behind the window.
  std::string miejsce;
  // Game minute at which the next quest falls due.
  int nastepny = 0;
  // The queue in shuffled order; the saved game stores it by type.
  std::list<std::shared_ptr<TQuestDecyzyjny>> listaZdazen;
  // The avatar of the quest's pony: a body copy with its mane and glasses as children.
  std::shared_ptr<TEntity> mesh;
  std::shared_ptr<TEntity> wlosy;
  std::shared_ptr<TEntity> okulary;
  std::shared_ptr<TKucyk> kucyk;
  // The quest on show, afterwards the last one shown.
  std::shared_ptr<TQuestDecyzyjny> quest;
  std::shared_ptr<plat::Image> listwa;
  // 1 once a command has sent the player's ponies away; they leave as the window closes.
  int przerwa = 0;

  // Loads the quests, builds the window and takes the building window's title strip.
  virtual int setup();
  // A fresh shuffle of every quest; the next quest due 2500 to 3000 minutes from now.
  virtual int setupEvents();
  virtual int update();
  // Commands: every player pony's trait i changes by n, within 0 to 100.
  virtual int kucykiGracza(int i, int n);
  // Puts `count` pieces of food article `id` into the farm's storage.
  virtual int dajGraczowi(int id, int count);
  // Has no effect.
  virtual int sympatia(int change);
  // Runs a command line, word by word.
  virtual int wykonaj(const std::string& line);
  // Applies answer n (1 to 4): shows its result and runs the result's command line.
  virtual int sprawdzWybor(int n);
  // Chooses the pony and the quest and prepares the texts and the avatar; 0 when no quest
  // may be shown now (the quest is then put off by 60 to 120 minutes).
  virtual int przygotuj(const std::string& place);
  virtual std::string przetworzZmienne(const std::string& text);
  virtual int przygotujAvatar();
  // The due quest's window over the scene of the place.
  virtual int start(const std::string& place);
  virtual int draw();

 private:
  // Frees the avatar's meshes before they are dropped.
  void zwolnijAvatar();
};

// A trait change of every player pony (the commands' and the random events' one rule).
int zmienCechyGracza(int i, int n);
// True for a word the command interpreter acts on.
bool znanePolecenie(const std::string& word);

extern std::list<std::shared_ptr<TQuestDecyzyjny>> listaQuestowD;
extern std::shared_ptr<TWyswietlaczQuestowD> questyD;
