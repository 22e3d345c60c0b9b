#include <gtest/gtest.h>
TEST(SheetSvg, Placeholder) {}
