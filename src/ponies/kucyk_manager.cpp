#include "ponies/kucyk_manager.h"

#include "platform/image.h"

std::shared_ptr<plat::Image> TKucykManager::cien;
std::shared_ptr<plat::Image> TKucykManager::kolko;
std::shared_ptr<TKucykManager> kucykManager;

int TKucykManager::ustawObrazki() {
  if (cien) cien->midHandle();
  if (kolko) kolko->midHandle();
  return 0;
}
