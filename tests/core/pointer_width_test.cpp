#include <gtest/gtest.h>

#include <climits>
#include <cstddef>

namespace kousuan {
namespace {

// A build for another processor is only worth its time if its tests run as that processor's code: flags that
// fell out of a toolchain file would otherwise run the host's build again, with everything green.
TEST(PointerWidthTest, TestsRunWithThePointerWidthTheToolchainBuildsFor) {
  EXPECT_EQ(sizeof(void*) * CHAR_BIT, std::size_t{KOUSUAN_TARGET_POINTER_BITS});
  EXPECT_EQ(sizeof(std::size_t) * CHAR_BIT, std::size_t{KOUSUAN_TARGET_POINTER_BITS});
}

}  // namespace
}  // namespace kousuan
