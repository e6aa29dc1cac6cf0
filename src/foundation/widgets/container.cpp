/*
 * Keeps interface objects of mixed classes in one list and works on them by probing what each
 * GuiObject holds. An item forwards Draw, State, Play and Stop to its object through a chain of
 * casts, so a call the object has no use for does nothing. Calls on the whole container go through
 * walk and reach every matching item in order of addition, while lookups by id stop at the first
 * match. Sounds are loaded once by CreateSFX and then played through the same item calls.
 */
#include "foundation/widgets/container.h"

#include "foundation/widgets/bitmap_font.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/dialog.h"
#include "foundation/widgets/frames.h"
#include "foundation/widgets/menu.h"
#include "foundation/widgets/text_edit.h"
#include "foundation/widgets/text_label.h"
#include "platform/audio.h"
#include "platform/draw2d.h"
#include "platform/pixmap.h"

namespace {

// Goes by the class found in the object, not by a stored tag. Sounds, fonts and rectangles have no
// code here, and a code outside the enum matches nothing, so DrawType with such a code draws
// nothing.
bool isKind(const GuiObject& o, int kind) {
  switch (kind) {
    case kKindImage:
      return o.image() != nullptr;
    case kKindPixmap:
      return o.pixmap() != nullptr;
    case kKindMemo:
      return o.as<TMemo>() != nullptr;
    case kKindFrame:
      return o.as<TFrame>() != nullptr;
    case kKindText:
      return o.as<TText>() != nullptr;
    case kKindButton:
      return o.as<TButton>() != nullptr;
    case kKindEdit:
      return o.as<TEdit>() != nullptr;
    case kKindMenu:
      return o.as<TMenu>() != nullptr;
    case kKindEditWindow:
      return o.as<TEditWindow>() != nullptr;
    case kKindQuestionWindow:
      return o.as<TQuestionWindow>() != nullptr;
    default:
      return false;
  }
}

}  // namespace

int TSFX::Play() {
  // Without a loaded sound the held channel stays as it was. Otherwise the new channel replaces
  // the old one, and Stop then acts on the new one.
  if (sound) channel = plat::playSound(sound);
  return 0;
}

int TSFX::Stop() {
  // The channel is null until the first successful Play, hence the test.
  if (channel) channel->stop();
  return 0;
}

// Never returns null: a source that is not a string gives an effect without a sound, whose Play
// does nothing. The loop flag takes effect at loading; Play does not read Loop, so changing the
// field later does not alter the sound.
std::shared_ptr<TSFX> CreateSFX(const GuiObject& source, int loop) {
  auto s = std::make_shared<TSFX>();
  s->Loop = loop;
  if (source.isString()) s->sound = plat::loadSound(source.string(), loop);
  return s;
}

// The first cast that succeeds decides. Images and pixmaps need the item's rectangle and are
// skipped without one; the other kinds place themselves and ignore it.
int TContainerItem::Draw() {
  if (auto img = obj.image()) {
    if (dim) plat::drawImage(img, dim->Left(), dim->Top(), 0);
  } else if (auto pm = obj.pixmap()) {
    // Pixmap positions are cut to whole pixels, so a left edge of 10.7 draws at 10.
    if (dim) plat::drawPixmap(*pm, int(dim->Left()), int(dim->Top()));
  } else if (auto m = obj.as<TMemo>()) {
    m->Draw();
  } else if (auto f = obj.as<TFrame>()) {
    f->Draw();
  } else if (auto t = obj.as<TText>()) {
    t->Draw();
  } else if (auto b = obj.as<TButton>()) {
    b->Draw();
  } else if (auto e = obj.as<TEdit>()) {
    e->Draw();
  } else if (auto mn = obj.as<TMenu>()) {
    mn->Draw(1.0f);
  } else if (auto ew = obj.as<TEditWindow>()) {
    ew->Draw();
  } else if (auto qw = obj.as<TQuestionWindow>()) {
    qw->Draw();
  }
  return 0;
}

// Covers the five kinds that StateType lets through. A new polled kind has to be added here, in
// isKind and within the bounds of StateType.
int TContainerItem::State() {
  if (auto b = obj.as<TButton>())
    b->State();
  else if (auto mn = obj.as<TMenu>())
    mn->State();
  else if (auto e = obj.as<TEdit>())
    e->State();
  else if (auto ew = obj.as<TEditWindow>())
    ew->State();
  else if (auto qw = obj.as<TQuestionWindow>())
    qw->State();
  return 0;
}

int TContainerItem::Play() {
  if (auto s = obj.as<TSFX>()) s->Play();
  return 0;
}

int TContainerItem::Stop() {
  if (auto s = obj.as<TSFX>()) s->Stop();
  return 0;
}

std::shared_ptr<TContainerItem> CreateContainerItem(int id, const GuiObject& obj,
                                                    std::shared_ptr<TDim> dim) {
  auto item = std::make_shared<TContainerItem>();
  item->id = id;
  item->obj = obj;
  // The rectangle is shared with the caller, so moving it later moves the drawn image.
  item->dim = std::move(dim);
  return item;
}

// Ids are not checked for duplicates. With two items under id 7, Get(7) answers the older one,
// while Draw(7) draws both.
int TContainer::Add(const GuiObject& obj, int id, std::shared_ptr<TDim> dim) {
  items.push_back(CreateContainerItem(id, obj, std::move(dim)));
  return 0;
}

std::shared_ptr<TContainerItem> TContainer::Get(int id) {
  for (const auto& it : items)
    if (it && it->id == id) return it;
  return nullptr;
}

// An unknown id gives an empty GuiObject instead of a null pointer, so the typed getters below can
// apply their cast without a check.
GuiObject TContainer::GetObject(int id) {
  auto it = Get(id);
  return it ? it->obj : GuiObject();
}

std::shared_ptr<plat::Image> TContainer::GetImage(int id) { return GetObject(id).image(); }
std::shared_ptr<plat::Pixmap> TContainer::GetPixmap(int id) { return GetObject(id).pixmap(); }
std::shared_ptr<TText> TContainer::GetText(int id) { return GetObject(id).as<TText>(); }
std::shared_ptr<TFont> TContainer::GetFont(int id) { return GetObject(id).as<TFont>(); }
std::shared_ptr<plat::ImageFont> TContainer::GetTTFont(int id) { return GetObject(id).imageFont(); }
std::shared_ptr<TMemo> TContainer::GetMemo(int id) { return GetObject(id).as<TMemo>(); }
std::shared_ptr<TFrame> TContainer::GetFrame(int id) { return GetObject(id).as<TFrame>(); }
std::shared_ptr<TSFX> TContainer::GetSFX(int id) { return GetObject(id).as<TSFX>(); }
std::shared_ptr<TDim> TContainer::GetDim(int id) { return GetObject(id).dim(); }
std::shared_ptr<TButton> TContainer::GetButton(int id) { return GetObject(id).as<TButton>(); }
std::shared_ptr<TEdit> TContainer::GetEdit(int id) { return GetObject(id).as<TEdit>(); }
std::shared_ptr<TMenu> TContainer::GetMenu(int id) { return GetObject(id).as<TMenu>(); }
std::shared_ptr<TEditWindow> TContainer::GetEditWindow(int id) {
  return GetObject(id).as<TEditWindow>();
}
std::shared_ptr<TQuestionWindow> TContainer::GetQuestionWindow(int id) {
  return GetObject(id).as<TQuestionWindow>();
}

// Takes the next link before acting, so an item's own action may remove it from the list.
template <class F>
void walk(std::list<std::shared_ptr<TContainerItem>>& items, F fn) {
  for (auto it = items.begin(); it != items.end();) {
    // This copy of the pointer keeps the item alive until fn returns, even if its own action takes
    // it off the list.
    std::shared_ptr<TContainerItem> item = *it++;
    if (item) fn(*item);
  }
}

int TContainer::Draw(int id) {
  walk(items, [id](TContainerItem& i) {
    if (i.id == id) i.Draw();
  });
  return 0;
}

int TContainer::State(int id) {
  walk(items, [id](TContainerItem& i) {
    if (i.id == id) i.State();
  });
  return 0;
}

int TContainer::Play(int id) {
  walk(items, [id](TContainerItem& i) {
    if (i.id == id) i.Play();
  });
  return 0;
}

int TContainer::Stop(int id) {
  walk(items, [id](TContainerItem& i) {
    if (i.id == id) i.Stop();
  });
  return 0;
}

int TContainer::Remove(int id) {
  // Takes out every item with the id, not just the one Get would find. Null entries are kept.
  items.remove_if([id](const std::shared_ptr<TContainerItem>& it) { return it && it->id == id; });
  return 0;
}

// Counts entries, so items with a repeated id count separately.
int TContainer::count() { return int(items.size()); }

int TContainer::Clear() {
  // Drops only the list's references; an item or object still held elsewhere lives on.
  items.clear();
  return 0;
}

int TContainer::DrawAll() {
  walk(items, [](TContainerItem& i) { i.Draw(); });
  return 0;
}

int TContainer::StateAll() {
  walk(items, [](TContainerItem& i) { i.State(); });
  return 0;
}

int TContainer::DrawRange(int first, int last) {
  // The counter is wider than int so that the loop can end when last is the largest int. Each id
  // walks the whole list: items added as 5, 3, 5 and drawn with the range 3 to 5 come out as 3, 5,
  // 5.
  for (long long id = first; id <= last; ++id) Draw(int(id));
  return 0;
}

int TContainer::StateRange(int first, int last) {
  for (long long id = first; id <= last; ++id) State(int(id));
  return 0;
}

int TContainer::DrawType(int kind) {
  walk(items, [kind](TContainerItem& i) {
    if (isKind(i.obj, kind)) i.Draw();
  });
  return 0;
}

int TContainer::StateType(int kind) {
  // Relies on the polled kinds standing together in the enum, from kKindButton to
  // kKindQuestionWindow. Other codes return before the list is walked.
  if (kind < kKindButton || kind > kKindQuestionWindow) return 0;
  walk(items, [kind](TContainerItem& i) {
    if (isKind(i.obj, kind)) i.State();
  });
  return 0;
}
