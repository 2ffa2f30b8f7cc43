#include <gtest/gtest.h>

#include <QCoreApplication>
#include <clocale>
#include <cstdlib>
#include <string>

#include "core/text_utils.h"
#include "support/test_paths.h"

namespace {

// A Qt program takes the user's locale for the C library when its
// application object is made; numbers in files must not follow it.
class GermanUserLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    saved_ = std::setlocale(LC_ALL, nullptr);
    setenv("LOCPATH", kTestLocales, 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "no German locale in " << kTestLocales;
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
  }
  void TearDown() override {
    std::setlocale(LC_ALL, saved_.c_str());
    unsetenv("LOCPATH");
  }
  std::string saved_;
};

TEST_F(GermanUserLocale, NumbersKeepTheirPoint) {
  EXPECT_EQ(fnFormatFixedReal(6, 2, 2.5), "002.50");
  EXPECT_EQ(fnFormatFixedReal(5, 1, -1.25), "-01.3");
  EXPECT_FLOAT_EQ(fnPercentOf(1, 2), 33.3f);
  EXPECT_FLOAT_EQ(fnPercentOf(1, 15), 6.3f);
}

}  // namespace
