// Builds groups and keys of a text-configuration file from the lexer's tokens.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/tsc/tsc_key.h"
#include "foundation/tsc/tsc_lexer.h"

namespace tsc {

// Groups nest at most this deep; deeper ones are reported and skipped.
inline constexpr int kMaxDepth = 1000;

}  // namespace tsc

class TTSCDefine {
 public:
  std::string Ident;
  std::string Value;
};

// Parses the tokens after TokenPosition. Nothing is reset between texts: each Parse
// goes on from where the previous one stopped, and definitions stay in force.
class TTSCParser {
 public:
  std::vector<std::shared_ptr<TTSCKey>> KeyList;
  std::vector<std::shared_ptr<TTSCGroup>> GroupList;
  std::vector<TTSCDefine> DefineList;
  // The lexer's token list, read in place; set by Parse.
  const std::vector<TTSCToken>* TokenArray = nullptr;
  std::size_t TokenPosition = 0;
  // Index in TokenArray of the token read last; -1 for none.
  long CurrentTokenIndex = -1;
  std::vector<std::string> PathArray;
  int PathTop = 0;

  int Parse(const std::vector<TTSCToken>& tokens);
  // Parses the lexer's current text while it is being lexed, one token at a time; the
  // lexer must have begun the text (beginText or beginView). Keys, groups, definitions
  // and printed lines are those of LexText followed by Parse; no token is added to the
  // lexer's TokenList.
  int ParseStreaming(TTSCLexer& lexer);
  int ParseStatement();
  int ParseDirective();
  int ParseDefine();
  int ParseIdent();
  int ParseGroup();
  int ParseKey();
  // The token read last, or null.
  const TTSCToken* CurrentToken() const;
  // Null when the tokens are used up.
  const TTSCToken* NextToken();
  const TTSCToken* LookAheadToken();
  const TTSCToken* ReadToken(int kind);
  int EOTS();
  std::string PeekPath() const;
  int PushPath(const std::string& path);
  int PopPath();
  int ErrorAtPos(const std::string& message);
  // Index in DefineList of the last definition of `name` (A to Z folded), or -1.
  std::ptrdiff_t findDefine(std::string_view name);

 private:
  bool endReported_ = false;
  // Reused between keys so that each key's arrays are allocated once, at their size.
  std::vector<std::string> scratchValues_;
  std::vector<int> scratchTypes_;
  // Folded name -> its last definition, for DefineList's first defineIndexed_ entries;
  // the definitions added since are entered at the next look-up.
  std::unordered_map<std::string, std::size_t> defineIndex_;
  std::size_t defineIndexed_ = 0;
  std::string foldScratch_;

  void say(const std::string& line);
  // Reports once per Parse that the tokens ended inside a construct.
  void reportEnd();
  // Drops a group nested too deep, with everything inside it.
  void skipGroup();
};
