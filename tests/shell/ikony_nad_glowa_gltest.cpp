// A click on the ring of a pony holding fewer than two wedding bands shows the notice that the
// wedding cannot be arranged yet, over the farm, until its OK.
#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "foundation/text/teksty.h"
#include "foundation/windows/window_fixture.h"
#include "park/organizuj_slub.h"
#include "shell/ikony_nad_glowa.h"

namespace ikony_nad_glowa_gltest {

namespace {

class CountingOrganiser : public TOrganizujSlub {
 public:
  int start(const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&) override {
    return ++opened, 0;
  }
  int opened = 0;
};

using RingNoticeTest = windowtest::WindowTest;

// With no band yet, or with one of the two, the ring tells the same: no organiser.
TEST_F(RingNoticeTest, TooFewBandsShowTheNoticeInsteadOfTheOrganiser) {
  auto organiser = std::make_shared<CountingOrganiser>();
  organizowanieSlubu = organiser;
  for (int bands : {0, 1}) {
    SCOPED_TRACE(bands);
    wyczyscKucyki();
    script.clear();
    frames = 0;
    auto k = pony("FARMA", 400, 300);
    k->oswiadczyny = pony("FARMA", 420, 300);
    for (int i = 0; i < bands; ++i) {
      auto band = std::make_shared<TPrzedmiotKuca>();
      band->wskaznik = std::make_shared<TObjectSprzedazy>();
      band->wskaznik->typP = "OBRACZKA";
      k->listaRzeczy.push_back(band);
    }
    clickAt(4, 200, 380);  // the notice's OK
    mouse->x = 741;
    mouse->y = 51;
    mouse->leftPressed = 1;
    ASSERT_NO_THROW(sprawdzDodatkoweIkony(k));
    EXPECT_GE(frames, 4);
    EXPECT_EQ(organiser->opened, 0);
  }
  organizowanieSlubu.reset();
}

}  // namespace

}  // namespace ikony_nad_glowa_gltest
