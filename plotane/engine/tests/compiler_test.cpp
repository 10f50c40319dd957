#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"

#include <gtest/gtest.h>

namespace plotane::engine {
namespace {

TEST(CompileExpression, EmptySourceGivesEmptyText) {
    const CompileResult result = CompileExpression("  ");
    EXPECT_EQ(result.code, CompileOk);
    EXPECT_TRUE(result.compiled.empty());
}

} // namespace
} // namespace plotane::engine
