#include "park/info_slubu.h"

#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/windows/info.h"
#include "ponies/kucyk.h"

std::shared_ptr<plat::Image> TInfoSlubu::obraczka;
std::shared_ptr<plat::Image> TInfoSlubu::pierscionek;

int TInfoSlubu::start(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>&,
                      int arranged) {
  // stand-in: the notice's own window with the couple's pictures is not built; a plain
  // message shows its text
  const std::string text =
      Teksty ? Teksty->GetStringKey("teksty::slub", arranged ? "yes" : "no", 0) : "";
  const std::string place = pony && pony->lokalizacja == "PARK" ? "PARK" : "FARMA";
  TInfo notice;
  notice.start(pony, text, place);
  return 0;
}
