#pragma once
// Whether a dragged card rectangle A (left, top, right, bottom) meets a target
// rectangle B, and how much, for ranking drop targets. Edges count as inside.
#include <cstdint>

bool fnRangesOverlap(int16_t AL, int16_t AT, int16_t AR, int16_t AB, int16_t BL, int16_t BT, int16_t BR, int16_t BB);

// Exact when a corner of A lies in B; otherwise the product of the branch
// that matched, which is what the drop search ranks by.
int32_t fnOverlapArea(int16_t AL, int16_t AT, int16_t AR, int16_t AB, int16_t BL, int16_t BT, int16_t BR, int16_t BB);
