#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawing_programs/dimension/view_frames.h"
#include "drawing_programs/dimension/view_points.h"
#include "report/report_output.h"
#include "tests/support/design_model_test.h"

// A fixture for the dimension drawing: a scratch directory, the design model
// cleared, the views and point lists reset, the text size 50.
class DimensionPageTest : public DesignModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The records `draw` writes into a page, without the page's two header
// lines.
std::string records_of(const std::function<void(DrawingPage*)>& draw);

// The texts of the K records of `records`, in order.
std::vector<std::string> texts_of(const std::string& records);

// The K texts of `records` grouped by view: group 0 the texts before the
// first view title, then one group after each view title ("断  面  図",
// "側  面  図", "平  面  図"), the titles left out.
std::vector<std::vector<std::string>> texts_by_view(const std::string& records);
