#include "platform/stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <new>
#include <thread>

#include "platform/errors.h"
#include "platform/textfile.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

// byte 0xAB, int -2, int 0x12345678, float 1.5, long 0x0102030405060708
const std::string kBytes = std::string(
    "\xAB"
    "\xFE\xFF\xFF\xFF"
    "\x78\x56\x34\x12"
    "\x00\x00\xC0\x3F"
    "\x08\x07\x06\x05\x04\x03\x02\x01",
    21);

void expectReadError(const std::function<void()>& read) {
  try {
    read();
    ADD_FAILURE() << "read past the end did not throw";
  } catch (const plat::StreamError& e) {
    EXPECT_STREQ(e.what(), "Error reading from stream");
  }
}

TEST(StreamTest, ReadsLittleEndianValues) {
  testutil::TempDir dir;
  testutil::writeFile(dir.file("m.b3d"), kBytes);
  for (const std::string& path : {dir.file("m.b3d"), "littleendian::" + dir.file("m.b3d")}) {
    auto s = plat::ReadStream::open(path);
    ASSERT_TRUE(s) << path;
    EXPECT_EQ(s->size(), 21);
    EXPECT_EQ(s->readByte(), 0xAB);
    EXPECT_EQ(s->readInt(), -2);
    EXPECT_EQ(s->readInt(), 0x12345678);
    EXPECT_EQ(s->readFloat(), 1.5f);
    EXPECT_EQ(s->readLong(), 0x0102030405060708LL);
    EXPECT_TRUE(s->eof());
  }
}

TEST(StreamTest, SeekIsClampedAndEofFollowsPosition) {
  auto s = plat::ReadStream::fromBytes({1, 2, 3, 4, 5});
  struct Case {
    std::int64_t to, pos;
    bool eof;
  } cases[] = {{2, 2, false}, {-7, 0, false}, {5, 5, true}, {99, 5, true}, {4, 4, false}};
  for (const Case& c : cases) {
    s->seek(c.to);
    EXPECT_EQ(s->pos(), c.pos) << c.to;
    EXPECT_EQ(s->eof(), c.eof) << c.to;
  }
  s->seek(1);
  EXPECT_EQ(s->readBytes(3), "\x02\x03\x04");
  EXPECT_EQ(s->pos(), 4);
}

TEST(StreamTest, ReadsPastTheEndThrow) {
  auto s = plat::ReadStream::fromBytes({1, 2, 3});
  expectReadError([&] { s->readInt(); });
  expectReadError([&] { s->readLong(); });
  expectReadError([&] { s->readBytes(4); });
  EXPECT_EQ(s->pos(), 0);  // a failed read consumes nothing
  EXPECT_EQ(s->readBytes(3), "\x01\x02\x03");
  expectReadError([&] { s->readByte(); });
  expectReadError([&] { s->readFloat(); });
  s->close();
  EXPECT_EQ(s->size(), 0);
  expectReadError([&] { s->readByte(); });
}

TEST(StreamTest, MissingFileOrFolderGivesNoStream) {
  testutil::TempDir dir;
  EXPECT_FALSE(plat::ReadStream::open(dir.file("missing.b3d")));
  EXPECT_FALSE(plat::ReadStream::open("littleendian::" + dir.file("missing.b3d")));
  EXPECT_FALSE(plat::ReadStream::open(dir.path()));
  testutil::writeFile(dir.file("empty"), "");
  auto s = plat::ReadStream::open(dir.file("empty"));
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->eof());
}

// Bytes that differ from their neighbours, so a lost, doubled or shifted block shows.
std::string patternBytes(std::size_t n) {
  std::string b(n, '\0');
  std::uint32_t x = 12345;
  for (char& c : b) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return b;
}

TEST(FileBytesTest, EveryReaderGetsTheFileExactly) {
  const std::size_t sizes[] = {0, 1, 2, 65535, 65536, 65537, 6 * 1024 * 1024 + 3};
  testutil::TempDir dir;
  for (std::size_t n : sizes) {
    const std::string bytes = patternBytes(n);
    const std::string path = dir.file("f.bin");
    testutil::writeFile(path, bytes);
    std::string text;
    ASSERT_TRUE(plat::readFileBytes(path, text)) << n;
    EXPECT_TRUE(text == bytes) << n;
    std::vector<std::uint8_t> vec;
    ASSERT_TRUE(plat::readFileBytes(path, vec)) << n;
    EXPECT_TRUE(std::string(vec.begin(), vec.end()) == bytes) << n;
    auto s = plat::ReadStream::open(path);
    ASSERT_TRUE(s) << n;
    ASSERT_EQ(s->size(), static_cast<std::int64_t>(n));
    EXPECT_TRUE(s->readBytes(n) == bytes) << n;
  }
}

TEST(FileBytesTest, FilesThatCannotBeReadWholeGiveNothing) {
  testutil::TempDir dir;
  testutil::writeFile(dir.file("ten"), "0123456789");
  std::string out = "stale";
  EXPECT_FALSE(plat::readFileBytes(dir.file("missing"), out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(plat::readFileBytes(dir.path(), out));
  EXPECT_FALSE(plat::readFileBytes(dir.file("ten"), out, 9));  // over the limit
  EXPECT_TRUE(out.empty());
  ASSERT_TRUE(plat::readFileBytes(dir.file("ten"), out, 10));
  EXPECT_EQ(out, "0123456789");
}

// Nothing but a regular file is opened: a FIFO with no writer, a device and a link to
// either give nothing at once, where opening the FIFO would wait. Runs in a child process,
// so a read that waits fails instead of stalling.
TEST(FileBytesTest, WhatIsNoFileIsNeitherReadNorWaitedOn) {
  testutil::TempDir dir;
  testutil::writeFile(dir.file("file"), "bytes");
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink(dir.file("fifo").c_str(), dir.file("to-fifo").c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", dir.file("to-device").c_str()), 0);
  ASSERT_EQ(symlink(dir.file("file").c_str(), dir.file("to-file").c_str()), 0);
  const auto child = testutil::runInChild([&dir] {
    std::string got;
    for (const char* name : {"fifo", "to-fifo", "to-device", "to-file"}) {
      std::string out = "stale";
      got += plat::readFileBytes(dir.file(name), out) ? out : "-";
      got += " ";
    }
    std::fputs(got.c_str(), stderr);
    return 0;
  });
  ASSERT_FALSE(child.hung);
  EXPECT_EQ(child.err, "- - - bytes ");
}

// Another program puts something else at the name between the reader's look at it (a
// regular file) and its open: a FIFO with no writer, a link to one, a folder or a device
// give nothing at once, another file is read whole. The seam is where the swap is: after the
// look (what is not a regular file at the look never reaches it) and before the open (the
// file looked at is in place there, not yet open). Runs in a child process, so a read that
// waits on the FIFO fails the test instead of stalling.
TEST(FileBytesTest, WhatIsPutAtTheNameAfterTheLookIsNeverWaitedOn) {
  testutil::TempDir dir;
  const std::string path = dir.file("swapped.tsc"), put = dir.file("put");
  const std::string other = patternBytes(5000);
  const auto file = [&] { testutil::writeFile(path, kBytes); };
  struct Case {
    const char* what;
    std::function<void()> atLook;  // what is at the name as the reader looks
    std::function<void()> make;    // what is put at the name after the look
    const char* got;               // the seam's calls, the file looked at in place, the read
  } cases[] = {
      {"a FIFO with no writer", file, [&] { ASSERT_EQ(mkfifo(put.c_str(), 0600), 0); }, "1 1 -"},
      {"a link to a FIFO", file,
       [&] {
         ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
         ASSERT_EQ(symlink(dir.file("fifo").c_str(), put.c_str()), 0);
       },
       "1 1 -"},
      {"a link to a device", file, [&] { ASSERT_EQ(symlink("/dev/zero", put.c_str()), 0); },
       "1 1 -"},
      {"a folder", file, [&] { ASSERT_EQ(mkdir(put.c_str(), 0700), 0); }, "1 1 -"},
      {"another file", file, [&] { testutil::writeFile(put, other); }, "1 1 other"},
      {"nothing", file, [] {}, "1 1 -"},
      {"a file put where a FIFO was looked at", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       [&] { testutil::writeFile(put, other); }, "0 0 -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // From an empty name: a FIFO a case left behind would stall the next case's writes.
    for (const std::string& p : {path, put, dir.file("fifo")}) std::filesystem::remove_all(p);
    c.atLook();
    c.make();
    struct stat looked {};
    ::lstat(path.c_str(), &looked);
    const auto child = testutil::runInChild(
        [&] {
          int calls = 0, inPlace = 0;
          plat::test::setFileLookedHook([&](const std::string& p) {
            ++calls;
            // The file looked at, and no descriptor of this process open on it.
            struct stat st {};
            bool open = false;
            for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
              struct stat target {};
              if (::stat(fd.path().c_str(), &target) == 0 && target.st_dev == looked.st_dev &&
                  target.st_ino == looked.st_ino)
                open = true;
            }
            if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_ino == looked.st_ino &&
                !open)
              ++inPlace;
            std::filesystem::remove(p);
            if (std::filesystem::symlink_status(put).type() !=
                std::filesystem::file_type::not_found)
              std::filesystem::rename(put, p);
          });
          std::string out = "stale";
          const bool read = plat::readFileBytes(path, out);
          plat::test::setFileLookedHook(nullptr);
          std::fprintf(stderr, "%d %d %s", calls, inPlace,
                       !read           ? "-"
                       : out == other  ? "other"
                       : out == kBytes ? "first"
                                       : "bad");
          return 0;
        },
        20);
    ASSERT_FALSE(child.hung) << "a read waited on what was put at the name";
    EXPECT_EQ(child.status, 0);
    EXPECT_EQ(child.err, c.got);
  }
}

// Another program swaps a FIFO and a regular file onto the name, over and over, while the
// game reads it: every read gives the file whole or nothing, and none waits on the FIFO
// (which has no writer). Each of the two stays at the name until a read begun after it came
// there has ended, so both are read however the threads are scheduled, and the next read
// races the next swap. The reads are a bounded number, made in a child process that is
// killed, failing the test, only if it is still running minutes later.
TEST(FileBytesTest, AFifoSwappedWithAFileWhileReadIsNeverWaitedOn) {
  constexpr int kReads = 5000, kMostReads = 200000, kBatch = 100;
  testutil::TempDir dir;
  const std::string path = dir.file("swapped.tsc");
  const std::string bytes = patternBytes(4096);
  const auto child = testutil::runInChild(
      [&] {
        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0}, begun{0}, ended{0};
        std::thread swapper([&] {
          const std::string fifo = dir.file("fifo.new"), file = dir.file("file.new");
          // Until a read begun after the swap has ended; a read that waits on the FIFO is
          // waited for asleep, not spinning the core till the child is killed.
          const auto onceRead = [&] {
            ++swaps;
            for (int spins = 0, after = begun.load(); !stop && ended.load() <= after; ++spins) {
              if (spins < 100000)
                std::this_thread::yield();
              else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
          };
          while (!stop) {
            if (mkfifo(fifo.c_str(), 0600) != 0 || rename(fifo.c_str(), path.c_str()) != 0)
              _exit(3);
            onceRead();
            testutil::writeFile(file, bytes);
            if (rename(file.c_str(), path.c_str()) != 0) _exit(4);
            onceRead();
          }
        });
        int whole = 0, none = 0, other = 0, reads = 0;
        // From the first swap on, and on past the first 5,000 until both were read.
        while (swaps == 0) std::this_thread::yield();
        for (; reads < kReads || ((whole == 0 || none == 0) && reads < kMostReads); ++reads) {
          // A swapper on the same core gets its turn now and then.
          if (reads % kBatch == 0) std::this_thread::yield();
          std::string out;
          begun = reads + 1;
          const bool read = plat::readFileBytes(path, out);
          ended = reads + 1;
          if (!read)
            ++none;
          else if (out == bytes)
            ++whole;
          else
            ++other;
        }
        stop = true;
        swapper.join();
        std::fprintf(stderr, "%d %d %d %d", whole, none, other, reads);
        return 0;
      },
      300);
  ASSERT_FALSE(child.hung) << "a read waited on the FIFO";
  EXPECT_EQ(child.status, 0);
  int whole = -1, none = -1, other = -1, reads = -1;
  ASSERT_EQ(std::sscanf(child.err.c_str(), "%d %d %d %d", &whole, &none, &other, &reads), 4)
      << child.err;
  EXPECT_EQ(other, 0);
  EXPECT_GE(reads, kReads);
  EXPECT_EQ(whole + none, reads);
  // Both stood at the name while it was read.
  EXPECT_GT(whole, 0);
  EXPECT_GT(none, 0);
}

// Files under /proc report a size of 0 and still have bytes.
TEST(FileBytesTest, FileWithoutASizeIsReadToItsEnd) {
  std::string out;
  ASSERT_TRUE(plat::readFileBytes("/proc/self/status", out));
  EXPECT_NE(out.find("Name:"), std::string::npos);
  EXPECT_EQ(out.back(), '\n');
}

// Another program changes the file between the reader taking its size and reading it.
TEST(FileBytesTest, FileChangedWhileReadIsReadWholeOrRefused) {
  struct Case {
    const char* name;
    void (*change)(const std::string& path);
    bool ok;
    std::string bytes;
  } cases[] = {
      {"shrinks", [](const std::string& p) { ASSERT_EQ(truncate(p.c_str(), 100000), 0); }, false,
       ""},
      {"vanishes", [](const std::string& p) { std::filesystem::remove(p); }, true,
       patternBytes(300000)},
      {"grows", [](const std::string& p) { testutil::writeFile(p, patternBytes(300000) + "tail"); },
       true, patternBytes(300000) + "tail"},
  };
  testutil::TempDir dir;
  const std::string path = dir.file("changing.tsc");
  for (const Case& c : cases) {
    const auto change = c.change;
    int calls = 0;
    plat::test::setFileSizedHook([&](const std::string& p) {
      ++calls;
      change(p);
    });
    testutil::writeFile(path, patternBytes(300000));
    std::string out;
    EXPECT_EQ(plat::readFileBytes(path, out), c.ok) << c.name;
    EXPECT_TRUE(out == c.bytes) << c.name;
    // The stream and the text reader take the same path.
    testutil::writeFile(path, patternBytes(300000));
    EXPECT_EQ(plat::ReadStream::open(path) != nullptr, c.ok) << c.name;
    testutil::writeFile(path, patternBytes(300000));
    if (c.ok) {
      EXPECT_NO_THROW(plat::loadText(path)) << c.name;
    } else {
      try {
        plat::loadText(path);
        ADD_FAILURE() << c.name << ": loaded";
      } catch (const plat::StreamError& e) {
        EXPECT_STREQ(e.what(), "Error reading from stream") << c.name;
      }
    }
    plat::test::setFileSizedHook(nullptr);
    EXPECT_EQ(calls, 3) << c.name;
  }
}

// A read given up for want of memory leaves no file open behind it.
TEST(FileBytesTest, AReadGivenUpForWantOfMemoryClosesItsFile) {
  testutil::TempDir dir;
  const std::string path = dir.file("big.tsc");
  testutil::writeFile(path, patternBytes(1000));
  const auto openFiles = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  plat::test::setFileSizedHook([](const std::string&) { throw std::bad_alloc(); });
  const auto before = openFiles();
  for (int i = 0; i < 20; ++i) {
    std::string out;
    EXPECT_THROW(plat::readFileBytes(path, out), std::bad_alloc);
  }
  plat::test::setFileSizedHook(nullptr);
  EXPECT_EQ(openFiles(), before);
}

}  // namespace
