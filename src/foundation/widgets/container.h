// An id-keyed list of a screen's interface pieces of any kind, fetched back by id with
// their type and drawn, polled, played or stopped by id, id range, kind or all at once.
#pragma once
#include <list>
#include <memory>

#include "foundation/gfx/dim.h"
#include "foundation/widgets/gui_object.h"

namespace plat {
class Sound;
class Channel;
}  // namespace plat

class TButton;
class TEdit;
class TEditWindow;
class TFont;
class TFrame;
class TMemo;
class TMenu;
class TQuestionWindow;
class TText;

// A sound effect held by a container; plays at full volume on a new channel each time.
class TSFX : public TGuiObject {
 public:
  std::shared_ptr<plat::Sound> sound;
  // The channel of the latest Play.
  std::shared_ptr<plat::Channel> channel;
  int Loop = 0;

  virtual int Play();
  virtual int Stop();
};

// source: a path. loop 1 repeats until stopped.
std::shared_ptr<TSFX> CreateSFX(const GuiObject& source, int loop);

class TContainerItem : public TGuiObject {
 public:
  int id = 0;
  // Where images and pixmaps are drawn; other kinds draw at their own rectangles.
  std::shared_ptr<TDim> dim;
  GuiObject obj;

  // Results of the object's own State are not passed on.
  virtual int Draw();
  virtual int State();
  virtual int Play();
  virtual int Stop();
};

std::shared_ptr<TContainerItem> CreateContainerItem(int id, const GuiObject& obj,
                                                    std::shared_ptr<TDim> dim);

// Kind codes of DrawType and StateType.
enum ContainerKind {
  kKindImage = 0,
  kKindPixmap = 1,
  kKindMemo = 2,
  kKindFrame = 3,
  kKindText = 4,
  kKindButton = 5,
  kKindEdit = 6,
  kKindMenu = 7,
  kKindEditWindow = 8,
  kKindQuestionWindow = 9,
};

class TContainer : public TGuiObject {
 public:
  // In order of addition; ids may repeat.
  std::list<std::shared_ptr<TContainerItem>> items;

  virtual int Add(const GuiObject& obj, int id, std::shared_ptr<TDim> dim);
  // The first item with that id, and its object.
  virtual std::shared_ptr<TContainerItem> Get(int id);
  virtual GuiObject GetObject(int id);
  // The first item's object as the getter's class; null when it is of another class.
  virtual std::shared_ptr<plat::Image> GetImage(int id);
  virtual std::shared_ptr<plat::Pixmap> GetPixmap(int id);
  virtual std::shared_ptr<TText> GetText(int id);
  virtual std::shared_ptr<TFont> GetFont(int id);
  virtual std::shared_ptr<plat::ImageFont> GetTTFont(int id);
  virtual std::shared_ptr<TMemo> GetMemo(int id);
  virtual std::shared_ptr<TFrame> GetFrame(int id);
  virtual std::shared_ptr<TSFX> GetSFX(int id);
  // The object as a rectangle, not the item's own rectangle.
  virtual std::shared_ptr<TDim> GetDim(int id);
  virtual std::shared_ptr<TButton> GetButton(int id);
  virtual std::shared_ptr<TEdit> GetEdit(int id);
  virtual std::shared_ptr<TMenu> GetMenu(int id);
  virtual std::shared_ptr<TEditWindow> GetEditWindow(int id);
  virtual std::shared_ptr<TQuestionWindow> GetQuestionWindow(int id);
  // Every item with that id, in list order.
  virtual int Draw(int id);
  virtual int State(int id);
  virtual int Play(int id);
  virtual int Stop(int id);
  virtual int Remove(int id);
  virtual int count();
  virtual int Clear();
  virtual int DrawAll();
  virtual int StateAll();
  // Grouped by id in ascending order; nothing when first > last.
  virtual int DrawRange(int first, int last);
  virtual int StateRange(int first, int last);
  virtual int DrawType(int kind);
  // Only the polled kinds (5 to 9).
  virtual int StateType(int kind);
};
