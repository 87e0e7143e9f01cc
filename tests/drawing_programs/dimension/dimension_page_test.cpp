/*
 * Provides the dimension drawing test fixture and helpers that turn drawn pages into text.
 * records_of draws into a scratch page and strips its header. texts_of keeps the line after each K
 * record, and texts_by_view splits those texts at the three view titles.
 */
#include "tests/drawing_programs/dimension/dimension_page_test.h"

#include <sstream>

#include "tests/support/file_text.h"

void DimensionPageTest::SetUp() {
  DesignModelTest::SetUp();
  g_section_view = {};
  g_side_view = {};
  g_plan_view = {};
  g_drawing_scale = 0.0;
  g_text_size = DIMENSION_TEXT_SIZE;
  free_view_points();
}

void DimensionPageTest::TearDown() {
  free_view_points();
  DesignModelTest::TearDown();
}

std::string records_of(const std::function<void(DrawingPage*)>& draw) {
  DrawingPage page;
  begin_drawing_page(&page, "TEST.PZK", PORTRAIT_SHEET);
  draw(&page);
  finish_drawing_page(&page);
  const std::string text = read_file("TEST.PZK");
  const std::string head = "TEST.PZK\n46  65\n";
  // Checks that the header is the file name and then the portrait sheet's line before cutting both
  // off.
  EXPECT_EQ(text.substr(0, head.size()), head);
  return text.substr(head.size());
}

std::vector<std::string> texts_of(const std::string& records) {
  std::vector<std::string> texts;
  std::istringstream lines(records);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("K ", 0) != 0) continue;
    // A K record's text sits on the line after it, so that next line is read and kept.
    std::getline(lines, line);
    texts.push_back(line);
  }
  return texts;
}

std::vector<std::vector<std::string>> texts_by_view(const std::string& records) {
  std::vector<std::vector<std::string>> views(1);
  for (const std::string& text : texts_of(records)) {
    if (text == SECTION_VIEW_TITLE || text == SIDE_VIEW_TITLE || text == PLAN_VIEW_TITLE)
      views.emplace_back();
    else
      views.back().push_back(text);
  }
  return views;
}
