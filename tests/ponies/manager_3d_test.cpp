/*
 * Checks the tables that setupFiles fills, where the index is a pony's look number and the value
 * an image path; only strings are compared, so no image is loaded.
 */
#include "ponies/manager_3d.h"

#include <gtest/gtest.h>

namespace {

TEST(Manager3D, FileTablesTurnLookNumbersIntoImages) {
  T3DManager m;
  m.setupFiles();
  EXPECT_EQ(m.wlosyTexFile[9], "");
  EXPECT_EQ(m.ogonTexFile[9], "");
  EXPECT_EQ(m.bodyTexFile[9], "");
  EXPECT_EQ(m.chustyTexFile[0], "");
  EXPECT_EQ(m.socksTexFile[0], "");
  EXPECT_EQ(m.ogonTexFile[7], m.wlosyTexFile[7]);
  EXPECT_EQ(m.ogonTexFile[7], "gfx/3d/wlosy/wlosyBlack.jpg");
  EXPECT_EQ(m.ogonTexFile[5], "gfx/3d/ogony/ogonSiwe.jpg");
  EXPECT_EQ(m.wlosyTexFile[8], "gfx/3d/wlosy/tecza2.jpg");
  // The numbers do not follow the file names' order: 3 gives 01d and 4 gives 01c, so sorting the
  // table would change looks.
  EXPECT_EQ(m.chustyTexFile[3], "gfx/3d/stroje/chust01d.png");
  EXPECT_EQ(m.chustyTexFile[4], "gfx/3d/stroje/chust01c.png");
  EXPECT_EQ(m.chustyTexFile[8], "gfx/3d/stroje/chust03.png");
  EXPECT_EQ(m.socksTexFile[8], "gfx/3d/stroje/skarpet04.png");
  EXPECT_EQ(m.tatooTexFile[0], "gfx/3d/tatoo/tatu01.png");
  EXPECT_EQ(m.tatooTexFile[7], "gfx/3d/tatoo/tatu08b.png");
  EXPECT_EQ(m.bodyTexFile[0], "gfx/3d/body/body-blue.jpg");
  EXPECT_EQ(m.bodyTexFile[8], "gfx/3d/body/body-red.jpg");
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(m.bodyTexFile[i].empty()) << i;
}

}  // namespace
