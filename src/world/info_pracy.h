// The work notice: a missed-shift warning, the end of a job, the return from a shift or a
// promotion offer, over the scene of the clock's place. One window object per notice.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;
class TZawod;

class TInfoPracy {
 public:
  // Notice kinds.
  static constexpr int kOstrzezenie = 1;
  static constexpr int kWylany = 2;
  static constexpr int kPowrot = 3;
  static constexpr int kAwans = 4;

  // Builds the frame and the OK (1) and cancel (2) buttons.
  TInfoPracy();
  virtual ~TInfoPracy() = default;

  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TMenu> but;
  std::shared_ptr<TKucyk> kucyk;
  std::string tytul;
  std::string tekst;
  // A promotion's new position, pay and hours.
  std::string tek1, tek2, tek3, tek4;
  float fade = 0;
  float dFade = 0;
  // Empty: the scene where the pony is stands behind; otherwise the sleep picture.
  std::string miejsce;

  // Texts, sounds and the cancel button of the kind; only a promotion reads the job.
  virtual int ustawTeksty(int kind, const std::shared_ptr<TZawod>& job);
  virtual int draw();
  virtual int update();
  // 1 when the last button clicked was OK, 0 for cancel; returns once faded out. Closing
  // an end-of-job notice takes the job from the pony.
  virtual int start(const std::shared_ptr<TKucyk>& pony, int kind,
                    const std::shared_ptr<TZawod>& job, const std::string& place);
};
