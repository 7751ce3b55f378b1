// Lyrics verses (option L).
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Adds the syllable of the "<lyric>" record n to its verse; returns with n on the lyric's end record.
void lyric(Run& run, int32_t ps, Tag& n);

}  // namespace fermino
