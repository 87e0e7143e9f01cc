/*
 * Drives the wall-weight step of one case. It opens the case page list, writes the weight,
 * vertical-sum, optional seismic-inertia and buoyancy pages in that order, and then ends and
 * closes the list. compute_block_half sends each counted block to its kind's weight or buoyancy
 * operation, which writes into the page list and the slot's BlockLoad halves. The weights come
 * before the vertical sums and the inertia, and the buoyancy comes after them. g_report_subsection
 * is set before each numbered sub-section is written.
 */
#include "weight/wall_weight_pass.h"

#include "model/design_model.h"
#include "report/case_page_list.h"
#include "report/page_list.h"
#include "run/case_globals.h"
#include "weight/block_loads.h"
#include "weight/block_walk.h"
#include "weight/caisson_block.h"
#include "weight/catalogue_block.h"
#include "weight/cellular_block.h"
#include "weight/check_point_buoyancy_sums.h"
#include "weight/check_point_weight_sums.h"
#include "weight/l_shaped_block.h"
#include "weight/polygon_block.h"
#include "weight/rectangle_block.h"
#include "weight/weight_given_block.h"

namespace {

constexpr const char* STEP_TITLE = "壁体重量及び浮力";

// The operation of the slot's kind for one half; kinds without one are
// passed over. What the operations answer (-1: no buoyancy) is not used.
int compute_block_half(int slot, std::FILE* page_list, LoadHalf half) {
  const bool weight = (half == WEIGHT_HALF);
  switch (g_blocks[slot].kind) {
    case BLOCK_POLYGON:
      return weight ? compute_polygon_weight(slot, page_list)
                    : compute_polygon_buoyancy(slot, page_list);
    case BLOCK_RECTANGLE:
      return weight ? compute_rectangle_weight(slot, page_list)
                    : compute_rectangle_buoyancy(slot, page_list);
    case BLOCK_CAISSON:
      return weight ? compute_caisson_weight(slot, page_list)
                    : compute_caisson_buoyancy(slot, page_list);
    // These kinds take the half flag themselves instead of having a weight and buoyancy pair.
    case BLOCK_CELLULAR: return compute_cellular_load(slot, page_list, half);
    case BLOCK_WEIGHT_GIVEN: return compute_weight_given_block_load(slot, page_list, half);
    case BLOCK_L_SHAPED: return compute_l_block_load(slot, page_list, half);
    case BLOCK_CATALOGUE: return compute_catalogue_block_load(slot, page_list, half);
    // Kinds without an operation leave their halves as they were.
    default: return 0;
  }
}

void compute_counted_blocks(std::FILE* page_list, LoadHalf half) {
  const BlockSlots blocks = counted_blocks_in_report_order();
  // Answers, including -1 for no buoyancy, are dropped; the block's short page already records
  // that case.
  for (int i = 0; i < blocks.count; ++i) compute_block_half(blocks.slot[i], page_list, half);
}

void write_section_entry(std::FILE* page_list, const char* template_page) {
  write_page_entry(page_list, true, template_page);
  // Field 0 gets the chapter and section, for example chapter 4 and section 2 give "4-2".
  write_field_line(page_list, 0, "%1d-%1d", g_report_chapter, g_report_section);
}

// Weights and vertical sums, [the inertia,] then buoyancy and its sums, with
// the sub-sections that number them.
void run_full_sequence(std::FILE* page_list, bool with_inertia) {
  write_section_entry(page_list, "GVR_BWT.PFM");
  compute_block_weights(page_list);
  write_vertical_weight_pages(page_list);
  // Sub-sections after the weight pages start at 3. With inertia, the inertia is 3, the buoyancy 4
  // and its sums 5; without it, the buoyancy is 3 and its sums 4.
  int subsection = 3;
  if (with_inertia) {
    g_report_subsection = subsection++;
    write_seismic_inertia_pages(page_list);
  }
  g_report_subsection = subsection++;
  compute_block_buoyancy(page_list);
  g_report_subsection = subsection;
  write_buoyancy_pages(page_list);
}

// A seismic case whose ordinary case of the tide was computed: the weight and
// buoyancy totals and the BlockLoad values stay as that case left them.
void run_inertia_sequence(std::FILE* page_list) {
  write_section_entry(page_list, "GVR_BWT2.PFM");
  // The inertia is the only sub-section here, so it is numbered 1.
  g_report_subsection = 1;
  write_seismic_inertia_pages(page_list);
}

}  // namespace

int run_wall_weight_pass() {
  char name[32];
  // The name carries the one-digit case number, so case 2 gives "GVR23BLK.PDT".
  std::snprintf(name, sizeof name, "GVR%1d3BLK.PDT", case_number());
  std::FILE* page_list = open_case_page_list(name, STEP_TITLE);
  // A non-seismic case always runs the full sequence without inertia. A seismic case reuses the
  // ordinary case's results only when that case's flag is 1.
  if (g_seismic_case == 0)
    run_full_sequence(page_list, false);
  else if (case_flag(CONDITION_ORDINARY) == 1)
    run_inertia_sequence(page_list);
  else
    run_full_sequence(page_list, true);
  write_list_end(page_list);
  std::fclose(page_list);
  return 0;
}

int compute_block_weights(std::FILE* page_list) {
  // Every block page of the weight falls between the GVR_BLK and GVR_BXY entries.
  write_page_entry(page_list, false, "GVR_BLK.PFM");
  compute_counted_blocks(page_list, WEIGHT_HALF);
  write_page_entry(page_list, false, "GVR_BXY.PFM");
  return 0;
}

int compute_block_buoyancy(std::FILE* page_list) {
  write_page_entry(page_list, true, "GVR_FRK.PFM");
  // The buoyancy heading takes the sub-section number that the caller set beforehand.
  write_field_line(page_list, 0, "[%d]", g_report_subsection);
  compute_counted_blocks(page_list, BUOYANCY_HALF);
  write_page_entry(page_list, false, "GVR_BXY.PFM");
  return 0;
}
