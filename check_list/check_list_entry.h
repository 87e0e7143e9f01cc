#pragma once

// The entry of the input check-list program: its window "重力式" is created
// and never shown, the check list is written and the run ends with status
// 0. Does not return.
[[noreturn]] void check_list_win_main();
