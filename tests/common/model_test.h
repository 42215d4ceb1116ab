// The fixture of the tests that compute with the model: a model state of
// the test's own, as at program start (zero-filled blocks, empty caches),
// and the evaluator's view of it that the model's routines take. The
// fixture lives on the heap, as gtest makes it, so the large state does.
#pragma once

#include <gtest/gtest.h>

#include "model/model_state.h"
#include "model/set_const.h"

namespace qor::test {

class ModelTest : public ::testing::Test {
 protected:
  ModelState st;
  ModelContext ctx = st.context();
};

// The same with a test parameter.
template <class Param>
class ModelTestWithParam : public ModelTest, public ::testing::WithParamInterface<Param> {};

}  // namespace qor::test
