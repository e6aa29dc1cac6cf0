/*
 * Exercises the polled keyboard and mouse state by two routes. InputTest cases feed events through
 * the test:: helpers, which take effect without a pump, and read them back through queries such as
 * keyHit, getChar and mouseHit. SdlInputTest cases push real SDL events onto SDL's queue, where
 * they wait until pumpEvents turns them into that same state. The state is global, so both
 * fixtures clear it before and after a test. Reading a hit count or a typed character consumes it,
 * so the order of the expectations inside a test matters.
 */
#include "platform/input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/internal.h"
#include "support/sdl_events.h"

namespace {

using namespace plat;

class InputTest : public ::testing::Test {
 protected:
  // Clearing on both sides keeps a key left held, or a failed expectation that leaves hits unread,
  // from leaking into whichever test runs next.
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    flushKeys();
    flushMouse();
    internal::setAppSuspended(false);
    clearQuitRequest();
    // Called for its side effect: reading a count sets it to zero, so the discarded results leave
    // codes 1 to 255 with no pending hits.
    for (int c = 1; c < 256; ++c) keyHit(c);
  }
  // A full tap: the down counts one hit and the up leaves the key not held, so a test can call
  // this repeatedly for the same code and gain a hit each time.
  static void press(int code) {
    test::keyEvent(code, true);
    test::keyEvent(code, false);
  }
  // Empties the character queue in typing order. getChar returns 0 for an empty queue, which ends
  // the loop; this works only because a 0 character is never queued.
  static std::vector<int> drainChars() {
    std::vector<int> out;
    for (int c = getChar(); c != 0; c = getChar()) out.push_back(c);
    return out;
  }
};

TEST_F(InputTest, KeyHitsAccumulateAndTheQueryResetsThem) {
  press(65);
  press(65);
  press(65);
  // Key 66 is never released here, so its single hit below shows that the press is counted when
  // the key goes down, not when it comes up.
  test::keyEvent(66, true);
  test::keyEvent(66, true, /*repeat=*/true);  // auto-repeat is not a new press
  EXPECT_EQ(keyHit(65), 3);
  EXPECT_EQ(keyHit(65), 0);
  EXPECT_EQ(keyHit(66), 1);
  EXPECT_EQ(keyHit(67), 0);
}

TEST_F(InputTest, FlushReleasesAHeldKeyUntilItIsPressedAgain) {
  test::keyEvent(32, true);
  EXPECT_TRUE(keyDown(32));
  // Flushing drops the unread hit and also marks the physically held key as let go, although no
  // key up has arrived.
  flushKeys();
  EXPECT_FALSE(keyDown(32));
  EXPECT_EQ(keyHit(32), 0);
  test::keyEvent(32, true, /*repeat=*/true);  // still held on the keyboard
  EXPECT_FALSE(keyDown(32));
  // An up followed by a down without the repeat flag is a new press, which ends the let-go state;
  // the repeat above could not.
  test::keyEvent(32, false);
  test::keyEvent(32, true);
  EXPECT_TRUE(keyDown(32));
}

// An editing key let go while held types nothing by its repeats; pressed again, it types.
TEST_F(InputTest, AHeldKeyLetGoTypesNothingUntilPressedAgain) {
  // Backspace, Tab, Enter and Escape queue their own code as a character straight from the key
  // event, so repeats of a let-go key have to be held back for them here and not in the text path.
  for (int key : {8, 9, 13, 27}) {
    SCOPED_TRACE(key);
    test::keyEvent(key, true);
    flushKeys();
    for (int i = 0; i < 3; ++i) test::keyEvent(key, true, /*repeat=*/true);
    EXPECT_EQ(getChar(), 0);
    EXPECT_EQ(keyHit(key), 0);
    test::keyEvent(key, false);
    test::keyEvent(key, true);
    test::keyEvent(key, true, /*repeat=*/true);
    // One character comes from the new press and one from its repeat, so Backspace gives {8, 8}.
    EXPECT_EQ(drainChars(), (std::vector<int>{key, key}));
    test::keyEvent(key, false);
  }
}

TEST_F(InputTest, TakenPressesKeepTheirArrivalOrder) {
  // Accepts codes 48 to 57 and 65 to 90 only, so the two spaces (32) among the presses are passed
  // over and stay unread.
  auto digitsAndLetters = [](int k) { return (k >= 48 && k <= 57) || (k >= 65 && k <= 90); };
  // "SETTIME 12 30" typed within one frame: T, I, M, E, 3, 0 arrive after E and 1, 2.
  for (int k : {83, 69, 84, 84, 73, 77, 69, 32, 49, 50, 32, 51, 48}) press(k);
  test::keyEvent(84, true, /*repeat=*/true);  // auto-repeat is no press
  // Thirteen presses less two spaces leave eleven. E (69) and T (84) each appear twice, at the
  // places where they were pressed, so presses are kept one by one and not grouped by code.
  EXPECT_EQ(takeKeyPresses(digitsAndLetters),
            (std::vector<int>{83, 69, 84, 84, 73, 77, 69, 49, 50, 51, 48}));
  EXPECT_EQ(keyHit(69), 0);  // taken presses are read
  EXPECT_EQ(keyHit(32), 2);  // others are left to keyHit
  EXPECT_EQ(takeKeyPresses(digitsAndLetters), std::vector<int>{});
  // A key read through keyHit is not taken again; one pressed after it is.
  press(65);
  EXPECT_EQ(keyHit(65), 1);
  // The earlier 65 was consumed by keyHit, so only this later one may be returned, and it must
  // come after 66. Keeping the old entry's place in the order would give {65, 66} instead.
  press(66);
  press(65);
  EXPECT_EQ(takeKeyPresses(digitsAndLetters), (std::vector<int>{66, 65}));
  press(67);
  // A flush discards presses waiting to be taken as well as the hit counts.
  flushKeys();
  EXPECT_EQ(takeKeyPresses(digitsAndLetters), std::vector<int>{});
}

TEST_F(InputTest, TypedCharactersIncludeEditingKeysAndTheirRepeats) {
  test::charEvent('h');
  test::keyEvent(72, true);  // the letter key itself adds no character
  test::keyEvent(8, true);
  test::keyEvent(8, true, /*repeat=*/true);
  test::keyEvent(8, false);
  // A character above ASCII is delivered as its code point, 233, and not as a negative char or as
  // bytes.
  test::charEvent(0xE9);
  test::charEvent(0);  // would read as an empty queue and hide what follows
  press(9);
  press(13);
  press(27);
  press(46);  // Delete types nothing
  EXPECT_EQ(drainChars(), (std::vector<int>{'h', 8, 8, 0xE9, 9, 13, 27}));
  EXPECT_EQ(getChar(), 0);
  test::charEvent('x');
  // The flush also discards characters already typed but not yet read.
  flushKeys();
  EXPECT_EQ(getChar(), 0);
}

TEST_F(InputTest, MouseHitsHeldButtonsAndWheel) {
  test::mouseButton(2, true);
  test::mouseButton(2, false);
  // Two downs give two hits, and since the last event is a down the button also reads as held.
  test::mouseButton(2, true);
  EXPECT_TRUE(mouseDown(2));
  EXPECT_FALSE(mouseDown(1));
  EXPECT_EQ(mouseHit(2), 2);
  EXPECT_EQ(mouseHit(2), 0);
  test::mouseWheel(1);
  test::mouseWheel(1);
  test::mouseWheel(-3);
  // Wheel steps add up with their sign until read: 1 + 1 - 3 = -1.
  EXPECT_EQ(mouseZ(), -1);
  test::mouseButton(1, true);
  // Button 2 is still held from its second press above, so the flush has to release both buttons
  // along with the unread hit and any wheel movement.
  flushMouse();
  EXPECT_FALSE(mouseDown(1));
  EXPECT_FALSE(mouseDown(2));
  EXPECT_EQ(mouseHit(1), 0);
  EXPECT_EQ(mouseZ(), 0);
}

TEST_F(InputTest, MoveMouseSetsThePositionWithoutAWindow) {
  // The position is stored by the call itself, since no window exists that could send a motion
  // event back. A later motion event simply replaces it.
  moveMouse(400, 300);
  EXPECT_EQ(mouseX(), 400);
  EXPECT_EQ(mouseY(), 300);
  test::mouseMove(799, 0);
  EXPECT_EQ(mouseX(), 799);
  EXPECT_EQ(mouseY(), 0);
}

TEST_F(InputTest, OutOfRangeCodesAreHarmless) {
  // 0 and 256 lie just outside the codes 1 to 255 that reset() walks, and -5 would be a negative
  // index. Events with such codes leave nothing behind, and queries for them answer 0 or false.
  press(0);
  press(256);
  press(-5);
  test::mouseButton(9, true);
  EXPECT_EQ(keyHit(0), 0);
  EXPECT_EQ(keyHit(256), 0);
  EXPECT_FALSE(keyDown(-5));
  EXPECT_EQ(mouseHit(9), 0);
  EXPECT_FALSE(mouseDown(0));
}

TEST_F(InputTest, LosingAndRegainingFocusSuspendsAndDiscardsInput) {
  // The lost pass runs first, so the gained pass starts suspended and shows the flag being
  // cleared. Both directions must discard the pending input, not only the loss.
  for (bool gained : {false, true}) {
    SCOPED_TRACE(gained ? "gained" : "lost");
    test::keyEvent(37, true);
    test::charEvent('a');
    test::mouseButton(1, true);
    test::mouseWheel(2);
    test::focusEvent(gained);
    EXPECT_EQ(appSuspended(), !gained);
    EXPECT_FALSE(keyDown(37));
    // The focus change drops unread hits, characters and wheel steps as well as held keys, so
    // input from before the switch is not acted on after it.
    EXPECT_EQ(keyHit(37), 0);
    EXPECT_EQ(getChar(), 0);
    EXPECT_FALSE(mouseDown(1));
    EXPECT_EQ(mouseHit(1), 0);
    EXPECT_EQ(mouseZ(), 0);
  }
}

TEST_F(InputTest, QuitActsAsOneEscapePress) {
  test::quitEvent();
  EXPECT_TRUE(quitRequested());
  // A quit leaves one Escape character and one hit but no held key: no key up would follow to
  // release it.
  EXPECT_FALSE(keyDown(27));
  EXPECT_EQ(getChar(), 27);
  EXPECT_EQ(keyHit(27), 1);
  EXPECT_EQ(keyHit(27), 0);
}

TEST_F(InputTest, PumpingWithoutVideoDoesNothing) {
  // The subject here is pumpEvents with SDL's video subsystem down; with it running the call would
  // do real work and the test would show nothing.
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video left running by an earlier test";
  press(13);
  pumpEvents();
  // The hit recorded before the pump must survive it, so the early return may not clear state
  // either.
  EXPECT_EQ(keyHit(13), 1);
}

// Real SDL events through the event queue (dummy video driver, no window).
class SdlInputTest : public InputTest {
 protected:
  void SetUp() override {
    // SDL reads the driver hint while video starts, so it has to be set before SDL_InitSubSystem.
    // The dummy driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_StartTextInput();
    // Drains whatever starting video queued, so that those events are not handled by the first
    // pump of a test; the base SetUp then clears any state they left.
    pumpEvents();
    InputTest::SetUp();
  }
  void TearDown() override {
    InputTest::TearDown();
    // Balances the SDL_InitSubSystem above, because SDL counts starts per subsystem. Video left
    // running would make PumpingWithoutVideoDoesNothing skip itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  static void push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
    // value on failure. A failed ASSERT leaves only this helper, not the test that called it, so
    // the test goes on with the failure recorded.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  static void pushKey(bool down, SDL_Scancode sc, SDL_Keycode sym, bool repeat = false) {
    push(sdlKeyEvent(down, sc, sym, repeat));
  }
  // A button event carries its own pointer position, so a click also moves the mouse to x, y
  // without a motion event.
  static void pushButton(bool down, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
};

// One physical key and the code it must produce. The scancode is the key's position and the sym is
// what the layout puts there; the two disagree on layouts other than US, and the cases fix which
// one wins.
struct KeyCase {
  const char* what;
  SDL_Scancode scancode;
  SDL_Keycode sym;
  int code;
};

TEST_F(SdlInputTest, KeysMapToVirtualKeyCodes) {
  // A Latin letter or comma follows the keysym: A on AZERTY sits at Q's position and still gives
  // 65. A keysym with no code of its own falls back to the position: Cyrillic 0x0430 at F gives
  // 70, and the ampersand on AZERTY's 1 key gives 49. Keypad digits have codes apart from the
  // digit row (96, not 48, for 0), and left and right modifiers differ, but both Enter keys share
  // 13.
  const KeyCase cases[] = {
      {"A", SDL_SCANCODE_A, SDLK_a, 65},
      {"A on AZERTY (Q position)", SDL_SCANCODE_Q, SDLK_a, 65},
      {"M on AZERTY (; position)", SDL_SCANCODE_SEMICOLON, SDLK_m, 77},
      {"comma on AZERTY (M position)", SDL_SCANCODE_M, SDLK_COMMA, 188},
      {"Cyrillic layout goes by position", SDL_SCANCODE_F, 0x0430, 70},
      {"digit 7", SDL_SCANCODE_7, SDLK_7, 55},
      {"digit 0", SDL_SCANCODE_0, SDLK_0, 48},
      {"AZERTY digit row", SDL_SCANCODE_1, SDLK_AMPERSAND, 49},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
      {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
      {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
      {"Page Up", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},
      {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 36},
      {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
      {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
      {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
      {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
      {"keypad 0", SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
      {"keypad 9", SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
      {"keypad *", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 106},
      {"keypad /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
      {"F1", SDL_SCANCODE_F1, SDLK_F1, 112},
      {"F12", SDL_SCANCODE_F12, SDLK_F12, 123},
      {"left Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160},
      {"right Shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 161},
      {"left Ctrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, 162},
      {"right Ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, 163},
      {"left Alt", SDL_SCANCODE_LALT, SDLK_LALT, 164},
      {"right Alt", SDL_SCANCODE_RALT, SDLK_RALT, 165},
      {"left Super", SDL_SCANCODE_LGUI, SDLK_LGUI, 91},
      {"right Super", SDL_SCANCODE_RGUI, SDLK_RGUI, 92},
      {"comma", SDL_SCANCODE_COMMA, SDLK_COMMA, 188},
      {"full stop", SDL_SCANCODE_PERIOD, SDLK_PERIOD, 190},
      {"grave", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192},
      {"grave key on a German layout", SDL_SCANCODE_GRAVE, SDLK_CARET, 192},
      {"apostrophe", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    pushKey(true, c.scancode, c.sym);
    pumpEvents();
    EXPECT_TRUE(keyDown(c.code));
    // Sums the hits of the other 254 codes, so a key that is reported under a second code as well
    // as its own fails here.
    int others = 0;
    for (int k = 1; k < 256; ++k)
      if (k != c.code) others += keyHit(k);
    EXPECT_EQ(keyHit(c.code), 1);
    EXPECT_EQ(others, 0);
    pushKey(false, c.scancode, c.sym);
    pumpEvents();
    EXPECT_FALSE(keyDown(c.code));
    // Backspace, Enter and Escape also queue a character, so the flush keeps one case's typing out
    // of the next.
    flushKeys();
  }
}

TEST_F(SdlInputTest, RepeatsTypeButDoNotCountAsHits) {
  pushKey(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
  pushKey(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, /*repeat=*/true);
  // One pump handles both queued events: the press gives a hit and a character, the repeat only a
  // character.
  pumpEvents();
  EXPECT_EQ(keyHit(8), 1);
  EXPECT_EQ(drainChars(), (std::vector<int>{8, 8}));
}

// A letter's repeats come as the key's repeat and then its text: let go while held, the key
// types nothing until pressed again; the next key's text is typed.
TEST_F(SdlInputTest, AHeldLetterLetGoTypesNothingUntilPressedAgain) {
  // Sends a letter as SDL does, a key event with its text event directly behind it. The key event
  // alone types nothing for a letter, so the character comes from the text.
  const auto letter = [](bool repeat) {
    pushKey(true, SDL_SCANCODE_A, SDLK_a, repeat);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "a", sizeof e.text.text);
    push(e);
  };
  letter(false);
  // The press has to be pumped before the flush. Left in SDL's queue, it would be handled after
  // flushKeys and count as a new press instead of a held key being let go.
  pumpEvents();
  EXPECT_EQ(drainChars(), std::vector<int>{'a'});
  // No key up for A has been pushed, so this lets go of a key that is still physically down.
  flushKeys();
  letter(true);
  letter(true);
  pumpEvents();
  EXPECT_EQ(drainChars(), std::vector<int>{});
  // A key pressed with the letter still held types; so does the letter pressed again.
  pushKey(true, SDL_SCANCODE_B, SDLK_b);
  // This text follows B's press, not a let-go repeat, so it belongs to B and is typed although A
  // is still held.
  SDL_Event b{};
  b.type = SDL_TEXTINPUT;
  SDL_strlcpy(b.text.text, "b", sizeof b.text.text);
  push(b);
  // The up and the fresh down end A's let-go state, so its press and its repeat each type again:
  // 'b', then 'a' twice.
  pushKey(false, SDL_SCANCODE_A, SDLK_a);
  letter(false);
  letter(true);
  pumpEvents();
  EXPECT_EQ(drainChars(), (std::vector<int>{'b', 'a', 'a'}));
  pushKey(false, SDL_SCANCODE_A, SDLK_a);
  pushKey(false, SDL_SCANCODE_B, SDLK_b);
  pumpEvents();
}

// What a player does while a key let go by a window is still held on the keyboard. The
// window system sends a key's text as the very next event after the key, so one character
// right after a let-go key's repeat is that key's and is dropped, whatever it reads; any
// other text is typed, whatever brings it.
TEST_F(SdlInputTest, OnlyTheTextRightAfterALetGoKeysRepeatIsDropped) {
  // One thing that happens in a scenario. The key kinds use scancode and sym, kText uses only
  // text, and kClick and kLetGo use none of them. kLetGo is the moment a window opens and flushes
  // the held keys.
  struct Step {
    enum Kind { kDown, kRepeat, kUp, kText, kClick, kLetGo } kind;
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    SDL_Keycode sym = 0;
    const char* text = "";
  };
  using S = Step;
  const auto down = [](SDL_Scancode sc, SDL_Keycode sym) { return S{S::kDown, sc, sym}; };
  const auto repeat = [](SDL_Scancode sc, SDL_Keycode sym) { return S{S::kRepeat, sc, sym}; };
  const S rightDown = down(SDL_SCANCODE_RIGHT, SDLK_RIGHT);
  const S rightRepeat = repeat(SDL_SCANCODE_RIGHT, SDLK_RIGHT);
  const S upDown = down(SDL_SCANCODE_UP, SDLK_UP);
  const S upRepeat = repeat(SDL_SCANCODE_UP, SDLK_UP);
  const S aDown = down(SDL_SCANCODE_A, SDLK_a);
  const S aRepeat = repeat(SDL_SCANCODE_A, SDLK_a);
  const S bDown = down(SDL_SCANCODE_B, SDLK_b);
  const S bRepeat = repeat(SDL_SCANCODE_B, SDLK_b);
  const S shiftDown = down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
  const S letGo{S::kLetGo};
  // Text is given in UTF-8 and expected as code points: bytes C5 BA are (0x05 << 6) | 0x3A =
  // 0x17A.
  const auto text = [](const char* t) { return S{S::kText, SDL_SCANCODE_UNKNOWN, 0, t}; };
  // The keypad's digits, and a dead key, which SDL gives no keysym.
  const S kp1Down = down(SDL_SCANCODE_KP_1, SDLK_KP_1);
  const S kp1Repeat = repeat(SDL_SCANCODE_KP_1, SDLK_KP_1);
  // This macro sets SDL's scancode bit on a zero scancode, so the value is not SDLK_UNKNOWN, which
  // is 0. Code that tests a sym only against 0 would take it for a real keysym.
  const SDL_Keycode noSym = SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN);
  const S deadDown = down(SDL_SCANCODE_EQUALS, noSym);
  const S deadRepeat = repeat(SDL_SCANCODE_EQUALS, noSym);
  // For the case where B is pressed while a let-go A repeats, the first "a" is typed before kLetGo
  // and flushed. After it, each "a" comes right behind A's repeat and is dropped, while each "b"
  // follows B's own down or repeat and is typed, giving {'b', 'b'}. Text of two characters, or
  // text with another event between it and the repeat, is kept.
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<int> typed;  // after the window let go of held keys
  } cases[] = {
      // A remapped key or an unmapped one brings its text with no key event.
      {"text with no key while a let-go Right repeats",
       {rightDown, letGo, rightRepeat, text("\xC5\xBA"), rightRepeat, text("\xC3\xA9"), rightRepeat,
        text("a")},
       {0x17A, 0xE9, 'a'}},
      {"text with no key while a let-go Up repeats",
       {upDown, letGo, upRepeat, text("\xC3\xA9"), upRepeat, text("a"), upRepeat, text("\xC5\xBA")},
       {0xE9, 'a', 0x17A}},
      {"the # key beside Enter, which has no key code of the game's",
       {rightDown, letGo, rightRepeat, down(SDL_SCANCODE_NONUSHASH, '#'), text("#"),
        S{S::kUp, SDL_SCANCODE_NONUSHASH, '#'}, rightRepeat},
       {'#'}},
      {"an input method's text after a let-go arrow's repeat and a click",
       {rightDown, letGo, rightRepeat, S{S::kClick}, text("\xC3\xBC")},
       {0xFC}},
      {"an input method's text after a let-go Backspace's repeat",
       {down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), letGo,
        repeat(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), text("x")},
       {'x'}},
      {"an input method's text after an arrow's press, then after its let-go repeat",
       {rightDown, text("x"), letGo, rightRepeat, text("x")},
       {'x'}},
      // Only a key down brings text.
      {"a text right after a let-go letter's key up",
       {aDown, text("a"), letGo, aRepeat, text("a"), S{S::kUp, SDL_SCANCODE_A, SDLK_a},
        text("\xC5\x82")},
       {0x142}},
      {"a let-go letter's repeat, a click, then its letter",
       {aDown, letGo, aRepeat, S{S::kClick}, text("a")},
       {'a'}},
      {"two characters after a let-go letter's repeat, as an input method sends them",
       {aDown, letGo, aRepeat, text("ab")},
       {'a', 'b'}},
      {"B pressed and repeating while a let-go A repeats",
       {aDown, text("a"), letGo, aRepeat, text("a"), bDown, text("b"), aRepeat, text("a"), bRepeat,
        text("b"), aRepeat, text("a")},
       {'b', 'b'}},
      // The window system sends no such order (a key's text comes right after the key): the
      // text right after A's repeat is A's, whatever it reads.
      {"B pressed, a let-go A repeats, then the texts of both",
       {aDown, text("a"), letGo, bDown, aRepeat, text("b"), text("a")},
       {'a'}},
      // What the let-go key types itself.
      {"a let-go letter", {aDown, text("a"), letGo, aRepeat, text("a"), aRepeat, text("a")}, {}},
      {"a let-go letter with Shift",
       {shiftDown, aDown, text("A"), letGo, aRepeat, text("A"),
        S{S::kUp, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT}, aRepeat, text("a")},
       {}},
      {"a let-go letter whose press brought no text",
       {down(SDL_SCANCODE_Q, SDLK_q), letGo, repeat(SDL_SCANCODE_Q, SDLK_q), text("Q")},
       {}},
      {"a let-go digit with Shift",
       {down(SDL_SCANCODE_1, SDLK_1), text("!"), letGo, repeat(SDL_SCANCODE_1, SDLK_1), text("!")},
       {}},
      {"a let-go letter of a Cyrillic layout",
       {down(SDL_SCANCODE_F, 0x0430), letGo, repeat(SDL_SCANCODE_F, 0x0430), text("\xD0\xB0")},
       {}},
      {"the keypad's 1 with Num Lock on",
       {kp1Down, text("1"), letGo, kp1Repeat, text("1"), kp1Repeat, text("1")},
       {}},
      {"5 with Shift pressed after the window opened",
       {down(SDL_SCANCODE_5, SDLK_5), text("5"), letGo, shiftDown, repeat(SDL_SCANCODE_5, SDLK_5),
        text("%"), repeat(SDL_SCANCODE_5, SDLK_5), text("%")},
       {}},
      {"a Cyrillic letter with Shift pressed after the window opened",
       {down(SDL_SCANCODE_K, 0x043B), text("\xD0\xBB"), letGo, shiftDown,
        repeat(SDL_SCANCODE_K, 0x043B), text("\xD0\x9B")},
       {}},
      {"a German letter with Shift pressed after the window opened",
       {down(SDL_SCANCODE_APOSTROPHE, 0xE4), text("\xC3\xA4"), letGo, shiftDown,
        repeat(SDL_SCANCODE_APOSTROPHE, 0xE4), text("\xC3\x84")},
       {}},
      {"x of a Polish layout with AltGr pressed after the window opened",
       {down(SDL_SCANCODE_X, SDLK_x), text("x"), letGo, down(SDL_SCANCODE_RALT, SDLK_RALT),
        repeat(SDL_SCANCODE_X, SDLK_x), text("\xC5\xBA")},
       {}},
      {"a German letter with Caps Lock turned on after the window opened",
       {down(SDL_SCANCODE_SEMICOLON, 0xF6), text("\xC3\xB6"), letGo,
        down(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK), S{S::kUp, SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK},
        repeat(SDL_SCANCODE_SEMICOLON, 0xF6), text("\xC3\x96")},
       {}},
      // Every second repeat of a held dead key ends a composition and brings its accent.
      {"a dead key",
       {deadDown, letGo, deadRepeat, text("\xC2\xB4"), deadRepeat, deadRepeat, text("\xC2\xB4")},
       {}},
      {"the # key, which has no key code of the game's",
       {down(SDL_SCANCODE_NONUSHASH, '#'), text("#"), letGo, repeat(SDL_SCANCODE_NONUSHASH, '#'),
        text("#")},
       {}},
      {"the # key pressed in the window, repeating",
       {letGo, down(SDL_SCANCODE_NONUSHASH, '#'), text("#"), repeat(SDL_SCANCODE_NONUSHASH, '#'),
        text("#")},
       {'#', '#'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Step& st : c.steps) {
      if (st.kind == S::kLetGo) {
        // The queued downs must reach the input state before flushKeys, or there would be no held
        // key to let go. Characters typed up to here are discarded by the same flush, so typed
        // lists only what comes later.
        pumpEvents();
        flushKeys();
        continue;
      }
      if (st.kind == S::kClick) {
        // A click puts two events between a repeat and the text after it, which breaks the
        // adjacency the drop rule depends on.
        pushButton(true, SDL_BUTTON_LEFT, 10, 10);
        pushButton(false, SDL_BUTTON_LEFT, 10, 10);
      } else if (st.kind == S::kText) {
        push(sdlTextEvent(st.text));
      } else {
        // A repeat is a key down with the repeat flag set, so only kUp sends an up.
        pushKey(st.kind != S::kUp, st.scancode, st.sym, st.kind == S::kRepeat);
      }
    }
    // Everything after the last kLetGo is handled in this one pump, so "right after" is judged by
    // order in the queue and not by one pump per key.
    pumpEvents();
    EXPECT_EQ(drainChars(), c.typed);
    // Cases such as the let-go arrows never send a key up. The flush clears what remains, and a
    // down without the repeat flag in a later case still counts as a new press.
    flushKeys();
  }
}

// The keys at the edge of the rule: a one-character text (an input method's, say) right
// after the repeat of a let-go key that never brings text is typed; after one that can bring
// text it is that key's, and is dropped.
TEST_F(SdlInputTest, TheTextRightAfterALetGoRepeatIsTypedOnlyForAKeyThatBringsNone) {
  // A keysym SDL could not name, with only the scancode bit set. The table also has cases with
  // SDLK_UNKNOWN, which is 0, and both kinds must be judged by position.
  const SDL_Keycode kUnknownSym = SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN);
  // typed is true when the text survives, which means the key never brings text of its own. A
  // known keycode decides before the position does: on Caps Lock's position a letter gives false
  // and Escape gives true. With an unknown keysym the position decides, so A's place gives false
  // and Enter's gives true.
  struct Case {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    bool typed;
  } cases[] = {
      {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, true},
      {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, true},
      {"left Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true},
      {"right Ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, true},
      {"AltGr", SDL_SCANCODE_RALT, SDLK_RALT, true},
      {"Super", SDL_SCANCODE_LGUI, SDLK_LGUI, true},
      {"F1", SDL_SCANCODE_F1, SDLK_F1, true},
      {"F12", SDL_SCANCODE_F12, SDLK_F12, true},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true},
      {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, true},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, true},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, true},
      {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true},
      {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, true},
      {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, true},
      {"Home", SDL_SCANCODE_HOME, SDLK_HOME, true},
      {"End", SDL_SCANCODE_END, SDLK_END, true},
      {"Page Up", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, true},
      {"Page Down", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, true},
      {"Caps Lock", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, true},
      {"Num Lock", SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, true},
      {"Scroll Lock", SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, true},
      {"Print Screen", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, true},
      {"Pause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, true},
      {"Menu", SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, true},
      {"the play key", SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, true},
      {"volume up", SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP, true},
      {"Power", SDL_SCANCODE_POWER, SDLK_POWER, true},
      {"right Super", SDL_SCANCODE_RGUI, SDLK_RGUI, true},
      {"left Ctrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, true},
      {"F13", SDL_SCANCODE_F13, SDLK_F13, true},
      {"F24", SDL_SCANCODE_F24, SDLK_F24, true},
      {"the mode key", SDL_SCANCODE_MODE, SDLK_MODE, true},
      // A key's keycode, not its position, tells: Caps Lock's position typing a letter.
      {"a letter on Caps Lock's position", SDL_SCANCODE_CAPSLOCK, SDLK_a, false},
      {"Escape on Caps Lock's position", SDL_SCANCODE_CAPSLOCK, SDLK_ESCAPE, true},
      {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, false},
      {"a letter", SDL_SCANCODE_Z, SDLK_z, false},
      {"a digit", SDL_SCANCODE_0, SDLK_0, false},
      {"the keypad's 0", SDL_SCANCODE_KP_0, SDLK_KP_0, false},
      {"the keypad's +", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, false},
      {"the keypad's decimal point", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, false},
      {"the keypad's /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, false},
      {"comma", SDL_SCANCODE_COMMA, SDLK_COMMA, false},
      {"grave", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, false},
      {"the key beside left Shift", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, false},
      {"the keypad's =", SDL_SCANCODE_KP_EQUALS, SDLK_KP_EQUALS, false},
      {"the keypad's 00", SDL_SCANCODE_KP_00, SDLK_KP_00, false},
      {"the keypad's hexadecimal", SDL_SCANCODE_KP_HEXADECIMAL, SDLK_KP_HEXADECIMAL, false},
      {"a German letter", SDL_SCANCODE_APOSTROPHE, 0xE4, false},
      {"tilde", SDL_SCANCODE_GRAVE, '~', false},
      {"the keypad's comma", SDL_SCANCODE_KP_COMMA, SDLK_KP_COMMA, false},
      {"the keypad's = of AS/400", SDL_SCANCODE_KP_EQUALSAS400, SDLK_KP_EQUALSAS400, false},
      // A keysym SDL does not know (the keycode is the mark alone, or none): its place tells.
      {"a dead key", SDL_SCANCODE_EQUALS, kUnknownSym, false},
      {"a dead key on grave's place", SDL_SCANCODE_GRAVE, kUnknownSym, false},
      {"a dead key on a left bracket's place", SDL_SCANCODE_LEFTBRACKET, kUnknownSym, false},
      {"an unknown keysym on A's place", SDL_SCANCODE_A, kUnknownSym, false},
      {"an unknown keysym on 0's place", SDL_SCANCODE_0, kUnknownSym, false},
      {"an unknown keysym on Enter's place", SDL_SCANCODE_RETURN, kUnknownSym, true},
      {"an unknown keysym on Tab's place", SDL_SCANCODE_TAB, kUnknownSym, true},
      {"an unknown keysym on Space's place", SDL_SCANCODE_SPACE, kUnknownSym, false},
      {"an unknown keysym on slash's place", SDL_SCANCODE_SLASH, kUnknownSym, false},
      {"an unknown keysym on Caps Lock's place", SDL_SCANCODE_CAPSLOCK, kUnknownSym, true},
      {"an unknown keysym beside left Shift", SDL_SCANCODE_NONUSBACKSLASH, kUnknownSym, false},
      {"an unknown keysym on Menu's place", SDL_SCANCODE_APPLICATION, kUnknownSym, true},
      {"an unknown keysym on the first international key", SDL_SCANCODE_INTERNATIONAL1,
       kUnknownSym, false},
      {"an unknown keysym on the last international key", SDL_SCANCODE_INTERNATIONAL9,
       kUnknownSym, false},
      {"an unknown keysym on the first language key", SDL_SCANCODE_LANG1, kUnknownSym, true},
      {"an unknown keysym on the keypad's 1", SDL_SCANCODE_KP_1, kUnknownSym, false},
      {"an unknown keysym on the keypad's Enter", SDL_SCANCODE_KP_ENTER, kUnknownSym, true},
      {"an unknown keysym on F19's place", SDL_SCANCODE_F19, kUnknownSym, true},
      {"the microphone's mute key, on F20's place", SDL_SCANCODE_F20, kUnknownSym, true},
      {"an unknown keysym with no place", SDL_SCANCODE_UNKNOWN, kUnknownSym, true},
      {"a key with no keycode", SDL_SCANCODE_INTERNATIONAL1, SDLK_UNKNOWN, false},
      {"a key with no keycode on F20's place", SDL_SCANCODE_F20, SDLK_UNKNOWN, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pushKey(true, c.scancode, c.sym);
    pumpEvents();
    // Lets the key go while it is held, and also throws away the character that Backspace, Tab,
    // Enter or Escape queued on its own press, so that nothing but the text below can show up.
    flushKeys();
    pushKey(true, c.scancode, c.sym, /*repeat=*/true);
    // The same e-acute follows every key, whether or not that key could produce it, so the outcome
    // can depend only on the key and not on what the text reads.
    push(sdlTextEvent("\xC3\xA9"));
    pumpEvents();
    // Bytes C3 A9 decode to 0xE9. For an editing key the list holds that value alone, because its
    // let-go repeat adds no character of its own.
    EXPECT_EQ(drainChars(), c.typed ? std::vector<int>{0xE9} : std::vector<int>{});
    flushKeys();
  }
}

TEST_F(SdlInputTest, TextInputGivesCodePoints) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Sequences of one, two, three and four bytes: ten bytes must come out as four characters. The
  // last, F0 9F 90 B4, decodes to 0x1F434, which does not fit in 16 bits, so characters have to be
  // carried as full ints and not as UTF-16 units.
  std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\xB4";  // a, e-acute, euro, horse
  SDL_strlcpy(e.text.text, text.c_str(), sizeof e.text.text);
  push(e);
  pumpEvents();
  EXPECT_EQ(drainChars(), (std::vector<int>{'a', 0xE9, 0x20AC, 0x1F434}));
}

TEST_F(SdlInputTest, MouseButtonsMapLeftRightMiddle) {
  // SDL numbers the middle button 2 and the right button 3, the reverse of the codes used here, so
  // passing SDL's number through unchanged would swap them.
  const std::pair<Uint8, int> cases[] = {
      {SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 3}};
  for (auto [sdl, code] : cases) {
    SCOPED_TRACE(code);
    pushButton(true, sdl, 120, 80);
    pumpEvents();
    EXPECT_TRUE(mouseDown(code));
    EXPECT_EQ(mouseX(), 120);
    EXPECT_EQ(mouseY(), 80);
    // Slot 0 is filler that makes the index equal the button code. Each count is read once into
    // the array because reading resets it.
    int hits[4] = {0, mouseHit(1), mouseHit(2), mouseHit(3)};
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(hits[b], b == code ? 1 : 0) << "button " << b;
    pushButton(false, sdl, 120, 80);
    pumpEvents();
    EXPECT_FALSE(mouseDown(code));
  }
}

TEST_F(SdlInputTest, MotionAndWheel) {
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 799;
  m.motion.y = 3;
  push(m);
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.y = 2;
  push(w);
  // The same event is reused with a flipped direction, so its y of 1 counts as -1. The total is 2
  // - 1 = 1; ignoring the direction would give 3.
  w.wheel.y = 1;
  w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports it reversed
  push(w);
  pumpEvents();
  EXPECT_EQ(mouseX(), 799);
  EXPECT_EQ(mouseY(), 3);
  EXPECT_EQ(mouseZ(), 1);
}

TEST_F(SdlInputTest, FocusEventsSuspendAndResume) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The key down and the focus loss are handled in one pump in queue order, so Space is first
  // recorded and then discarded by the loss.
  pushKey(true, SDL_SCANCODE_SPACE, SDLK_SPACE);
  push(e);
  pumpEvents();
  EXPECT_TRUE(appSuspended());
  EXPECT_FALSE(keyDown(32));
  EXPECT_EQ(keyHit(32), 0);
  // Only the window event's kind changes; the rest of the event is reused. Regaining focus has to
  // clear the suspended flag without any other call.
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  push(e);
  pumpEvents();
  EXPECT_FALSE(appSuspended());
}

TEST_F(SdlInputTest, QuitEventIsOneEscapeHit) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  // The queue route must end in the same state as test::quitEvent: the quit flag set, one Escape
  // hit and no held key.
  push(e);
  pumpEvents();
  EXPECT_TRUE(quitRequested());
  EXPECT_EQ(keyHit(27), 1);
  EXPECT_FALSE(keyDown(27));
}

}  // namespace
