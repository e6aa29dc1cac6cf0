#include "platform/stream.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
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

}  // namespace
