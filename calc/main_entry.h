#pragma once

// The entry of the main calculator: opens the progress window titled
// "重力式", runs the calculation and ends with status 0. Does not return.
[[noreturn]] void run_main_calculator();
