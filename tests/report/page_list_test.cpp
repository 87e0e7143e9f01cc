/*
 * Checks the exact text the page-list writers emit. This covers the header with the run date-time
 * and data name, page and drawing entries in fixed columns, reserve lines, table markers and
 * formatted field lines. Each writer runs on an in-memory stream through written_by, so its output
 * can be compared byte for byte.
 */
#include "report/page_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "model/design_model.h"

namespace {

// Runs `write` on a memory stream and returns what it wrote.
template <typename Writer>
std::string written_by(Writer write) {
  char* data = nullptr;
  size_t size = 0;
  // open_memstream allocates and grows data itself and keeps size up to date; both are only final
  // once the stream is closed.
  std::FILE* stream = open_memstream(&data, &size);
  write(stream);
  // Closing flushes the last writes into data, so the string must be built after this, and the
  // buffer is then the caller's to free.
  std::fclose(stream);
  std::string text(data, size);
  std::free(data);
  return text;
}

TEST(PageListHeader, PrintsDateTimeInColumnsOfFourThenTheDataName) {
  // Each of the six numbers is printed in four columns ("  24   5 ..."), and the data name follows
  // after eight blanks.
  const int date_time[6] = {24, 5, 7, 9, 3, 0};
  std::memcpy(g_run_date_time, date_time, sizeof date_time);
  std::strcpy(g_data_name, "SAMPLE");
  std::string line = written_by([](std::FILE* s) { write_page_list_header(s); });
  EXPECT_EQ(line, "  24   5   7   9   3   0        SAMPLE\n");
}

TEST(PageListEntries, PlaceNamesInTheirColumns) {
  struct EntryCase {
    std::string written;
    std::string expected;
  };
  // Every written_by call runs while the array is initialised, so all writers have run before the
  // first comparison.
  const EntryCase cases[] = {
      {written_by([](std::FILE* s) { write_page_entry(s, true, "GVR_BWT.PFM"); }),
       "$1  GVR_BWT.PFM\n"},
      {written_by([](std::FILE* s) { write_page_entry(s, false, "M_BKV0A.PFM"); }),
       "$0  M_BKV0A.PFM\n"},
      // 12-character name: four blanks, the drawing name in column 21.
      {written_by([](std::FILE* s) {
         // "$0  " fills four columns and the 12-character name ends at column 16; four blanks then
         // put the drawing name in column 21.
         write_page_entry_with_drawing(s, false, "GVR_DKS0.PFM", "GVR_DKS0.PZK");
       }),
       "$0  GVR_DKS0.PFM    GVR_DKS0.PZK\n"},
      // 11-character name: five blanks.
      {written_by([](std::FILE* s) {
         write_page_entry_with_drawing(s, true, "GVR_DKK.PFM", "GVR_DKK.PZK");
       }),
       "$1  GVR_DKK.PFM     GVR_DKK.PZK\n"},
      // The wave-pressure page puts its drawing in column 25.
      {written_by([](std::FILE* s) {
         // With the wave-pressure column the same 16 columns are followed by eight blanks, putting
         // the drawing name at column 25.
         write_page_entry_with_drawing(s, false, "GVR_HT04.PFM", "GVR_HT04.PZK",
                                       WAVE_PRESSURE_DRAWING_COLUMN);
       }),
       "$0  GVR_HT04.PFM        GVR_HT04.PZK\n"},
      // A drawing page alone: "$1", 18 blanks, the name in column 21.
      {written_by([](std::FILE* s) { write_drawing_entry(s, true, "M_GZM0A.PZK"); }),
       "$1                  M_GZM0A.PZK\n"},
      // 19 blanks: the name in column 22.
      {written_by([](std::FILE* s) {
         // The trial-wedge column is one to the right of the default, hence one more blank than
         // the drawing entry above.
         write_drawing_entry(s, false, "KUSABI1.PZK", TRIAL_WEDGE_DRAWING_COLUMN);
       }),
       "$0                   KUSABI1.PZK\n"},
      {written_by([](std::FILE* s) { write_reserve(s, 12); }), "$R  12\n"},
      {written_by([](std::FILE* s) { write_reserve(s, 9); }), "$R  9\n"},
      // In two columns ("$R  %2d"): one digit right-aligned, three whole.
      {written_by([](std::FILE* s) { write_reserve(s, 9, 2); }), "$R   9\n"},
      {written_by([](std::FILE* s) { write_reserve(s, 123, 2); }), "$R  123\n"},
      {written_by([](std::FILE* s) {
         // A null header or footer name still writes its marker, followed by the two blanks and
         // nothing else.
         write_table_begin(s);
         write_table_header(s, "GVR_H01.PFM");
         write_table_header(s, nullptr);
         write_table_footer(s, nullptr);
         write_table_end(s);
         write_list_end(s);
       }),
       "$T  \n$H  GVR_H01.PFM\n$H  \n$F  \n$L  \n$E\n"},
      {written_by([](std::FILE* s) { write_field_line(s, 0, "%1d-%1d", 2, 3); }),
       "00  2-3\n"},
      {written_by([](std::FILE* s) { write_field_line(s, 12, "%6.3f", 1.5); }),
       "12   1.500\n"},
  };
  for (const EntryCase& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(PageListEntries, KeepsOneBlankAfterAnOverlongPageName) {
  std::string line = written_by([](std::FILE* s) {
    // The 20-character name reaches column 24, past column 21, so the writer keeps a single blank
    // before the drawing name instead of padding.
    write_page_entry_with_drawing(s, false, "A_VERY_LONG_NAME.PFM", "D.PZK");
  });
  EXPECT_EQ(line, "$0  A_VERY_LONG_NAME.PFM D.PZK\n");
}

}  // namespace
