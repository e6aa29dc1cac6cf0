#include "platform/textfile.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>

#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/stream.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace {

using testutil::readFile;
using testutil::TempDir;
using testutil::writeFile;

const std::string kAe = "A\xC3\xA9";  // "Aé"

std::vector<std::string> folderEntries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TextFileTest, LoadDecodesByByteOrderMark) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"utf16be", std::string("\xFE\xFF\x00\x41\x00\xE9", 6), kAe},
      {"utf16le", std::string("\xFF\xFE\x41\x00\xE9\x00", 6), kAe},
      {"utf8",
       "\xEF\xBB\xBF"
       "A\xC3\xA9",
       kAe},
      {"latin1", "A\xE9", kAe},
      {"latin1 lone FF", "\xFF", "\xC3\xBF"},
      {"empty", "", ""},
      {"bom only", "\xFF\xFE", ""},
      {"le surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
      {"be surrogate pair", std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "\xF0\x9F\x98\x80"},
      {"lone high surrogate", std::string("\xFF\xFE\x3D\xD8\x41\x00", 6),
       "\xEF\xBF\xBD"
       "A"},
      {"lone low surrogate", std::string("\xFF\xFE\x00\xDE", 4), "\xEF\xBF\xBD"},
      {"high surrogate at end", std::string("\xFF\xFE\x41\x00\x3D\xD8", 6), "A\xEF\xBF\xBD"},
      {"odd byte count", std::string("\xFF\xFE\x41\x00\x42", 5), "A\xEF\xBF\xBD"},
      {"utf8 with bad byte",
       "\xEF\xBB\xBF"
       "A\xE9",
       kAe},
      {"nul kept", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  TempDir dir;
  for (const Case& c : cases) {
    std::string path = dir.file("t.txt");
    writeFile(path, c.bytes);
    EXPECT_EQ(plat::loadText(path), c.text) << c.name;
    EXPECT_EQ(plat::decodeText(c.bytes), c.text) << c.name;
  }
}

TEST(TextFileTest, SavePicksLatin1OrUtf16le) {
  struct Case {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"abc\r\n", "abc\r\n"},
      {"caf\xC3\xA9", "caf\xE9"},
      {"\xC3\xBF", "\xFF"},
      {"", ""},
      {"a\xE2\x82\xAC", std::string("\xFF\xFE\x61\x00\xAC\x20", 6)},
      {"\xC3\xA9\xF0\x9F\x98\x80", std::string("\xFF\xFE\xE9\x00\x3D\xD8\x00\xDE", 8)},
  };
  TempDir dir;
  for (const Case& c : cases) {
    std::string path = dir.file("s.txt");
    plat::saveText(path, c.text);
    EXPECT_EQ(readFile(path), c.bytes) << c.text;
    EXPECT_EQ(plat::loadText(path), c.text) << c.text;
    ASSERT_TRUE(plat::saveTextAtomic(path, c.text));
    EXPECT_EQ(readFile(path), c.bytes) << c.text;
  }
}

TEST(TextFileTest, SaveReplacesLongerFile) {
  TempDir dir;
  std::string path = dir.file("s.txt");
  writeFile(path, "a much longer old content");
  plat::saveText(path, "new");
  EXPECT_EQ(readFile(path), "new");
}

TEST(TextFileTest, UnreadableFileThrowsReadError) {
  TempDir dir;
  for (const std::string& path : {dir.file("missing.txt"), dir.path()}) {
    try {
      plat::loadText(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const plat::StreamError& e) {
      EXPECT_STREQ(e.what(), "Error reading from stream");
    }
  }
}

TEST(TextFileTest, UnwritableFileThrowsWriteError) {
  TempDir dir;
  try {
    plat::saveText(dir.file("no/such/folder.txt"), "x");
    ADD_FAILURE() << "saved";
  } catch (const plat::StreamError& e) {
    EXPECT_STREQ(e.what(), "Error writing to stream");
  }
}

TEST(TextFileTest, AtomicSaveReplacesAndLeavesNoTemp) {
  TempDir dir;
  std::string path = dir.file("opcje.tsc");
  writeFile(path, "old");
  ASSERT_TRUE(plat::saveTextAtomic(path, "new text"));
  EXPECT_EQ(readFile(path), "new text");
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"opcje.tsc"});
}

// A process killed at any moment of a save leaves the old or the new file whole, and at
// most its own temporary beside it, which the start-up clean-up removes.
TEST(TextFileTest, AtomicSaveKilledAtRandomMomentsLeavesOldOrNewAndOneTempAtMost) {
  TempDir dir;
  const std::string path = dir.file("opcje.tsc");
  const std::string small = "opcje{\n\thints=0\n}\n";
  // Large enough that a kill can land inside the write.
  const std::string large(64 * 1024, 'x');
  ASSERT_TRUE(plat::saveTextAtomic(path, small));
  std::mt19937 rng(30);
  std::uniform_int_distribution<int> wait(0, 4000);
  int temps = 0;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(ready[0]);
      for (long i = 0;; ++i) {
        plat::saveTextAtomic(path, i % 2 ? large : small);
        if (i == 0) close(ready[1]);
      }
    }
    close(ready[1]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 0);  // the child's first save is done
    close(ready[0]);
    if (round % 2 == 0) {
      usleep(static_cast<useconds_t>(wait(rng)));
    } else {
      // Every other kill aims at the moments a temporary stands beside the file.
      for (int spin = 0; spin < 100000 && folderEntries(dir.path()).size() < 2; ++spin) {
      }
    }
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const std::string now = readFile(path);
    EXPECT_TRUE(now == small || now == large) << now.size() << " bytes";
    const auto left = folderEntries(dir.path());
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left[0], "opcje.tsc");
    EXPECT_LE(left.size(), 2u);
    if (left.size() == 2) {
      EXPECT_EQ(plat::temporaryTarget(left[1]), "opcje.tsc") << left[1];
      ++temps;
    }
    // The next save never takes a leftover for its own.
    ASSERT_TRUE(plat::saveTextAtomic(path, small));
    EXPECT_EQ(folderEntries(dir.path()), left);
    plat::removeTemporaries(dir.path(), [](const std::string& t) { return t == "opcje.tsc"; });
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"opcje.tsc"});
  }
  // Some kills must have cut a save short.
  EXPECT_GT(temps, 0);
}

// Save `round` of writer `writer`: a header naming both, a body made from them and a
// closing line. Every third ends in a letter beyond Latin-1, so it is written twice, the
// second time as UTF-16.
std::string writerVersion(int writer, int round) {
  std::string s =
      "Profile{\n\twriter=" + std::to_string(writer) + "\n\tsave=" + std::to_string(round) + "\n";
  const int lines = 8000 + 4000 * ((writer * 7 + round * 3) % 5);
  for (int i = 0; i < lines; ++i)
    s += "\tpole" + std::to_string(i) + "=\"" +
         std::to_string(writer * 1000003 + round * 7919 + i) +
         (round % 3 == 0 && i == lines - 1 ? "\xC5\x82" : "") + "\"\n";
  return s + "}\n";
}

// "" when `bytes` are the whole file of one writer's save, else what is wrong with them.
std::string notAWriterVersion(const std::string& bytes) {
  if (bytes.empty()) return "empty";
  const std::string text = plat::decodeText(bytes);
  int writer = -1, round = -1;
  if (std::sscanf(text.c_str(), "Profile{\n\twriter=%d\n\tsave=%d", &writer, &round) != 2)
    return "no header in " + std::to_string(bytes.size()) + " bytes";
  if (text != writerVersion(writer, round))
    return "torn: " + std::to_string(bytes.size()) + " bytes of writer " + std::to_string(writer) +
           " save " + std::to_string(round);
  return {};
}

// Two processes save one profile over and over while a third reads it: every read finds
// one writer's save whole, never an empty or cut file. A writer killed inside its save
// leaves only its own temporary.
TEST(TextFileTest, TwoWritersAndAReaderNeverSeeAnEmptyOrTornFile) {
  TempDir dir;
  const std::string path = dir.file("Anna.prof");
  ASSERT_TRUE(plat::saveTextAtomic(path, writerVersion(0, 0)));
  constexpr int kSaves = 16;
  int stop[2], report[2];
  ASSERT_EQ(pipe(stop), 0);
  ASSERT_EQ(pipe(report), 0);
  std::fflush(nullptr);
  const pid_t reader = fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    close(stop[1]);
    close(report[0]);
    int reads = 0;
    std::string bad;
    for (bool last = false; bad.empty();) {
      pollfd p{stop[0], POLLIN, 0};
      last = poll(&p, 1, 0) > 0;  // the writers are done: one more read
      std::string bytes;
      if (!plat::readFileBytes(path, bytes)) bytes.clear();
      bad = notAWriterVersion(bytes);
      ++reads;
      if (last) break;
    }
    const std::string line = bad.empty() ? "reads " + std::to_string(reads) : bad;
    (void)!write(report[1], line.data(), line.size());
    _exit(0);
  }
  close(stop[0]);
  close(report[1]);
  pid_t writers[2];
  for (int w = 1; w <= 2; ++w) {
    writers[w - 1] = fork();
    ASSERT_GE(writers[w - 1], 0);
    if (writers[w - 1] == 0) {
      close(stop[1]);
      close(report[0]);
      int failed = 0;
      for (int round = 1; round <= kSaves; ++round) {
        const std::string text = writerVersion(w, round);
        const bool killed = w == 2 && round == kSaves;
        const bool ok = plat::saveTextAtomic(path, [&](plat::TextWriter& out) {
          for (std::size_t at = 0; at < text.size(); at += 64 * 1024) {
            // The second writer's last save dies with a quarter of a megabyte written.
            if (killed && at >= 256 * 1024) raise(SIGKILL);
            out.write(std::string_view(text).substr(at, 64 * 1024));
          }
        });
        failed += ok ? 0 : 1;
      }
      _exit(failed);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(writers[0], &status, 0), writers[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed saves: " << status;
  ASSERT_EQ(waitpid(writers[1], &status, 0), writers[1]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  close(stop[1]);
  std::string line;
  char buf[256];
  for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;) line.append(buf, std::size_t(n));
  close(report[0]);
  ASSERT_EQ(waitpid(reader, &status, 0), reader);
  EXPECT_TRUE(line.starts_with("reads ")) << line;

  EXPECT_EQ(notAWriterVersion(readFile(path)), "");
  const auto left = folderEntries(dir.path());
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], "Anna.prof");
  EXPECT_EQ(plat::temporaryTarget(left[1]), "Anna.prof");
  EXPECT_EQ(plat::removeTemporaries(dir.path(), [](const std::string&) { return true; }), 1);
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"Anna.prof"});
}

// A save that starts while another of the same file is half written neither cuts that one
// short nor is cut by it: each file in place is whole, and both saves succeed.
TEST(TextFileTest, ASaveStartedDuringAnotherLeavesBothWhole) {
  TempDir dir;
  const std::string path = dir.file("profile.tsc");
  const std::string first = writerVersion(1, 4), second = writerVersion(2, 2);
  std::mutex m;
  std::condition_variable cv;
  bool paused = false, resume = false;
  bool firstSaved = false;
  std::thread slow([&] {
    firstSaved = plat::saveTextAtomic(path, [&](plat::TextWriter& out) {
      const std::size_t half = first.size() / 2;
      out.write(std::string_view(first).substr(0, half));
      {
        std::unique_lock lock(m);
        paused = true;
        cv.notify_all();
        cv.wait(lock, [&] { return resume; });
      }
      out.write(std::string_view(first).substr(half));
    });
  });
  {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return paused; });
  }
  EXPECT_TRUE(plat::saveTextAtomic(path, second));
  EXPECT_EQ(notAWriterVersion(readFile(path)), "");
  EXPECT_TRUE(readFile(path) == plat::encodeText(second));
  {
    std::lock_guard lock(m);
    resume = true;
  }
  cv.notify_all();
  slow.join();
  EXPECT_TRUE(firstSaved);
  EXPECT_TRUE(readFile(path) == plat::encodeText(first));
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"profile.tsc"});
}

TEST(TextFileTest, AtomicSaveFailsWhereNoFileCanBe) {
  TempDir dir;
  writeFile(dir.file("plain"), "x");
  std::filesystem::create_directory(dir.file("folder"));
  // The parent is a regular file; the target is a folder.
  EXPECT_FALSE(plat::saveTextAtomic(dir.file("plain/child.txt"), "x"));
  EXPECT_EQ(plat::lastSaveError(), std::strerror(ENOTDIR));
  EXPECT_FALSE(plat::saveTextAtomic(dir.file("folder"), "x"));
  EXPECT_EQ(plat::lastSaveError(), std::strerror(EISDIR));
  EXPECT_EQ(plat::fileType(dir.file("folder")), 2);
  // A save that succeeds leaves no reason behind.
  EXPECT_TRUE(plat::saveTextAtomic(dir.file("other"), "x"));
  EXPECT_EQ(plat::lastSaveError(), "");
  std::filesystem::remove(dir.file("other"));
  EXPECT_EQ(readFile(dir.file("plain")), "x");
  EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"folder", "plain"}));
}

// A write that fails halfway (here: the file size limit) keeps the old file whole, in a
// text written in one go and in one long enough to be written piece by piece beside its
// making (the failing piece is not the first).
TEST(TextFileTest, AtomicSaveKeepsOldFileWhenWriteFails) {
  struct Case {
    rlim_t limit;
    std::size_t size;
  } cases[] = {{8, 4096}, {300 * 1024, 3 * 1024 * 1024}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    TempDir dir;
    std::string path = dir.file("profile.prof");
    writeFile(path, "old");
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = c.limit;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string text(c.size, 'x');
    bool ok = plat::saveTextAtomic(path, [&](plat::TextWriter& out) {
      for (std::size_t at = 0; at < text.size(); at += 50000)
        out.write(std::string_view(text).substr(at, 50000));
    });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    // The reason reaches the caller from the writing thread too.
    EXPECT_EQ(plat::lastSaveError(), std::strerror(EFBIG));
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"profile.prof"});
  }
}

TEST(TextFileTest, AtomicSaveKeepsFileMode) {
  TempDir dir;
  std::string path = dir.file("f.txt");
  writeFile(path, "old");
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(plat::saveTextAtomic(path, "new"));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The file form of a text, character by character.
std::string encodedByCharacter(std::string_view utf8) {
  const std::u32string chars = plat::utf8Decode(utf8);
  std::string out;
  if (std::all_of(chars.begin(), chars.end(), [](char32_t c) { return c <= 0xFF; })) {
    for (char32_t c : chars) out.push_back(static_cast<char>(c));
    return out;
  }
  out = "\xFF\xFE";
  std::u16string units;
  for (char32_t c : chars) {
    if (c >= 0x10000) {
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  for (char16_t u : units) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  }
  return out;
}

// Every kind of character, well formed or not, at every offset around the 8-byte steps
// the coders take through plain text, with plain text after it.
TEST(TextFileTest, CodersAgreeWithCharacterByCharacterForms) {
  const std::string pieces[] = {
      "\xC3\xA9",          // Latin-1 letter
      "\xC2\x80",          // lowest two-byte character
      "\xE2\x82\xAC",      // euro sign: forces UTF-16
      "\xF0\x9F\x98\x80",  // beyond 16 bits: a surrogate pair
      "\xC3",              // cut short at the end
      "\xE2\x82",          // cut short
      "\xED\xA0\x80",      // a surrogate written as UTF-8: three stray bytes
      "\xC0\xAF",          // overlong
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xFF",
      "\x80",  // stray continuation byte
      std::string(1, '\0'),
  };
  for (const std::string& piece : pieces) {
    for (std::size_t before = 0; before <= 17; ++before) {
      for (std::size_t after : {0, 1, 7, 8, 9, 20}) {
        const std::string text = std::string(before, 'a') + piece + std::string(after, 'z');
        const std::string bytes = plat::encodeText(text);
        ASSERT_EQ(bytes, encodedByCharacter(text)) << before << "+" << after;
        // Reading gives the text back, with each stray byte as its Latin-1 character.
        const std::string clean = plat::utf8Encode(plat::utf8Decode(text));
        EXPECT_EQ(plat::decodeText(bytes), clean) << before << "+" << after;
        EXPECT_EQ(plat::decodeText("\xEF\xBB\xBF" + text), clean) << before << "+" << after;
        std::u32string bytesAsChars;
        for (unsigned char b : text) bytesAsChars.push_back(b);
        EXPECT_EQ(plat::decodeText(text), plat::utf8Encode(bytesAsChars)) << before << "+" << after;
      }
    }
  }
}

// A long text that turns wide only at its end keeps everything written before the turn.
TEST(TextFileTest, LongTextRoundTripsInBothEncodings) {
  std::string latin;
  for (int i = 0; i < 200000; ++i) latin += (i % 97 == 0) ? "caf\xC3\xA9 " : "word ";
  TempDir dir;
  const std::string path = dir.file("big.tsc");
  for (const std::string& text : {latin, latin + "\xC5\x82"}) {
    ASSERT_TRUE(plat::saveTextAtomic(path, text));
    const std::string bytes = readFile(path);
    EXPECT_EQ(bytes.size(), text.size() > latin.size() ? 2 + 2 * plat::charCount(text)
                                                       : std::size_t(plat::charCount(text)));
    EXPECT_TRUE(bytes == encodedByCharacter(text));
    EXPECT_TRUE(plat::loadText(path) == text);
  }
}

// A piece handed to the writer by write, or appended to its text and committed.
void handOver(plat::TextWriter& out, std::string_view piece, bool appended) {
  if (!appended) return out.write(piece);
  out.text().append(piece);
  out.commit();
}

// A text handed over in pieces, cut anywhere (inside characters too), gives the bytes of
// the whole text; the text is asked for again only when it turns out to need UTF-16.
TEST(TextFileTest, TextInPiecesGivesTheBytesOfTheWholeText) {
  const std::string latin = "caf\xC3\xA9 \xC3\xBF\xC2\x80 and \xE9 stray";
  struct Case {
    const char* name;
    std::string text;
    int calls;
  } cases[] = {
      {"latin-1", latin, 1},
      {"wide at the end", latin + "\xC5\x82", 2},
      {"wide at the start", "\xF0\x9F\x98\x80" + latin, 2},
      {"cut off at the end", latin + "\xE2\x82", 1},
      {"empty", "", 1},
  };
  TempDir dir;
  const std::string path = dir.file("pieces.tsc");
  for (bool appended : {false, true}) {
    SCOPED_TRACE(appended ? "appended" : "written");
    for (const Case& c : cases) {
      for (std::size_t piece = 1; piece <= 5; ++piece) {
        int calls = 0;
        ASSERT_TRUE(plat::saveTextAtomic(path, [&](plat::TextWriter& out) {
          ++calls;
          for (std::size_t at = 0; at < c.text.size(); at += piece)
            handOver(out, std::string_view(c.text).substr(at, piece), appended);
        }));
        EXPECT_EQ(readFile(path), plat::encodeText(c.text)) << c.name << ", pieces of " << piece;
        EXPECT_EQ(calls, c.calls) << c.name;
      }
    }
    // Big enough for several writes: the wide character comes after they are on the disk.
    std::string big;
    while (big.size() < 3 * 1024 * 1024) big += latin + "\n";
    for (const std::string& text : {big, big + "\xC5\x82"}) {
      ASSERT_TRUE(plat::saveTextAtomic(path, [&](plat::TextWriter& out) {
        for (std::size_t at = 0; at < text.size(); at += 70001)
          handOver(out, std::string_view(text).substr(at, 70001), appended);
      }));
      EXPECT_TRUE(readFile(path) == plat::encodeText(text)) << text.size();
    }
  }
}

TEST(TextFileTest, LineFileReadsBytesAndWritesCrLf) {
  TempDir dir;
  std::string path = dir.file("lines.txt");
  plat::LineFile out;
  ASSERT_TRUE(out.openWrite(path));
  out.writeLine("one");
  out.writeLine("caf\xC3\xA9");
  out.close();
  EXPECT_EQ(readFile(path), "one\r\ncaf\xE9\r\n");

  writeFile(path, "a\r\nb\nlast");
  plat::LineFile in;
  ASSERT_TRUE(in.openRead(path));
  std::vector<std::string> lines;
  while (!in.eof()) lines.push_back(in.readLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "last"}));
  EXPECT_FALSE(in.openRead(dir.file("missing")));
  EXPECT_TRUE(in.eof());
}

}  // namespace
