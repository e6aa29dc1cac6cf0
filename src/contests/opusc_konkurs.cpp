#include "contests/opusc_konkurs.h"

#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/info.h"

int opuscKonkurs(const std::string& place) {
  std::string group = "teksty::noweKonkursy", key = "opusc";
  if (place == "RZUCANIE") {
    key = "opuscRzucanie";
  } else if (place == "PROFILE") {
    group = "teksty";
    key = "usunProfil";
  }
  const std::string text = Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
  TInfoYesOrNo question;
  return question.start(text, place, 1, 1);
}
